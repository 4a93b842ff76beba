#include "fav_window_fixture.h"

#include "framework/system/resource_module.h"
#include "win/support/cmd_ui_probe.h"
#include "windows_path.h"

namespace curvio::test {

HMODULE FavWindowTest::s_resources = nullptr;

void FavWindowTest::SetUpTestSuite() {
    s_resources =
        LoadLibraryExA(WindowsPath(CURVIO_RESOURCES).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(s_resources, nullptr);
    SetResourceHandle(s_resources);
}

void FavWindowTest::TearDownTestSuite() {
    SetResourceHandle(nullptr);
    FreeLibrary(s_resources);
}

void FavWindowTest::SetUp() {
    m_program.MakeFolder("favorite");
    m_host = std::make_unique<FakeFavoritesHost>(m_mainWindow.Window());
    m_mainWindow.onMessage = [this](UINT message, WPARAM wParam) {
        if (message == WM_FAV_FOLDERCHANGED)
            m_host->watch.OnFolderChanged();
        else if (message == WM_TIMER)
            m_host->watch.OnTimer(wParam);
    };
}

void FavWindowTest::TearDown() {
    if (m_host->frame)
        m_host->frame->DestroyWindow();
    m_host->watch.Stop();
    m_host.reset();
}

bool FavWindowTest::Open() {
    // The watcher starts with the first window, as the program's starts before anyone opens
    // the window: what the test made on disk before is in the first model. (Wine watches the
    // sub-folders of a new watch only a while after it began, and would miss them.)
    if (!m_host->watch.Watcher() && !m_host->watch.Start(m_mainWindow.Window(), Root()))
        return false;
    auto* frame = new CFavoriteFrame(*m_host);
    if (!frame->Create()) {
        delete frame;
        return false;
    }
    m_host->frame = frame;
    SetForegroundWindow(frame->m_hWnd);
    return true;
}

void FavWindowTest::Close() {
    if (m_host->frame)
        m_host->frame->SendMessage(WM_CLOSE);
}

HTREEITEM FindTreeItem(HWND tree, const std::vector<std::string>& labels) {
    HTREEITEM item = TreeView_GetRoot(tree);
    for (const std::string& label : labels) {
        HTREEITEM child = item ? TreeView_GetChild(tree, item) : nullptr;
        while (child && TreeItemText(tree, child) != label)
            child = TreeView_GetNextSibling(tree, child);
        item = child;
    }
    return item;
}

bool FavWindowTest::SelectFolder(const std::vector<std::string>& labels) {
    const HTREEITEM item = FindTreeItem(TreeWnd(), labels);
    return item && TreeView_SelectItem(TreeWnd(), item);
}

::testing::AssertionResult FavWindowTest::WaitForFolder(const std::vector<std::string>& labels,
                                                        bool present) {
    if (WaitUntil(20000, [&] {
            return (m_host->frame && FindTreeItem(TreeWnd(), labels) != nullptr) == present;
        }))
        return ::testing::AssertionSuccess();
    // What the watcher did, to tell a lost change from a lost model.
    size_t folders = 0;
    m_host->watch.Watcher()->ReadModel(
        [&](const CFavNode& root) { folders = root.m_children.size(); });
    return ::testing::AssertionFailure()
           << "changes " << m_mainWindow.Count(WM_FAV_FOLDERCHANGED) << ", timers "
           << m_mainWindow.Count(WM_TIMER) << ", model folders " << folders << ", tree items "
           << TreeView_GetCount(TreeWnd());
}

int FavWindowTest::ListCount() const {
    return static_cast<int>(SendMessageA(ListWnd(), LB_GETCOUNT, 0, 0));
}

bool FavWindowTest::WaitForList(int count) {
    return WaitUntil(20000, [&] {
        return WaitForSingleObject(m_host->watch.Events().listIdle, 0) == WAIT_OBJECT_0 &&
               IsWindowEnabled(ListWnd()) && ListCount() == count;
    });
}

bool FavWindowTest::FocusTheOnlyDocumentOf(const std::vector<std::string>& labels) {
    if (!SelectFolder(labels) || !WaitForList(1))
        return false;
    SendMessageA(ListWnd(), LB_SETCURSEL, 0, 0);
    SetFocus(ListWnd());
    return true;
}

bool FavWindowTest::Enabled(UINT id) {
    CCmdUIProbe probe(id);
    if (!m_host->frame->RouteCommand(id, CmdRequest::Update, &probe) || !probe.m_bEnableChanged)
        return m_host->frame->RouteCommand(id, CmdRequest::Probe, nullptr);
    return probe.enabled;
}

void FavWindowTest::Command(UINT id) {
    m_host->frame->SendMessage(WM_COMMAND, id);
}

} // namespace curvio::test
