// The document/view machinery in-process: a multiple-document template over a main MDI frame,
// with a small document whose file is its text.
#include "framework/docview/doc_template.h"
#include "framework/docview/document.h"
#include "framework/docview/mdi_child_wnd.h"
#include "framework/docview/mdi_frame_wnd.h"
#include "framework/system/resource_module.h"
#include "framework/docview/view.h"
#include "framework/docview/win_app.h"
#include "resources/resource_ids.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

// Message boxes are recorded and answered instead of shown.
class TestApp : public CWinApp {
public:
    // The text is copied into a string before the caller's buffer can go away, and the result
    // comes from m_answer. A test must therefore set the answer before the action that brings up
    // the box.
    int DoMessageBox(const char* text, UINT type, UINT) override {
        m_messages.push_back(text);
        m_types.push_back(type);
        return m_answer;
    }
    // Runs parallel to m_types: the entries at one index belong to the same box.
    std::vector<std::string> m_messages;
    std::vector<UINT> m_types;
    // With IDNO as the default, a modified document closes without being saved unless a test asks
    // for something else.
    int m_answer = IDNO;
};

// The next number, 33001, must stay unmapped, because the menu test uses it as the command nobody
// handles.
constexpr UINT kTestCommand = 33000;

class TextDoc : public CDocument {
public:
    TextDoc() {
        MapCommand(kTestCommand, [this] { ++m_commands; });
    }
    void Serialize(CArchive& archive) override {
        if (archive.IsStoring()) {
            // Throws before the first byte goes into the archive, which stands for a save that
            // breaks off halfway.
            if (m_failStore)
                throw CArchiveException("cannot store");
            archive.Write(m_text.data(), m_text.size());
            return;
        }
        // The whole rest of the file is the document. The bytes are copied into a string first and
        // then skipped, so the archive ends up fully consumed.
        auto rest = archive.Remaining();
        std::string text(rest.begin(), rest.end());
        archive.Skip(rest.size());
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test: "TEXT:hello" gives 0, while "garbage" gives npos and is refused. m_text is
        // assigned only after the check.
        if (text.rfind("TEXT:", 0) != 0)
            throw CArchiveException("not a text document");
        m_text = text;
    }
    void DeleteContents() override { m_text.clear(); }
    std::string m_text;
    bool m_failStore = false;
    int m_commands = 0;
};

std::string TempFolder() {
    char temp[MAX_PATH];
    // The path that Windows returns ends in a backslash, so callers append a name directly.
    GetTempPathA(sizeof temp, temp);
    return temp;
}

std::string ReadFile(const std::string& path) {
    // Binary mode keeps line ends untranslated, so comparisons are byte for byte. A file that
    // cannot be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const std::string& path, const std::string& text) {
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before a document opens it. Existing content is replaced.
    std::ofstream(path, std::ios::binary) << text;
}

class DocumentTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Turns a path with forward slashes into a Windows path on drive Z:, so "/build/res.dll"
        // would become "Z:\build\res.dll".
        std::string dll = std::string("Z:") + CURVIO_RESOURCES;
        for (char& c : dll)
            if (c == '/')
                c = '\\';
        // Loading as a data file maps the module for its resources only and runs none of its code.
        // One handle serves all tests of the suite.
        s_resources = LoadLibraryExA(dll.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(s_resources, nullptr);
        SetResourceHandle(s_resources);
    }
    static void TearDownTestSuite() {
        // The framework must let go of the handle before the module is unloaded, or it would keep
        // one that is no longer valid.
        SetResourceHandle(nullptr);
        FreeLibrary(s_resources);
    }

    void SetUp() override {
        // The test name and the process id keep the folders of different tests and of parallel
        // runs apart.
        m_folder = TempFolder() + "curvio-doc-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
                   std::to_string(GetCurrentProcessId()) + "\\";
        CreateDirectoryA(m_folder.c_str(), nullptr);
        m_app.AddDocTemplate(MakeDocTemplate<TextDoc, CMDIChildWnd, CView>(IDR_CURVETYPE));
        // Only one template was added, so the first one is it. The fixture keeps a plain pointer
        // and never deletes it.
        m_template = m_app.GetFirstDocTemplate();
        m_frame = new CMDIFrameWnd;
        ASSERT_TRUE(m_frame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW, nullptr, nullptr));
        // TearDown relies on this pointer: it becomes null once the main frame has closed, whereas
        // m_frame keeps its old value.
        m_app.m_pMainWnd = m_frame;
    }
    void TearDown() override {
        // A test may have left IDCANCEL behind, and with a modified document that answer would
        // stop the frame from closing.
        m_app.m_answer = IDNO;
        // A test that has already closed the frame leaves m_pMainWnd null, and m_frame must not be
        // used then.
        if (m_app.m_pMainWnd)
            m_frame->SendMessage(WM_CLOSE);
        WIN32_FIND_DATAA found;
        HANDLE search = FindFirstFileA((m_folder + "*").c_str(), &found);
        if (search != INVALID_HANDLE_VALUE) {
            // The pattern also finds "." and "..", on which DeleteFileA simply fails. The files
            // have to go first because RemoveDirectoryA only removes an empty folder.
            do
                DeleteFileA((m_folder + found.cFileName).c_str());
            while (FindNextFileA(search, &found));
            FindClose(search);
        }
        RemoveDirectoryA(m_folder.c_str());
    }
    // Counts plain files only; skipping directories also leaves out "." and "..", so an empty
    // folder gives 0.
    size_t FilesInFolder() const {
        size_t count = 0;
        WIN32_FIND_DATAA found;
        HANDLE search = FindFirstFileA((m_folder + "*").c_str(), &found);
        if (search == INVALID_HANDLE_VALUE)
            return 0;
        do
            count += (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? 0 : 1;
        while (FindNextFileA(search, &found));
        FindClose(search);
        return count;
    }
    size_t ChildFrames() const {
        size_t count = 0;
        // Walks the direct children of the MDI client window from the top of the z-order down,
        // without entering the windows inside them.
        for (HWND child = GetWindow(m_frame->m_hWndMDIClient, GW_CHILD); child;
             child = GetWindow(child, GW_HWNDNEXT))
            ++count;
        return count;
    }

    static HMODULE s_resources;
    TestApp m_app;
    CDocTemplate* m_template = nullptr;
    CMDIFrameWnd* m_frame = nullptr;
    std::string m_folder;
};

