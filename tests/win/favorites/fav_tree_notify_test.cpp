#include "fav_test_support.h"

#include "favorites/disk_listing.h"
#include "framework/ole/file_drop.h"
#include "favorites/fav_tree_items.h"
#include "favorites/fav_tree_notify.h"
#include "favorites/system_code_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace curvio {
namespace {

using test::FileExists;
using test::TempFolder;

constexpr char kFrameClass[] = "CurvioFavTreeNotifyTestFrame";

// A plain window that hands its tree's notifications to the favorites answers.
LRESULT CALLBACK FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* answers =
        reinterpret_cast<CFavTreeNotifications*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (message == WM_NOTIFY && answers) {
        if (const auto result = answers->OnNotify(*reinterpret_cast<NMHDR*>(lParam))) {
            return *result;
        }
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

class FavTreeNotifyTest : public ::testing::Test {
protected:
    FavTreeNotifyTest() {
        m_library.MakeFolder("Bass");
        m_library.MakeFolder("Leads");
        WNDCLASSA wc{};
        wc.lpfnWndProc = FrameProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = kFrameClass;
        RegisterClassA(&wc);
        m_frame = CreateWindowA(kFrameClass, "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 300,
                                nullptr, nullptr, wc.hInstance, nullptr);
        m_tree = CreateWindowExA(0, WC_TREEVIEWA, "",
                                 WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_EDITLABELS, 0, 0, 280,
                                 260, m_frame, nullptr, wc.hInstance, nullptr);
        FavTreeSite site;
        site.tree = m_tree;
        site.rootPath = [this] { return m_library.Path(); };
        site.codePage = SystemCodePageText();
        site.showFolder = [this](const std::string& folder) { m_shown.push_back(folder); };
        m_answers = std::make_unique<CFavTreeNotifications>(site);
        SetWindowLongPtrA(m_frame, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(m_answers.get()));
        Rebuild();
    }
    ~FavTreeNotifyTest() override { DestroyWindow(m_frame); }

    void Rebuild() {
        const CodePageText cp = SystemCodePageText();
        const auto model = BuildFavModel(
            m_library.Path(),
            [&](const std::string& path) { return ListDirectoryOnDisk(cp, path); }, cp);
        RebuildFolderTree(m_tree, *model, "Favorites", cp);
    }

    HTREEITEM Child(const std::string& label) const {
        for (HTREEITEM item = TreeView_GetChild(m_tree, TreeView_GetRoot(m_tree)); item;
             item = TreeView_GetNextSibling(m_tree, item)) {
            if (TreeItemText(m_tree, item) == label) {
                return item;
            }
        }
        return nullptr;
    }

    // Types `text` as the item's new label and confirms it.
    void EditLabel(HTREEITEM item, const std::string& text) {
        const HWND edit = TreeView_EditLabel(m_tree, item);
        ASSERT_NE(edit, nullptr);
        SetWindowTextA(edit, text.c_str());
        TreeView_EndEditLabelNow(m_tree, FALSE);
    }

    bool EditsLabels() const {
        return (GetWindowLongPtrA(m_tree, GWL_STYLE) & TVS_EDITLABELS) != 0;
    }

    TempFolder m_library;
    HWND m_frame;
    HWND m_tree;
    std::unique_ptr<CFavTreeNotifications> m_answers;
    std::vector<std::string> m_shown;
};

TEST_F(FavTreeNotifyTest, ASelectionShowsItsFolderAndOnlyTheRootCannotBeRenamed) {
    EXPECT_EQ(m_shown, std::vector<std::string>{m_library.Path()});
    EXPECT_FALSE(EditsLabels());
    TreeView_SelectItem(m_tree, Child("Leads"));
    EXPECT_EQ(m_shown.back(), m_library / "Leads");
    EXPECT_EQ(m_answers->CurrentFolder(), m_library / "Leads");
    EXPECT_TRUE(EditsLabels());

    // A folder removed behind the tree's back is no valid selection: nothing is shown.
    test::RemoveTree(m_library / "Bass");
    TreeView_SelectItem(m_tree, Child("Bass"));
    EXPECT_EQ(m_shown.back(), m_library / "Leads");
    EXPECT_EQ(m_answers->CurrentFolder(), m_library / "Leads");
}

TEST_F(FavTreeNotifyTest, ANewLabelRenamesTheFolderOnDiskAndAClashIsRefused) {
    TreeView_SelectItem(m_tree, Child("Bass"));
    EditLabel(Child("Bass"), "Low end");
    EXPECT_NE(Child("Low end"), nullptr);
    EXPECT_TRUE(FileExists(m_library / "Low end"));
    EXPECT_FALSE(FileExists(m_library / "Bass"));
    EXPECT_EQ(m_answers->CurrentFolder(), m_library / "Low end");

    EditLabel(Child("Low end"), "Leads");
    EXPECT_NE(Child("Low end"), nullptr) << "the old label comes back";
    EXPECT_TRUE(FileExists(m_library / "Low end"));

    EditLabel(Child("Low end"), "..\\Outside");
    EXPECT_NE(Child("Low end"), nullptr);
    EXPECT_FALSE(FileExists(m_library.Path() + "\\..\\Outside"));
}

// Files dragged over a folder of the tree highlight it and are moved into it on the drop;
// outside the items nothing is taken.
TEST_F(FavTreeNotifyTest, FilesDroppedOnAFolderItemGoIntoThatFolder) {
    TempFolder outside;
    outside.MakeFile("notes.txt", "text");
    FavTreeSite site;
    site.tree = m_tree;
    site.rootPath = [this] { return m_library.Path(); };
    site.codePage = SystemCodePageText();
    CFavDropTarget target(m_tree, TreeDropSite(site), site.codePage);
    RECT item{};
    TreeView_GetItemRect(m_tree, Child("Leads"), &item, TRUE);
    POINT over{item.left + 2, (item.top + item.bottom) / 2};
    ClientToScreen(m_tree, &over);
    POINT below{5, 250};
    ClientToScreen(m_tree, &below);
    auto* data = new CFileListDataObject({outside / "notes.txt"});

    DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    target.DragEnter(data, 0, {below.x, below.y}, &effect);
    EXPECT_EQ(effect, static_cast<DWORD>(DROPEFFECT_NONE));
    EXPECT_EQ(TreeView_GetDropHilight(m_tree), nullptr);
    effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    target.DragOver(0, {over.x, over.y}, &effect);
    EXPECT_EQ(effect, static_cast<DWORD>(DROPEFFECT_MOVE));
    EXPECT_EQ(TreeView_GetDropHilight(m_tree), Child("Leads"));
    effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    target.Drop(data, 0, {over.x, over.y}, &effect);
    EXPECT_EQ(TreeView_GetDropHilight(m_tree), nullptr);
    EXPECT_TRUE(FileExists(m_library / "Leads\\notes.txt"));
    EXPECT_FALSE(FileExists(outside / "notes.txt"));
    data->Release();
}

} // namespace
} // namespace curvio