HMODULE DocumentTest::s_resources = nullptr;

TEST_F(DocumentTest, NewDocumentsGetNumberedTitlesAndAFrameEach) {
    CDocument* first = m_app.OpenDocumentFile(nullptr);
    CDocument* second = m_app.OpenDocumentFile(nullptr);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->GetTitle(), "Curve1");
    EXPECT_EQ(second->GetTitle(), "Curve2");
    EXPECT_EQ(m_template->Documents().size(), 2u);
    EXPECT_EQ(ChildFrames(), 2u);
    EXPECT_EQ(m_frame->GetActiveDocument(), second);
}

TEST_F(DocumentTest, OpeningReadsTheFileAndAnOpenFileIsOnlyActivated) {
    std::string path = m_folder + "a.cvd";
    WriteFile(path, "TEXT:hello");
    // The cast gives null both for a failed open and for a document of another class, so the next
    // check covers both.
    auto* document = dynamic_cast<TextDoc*>(m_app.OpenDocumentFile(path.c_str()));
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->m_text, "TEXT:hello");
    EXPECT_EQ(document->GetTitle(), "a.cvd");
    EXPECT_FALSE(document->IsModified());
    EXPECT_EQ(m_app.GetRecentFileList(), nullptr); // no list made: nothing to record

    // The same file spelled in capitals must lead to the document already open, with no second
    // child frame.
    std::string upper = m_folder + "A.CVD";
    EXPECT_EQ(m_app.OpenDocumentFile(upper.c_str()), document);
    EXPECT_EQ(ChildFrames(), 1u);
    EXPECT_TRUE(m_app.m_messages.empty());
}

TEST_F(DocumentTest, AFileThatCannotBeReadOrIsNotADocumentOpensNothingAndSaysWhy) {
    std::string broken = m_folder + "broken.cvd";
    WriteFile(broken, "garbage");
    std::string missing = m_folder + "missing.cvd";
    // The two files fail at different stages: the first is read and then refused by Serialize, the
    // second cannot be opened at all. Neither may leave a half-made document or frame behind.
    for (const std::string& path : {broken, missing}) {
        m_app.m_messages.clear();
        EXPECT_EQ(m_app.OpenDocumentFile(path.c_str()), nullptr);
        ASSERT_EQ(m_app.m_messages.size(), 1u) << path;
        EXPECT_NE(m_app.m_messages[0].find("'" + path + "'"), std::string::npos);
        // The mask separates the icon from the button bits that share the same value.
        EXPECT_EQ(m_app.m_types.back() & MB_ICONMASK, static_cast<UINT>(MB_ICONERROR));
        EXPECT_TRUE(m_template->Documents().empty());
        EXPECT_EQ(ChildFrames(), 0u);
    }
    EXPECT_EQ(ReadFile(broken), "garbage");
}

TEST_F(DocumentTest, SavingReplacesTheFileAndAFailedSaveKeepsTheOldOne) {
    std::string path = m_folder + "doc.cvd";
    WriteFile(path, "TEXT:old");
    auto* document = dynamic_cast<TextDoc*>(m_app.OpenDocumentFile(path.c_str()));
    ASSERT_NE(document, nullptr);

    document->m_text = "TEXT:new";
    document->SetModifiedFlag();
    EXPECT_TRUE(document->DoSave(path.c_str()));
    EXPECT_EQ(ReadFile(path), "TEXT:new");
    EXPECT_FALSE(document->IsModified());

    // Serialize now throws while storing. The file must keep the text of the last good save, and
    // the document must stay modified so that its changes still count as unsaved.
    document->m_text = "TEXT:lost";
    document->m_failStore = true;
    document->SetModifiedFlag();
    EXPECT_FALSE(document->DoSave(path.c_str()));
    EXPECT_EQ(ReadFile(path), "TEXT:new");
    EXPECT_TRUE(document->IsModified());
    EXPECT_EQ(m_app.m_messages.size(), 1u);

    // A folder that does not exist: reported, nothing written anywhere.
    document->m_failStore = false;
    std::string nowhere = m_folder + "no such folder\\doc.cvd";
    EXPECT_FALSE(document->DoSave(nowhere.c_str()));
    EXPECT_EQ(m_app.m_messages.size(), 2u);
    // A save that failed must not make the document take over the new path.
    EXPECT_EQ(document->GetPathName(), path);
    EXPECT_EQ(FilesInFolder(), 1u); // no temporary file left behind
}

TEST_F(DocumentTest, ClosingAModifiedDocumentAsksAndCancelKeepsIt) {
    auto* document = dynamic_cast<TextDoc*>(m_app.OpenDocumentFile(nullptr));
    ASSERT_NE(document, nullptr);
    document->SetModifiedFlag();
    // With one document open, the first child of the MDI client is its frame.
    HWND child = GetWindow(m_frame->m_hWndMDIClient, GW_CHILD);

    m_app.m_answer = IDCANCEL;
    // SendMessageA returns only after the close has been handled, so the effects can be checked
    // straight away.
    SendMessageA(child, WM_CLOSE, 0, 0);
    ASSERT_EQ(m_app.m_messages.size(), 1u);
    EXPECT_NE(m_app.m_messages[0].find("Curve1"), std::string::npos);
    EXPECT_EQ(ChildFrames(), 1u);
    EXPECT_EQ(m_template->Documents().size(), 1u);

    m_app.m_answer = IDNO;
    SendMessageA(child, WM_CLOSE, 0, 0);
    EXPECT_EQ(ChildFrames(), 0u);
    EXPECT_TRUE(m_template->Documents().empty());
}

TEST_F(DocumentTest, CommandsReachTheActiveDocumentAndUnhandledOnesAreGreyed) {
    auto* document = dynamic_cast<TextDoc*>(m_app.OpenDocumentFile(nullptr));
    ASSERT_NE(document, nullptr);
    // The command goes to the main frame, not to the document, so the count proves that it was
    // passed on.
    m_frame->SendMessage(WM_COMMAND, kTestCommand);
    EXPECT_EQ(document->m_commands, 1);

    HMENU menu = CreatePopupMenu();
    AppendMenuA(menu, MF_STRING, kTestCommand, "handled by the document");
    AppendMenuA(menu, MF_STRING, kTestCommand + 1, "handled by nobody");
    AppendMenuA(menu, MF_STRING, ID_FILE_NEW, "handled by the application");
    // The popup belongs to no window. The message alone makes the frame update its items, which is
    // why the menu is destroyed by hand below.
    m_frame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), 0);
    EXPECT_FALSE(GetMenuState(menu, kTestCommand, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_TRUE(GetMenuState(menu, kTestCommand + 1, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_FALSE(GetMenuState(menu, ID_FILE_NEW, MF_BYCOMMAND) & MF_GRAYED);
    DestroyMenu(menu);
}

TEST_F(DocumentTest, ClosingTheMainFrameAsksForEveryModifiedDocument) {
    auto* first = m_app.OpenDocumentFile(nullptr);
    auto* second = m_app.OpenDocumentFile(nullptr);
    first->SetModifiedFlag();
    second->SetModifiedFlag();
    m_app.m_answer = IDCANCEL;
    m_frame->SendMessage(WM_CLOSE);
    EXPECT_EQ(m_app.m_messages.size(), 1u); // the first cancel stops the close
    EXPECT_NE(m_app.m_pMainWnd, nullptr);
    EXPECT_EQ(m_template->Documents().size(), 2u);

    m_app.m_answer = IDNO;
    m_frame->SendMessage(WM_CLOSE);
    // One question from the cancelled attempt plus one for each of the two documents now makes
    // three.
    EXPECT_EQ(m_app.m_messages.size(), 3u);
    EXPECT_EQ(m_app.m_pMainWnd, nullptr);
    EXPECT_TRUE(m_template->Documents().empty());
    // Closing the main frame posts the quit message. PM_REMOVE takes it off the thread's queue, so
    // it does not linger after the test.
    MSG quit;
    EXPECT_TRUE(PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

} // namespace
