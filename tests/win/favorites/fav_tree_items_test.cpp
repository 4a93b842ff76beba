/*
 * Fills a real tree control from CFavNode models with RebuildFolderTree and checks which folders,
 * expansions, selection and scroll position it shows. The fixture turns the whole tree into lines
 * of text, so a single comparison covers order, depth and state. Most tests rebuild the same
 * control more than once, because what a rebuild carries over from the tree before it is the point
 * in question.
 */
#include "favorites/fav_tree_items.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace curvio {
namespace {

// A tree control in a plain top-level window, as the favorites frame's left pane holds it.
class FolderTreeTest : public ::testing::Test {
protected:
    FolderTreeTest() {
        // The tree view class comes from the common controls library and has to be registered
        // before the control is created.
        INITCOMMONCONTROLSEX init{sizeof init, ICC_TREEVIEW_CLASSES};
        InitCommonControlsEx(&init);
        m_frame = CreateWindowA("STATIC", "favorites", WS_OVERLAPPEDWINDOW, 0, 0, 300, 400, nullptr,
                                nullptr, GetModuleHandleA(nullptr), nullptr);
        m_tree = CreateWindowExA(
            WS_EX_CLIENTEDGE, WC_TREEVIEWA, "",
            WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES | TVS_SHOWSELALWAYS, 0, 0, 280,
            360, m_frame, nullptr, GetModuleHandleA(nullptr), nullptr);
    }
    // The tree is a child window and is destroyed with its frame.
    ~FolderTreeTest() override { DestroyWindow(m_frame); }

    // Every item as indented text, "+" marking an expanded one and "*" the selected one.
    std::vector<std::string> Items() const {
        std::vector<std::string> lines;
        Describe(TreeView_GetRoot(m_tree), "", lines);
        return lines;
    }

    // Goes through the siblings and calls itself for the children with two more spaces. Children
    // of a collapsed item are listed too, so a missing "+" does not hide them: a selected,
    // expanded Bass reads "  Bass + *".
    void Describe(HTREEITEM item, const std::string& indent, std::vector<std::string>& out) const {
        for (; item; item = TreeView_GetNextSibling(m_tree, item)) {
            const UINT state = TreeView_GetItemState(m_tree, item, TVIS_EXPANDED);
            const bool expanded = (state & TVIS_EXPANDED) != 0;
            const bool selected = TreeView_GetSelection(m_tree) == item;
            out.push_back(indent + TreeItemText(m_tree, item) + (expanded ? " +" : "") +
                          (selected ? " *" : ""));
            Describe(TreeView_GetChild(m_tree, item), indent + "  ", out);
        }
    }

    // Follows the labels downwards from the root item, one level for each: {"Bass", "Slap"} gives
    // Slap below Bass. An empty list gives the root item itself, and a last label that does not
    // exist gives null.
    HTREEITEM Find(const std::vector<std::string>& labels) const {
        HTREEITEM item = TreeView_GetRoot(m_tree);
        for (const std::string& label : labels) {
            item = TreeView_GetChild(m_tree, item);
            while (item && TreeItemText(m_tree, item) != label) {
                item = TreeView_GetNextSibling(m_tree, item);
            }
        }
        return item;
    }

    HWND m_frame;
    HWND m_tree;
    CodePageText m_cp = AsciiCodePageText();
};

CFavNode Library(bool withArps, bool withWinds) {
    CFavNode root;
    if (withArps) {
        root.AddChild("Arps", true);
    }
    CFavNode& bass = root.AddChild("Bass", true);
    bass.AddChild("Fretless", true).AddChild("deep.cvd", false);
    bass.AddChild("Slap", true);
    root.AddChild("Strings", true);
    if (withWinds) {
        root.AddChild("Winds", true);
    }
    root.AddChild("lead.cvd", false);
    return root;
}

TEST_F(FolderTreeTest, TheRootItemHoldsTheModelsFoldersAndIsSelectedAtFirst) {
    RebuildFolderTree(m_tree, Library(false, false), "Favorites", m_cp);
    EXPECT_EQ(Items(), (std::vector<std::string>{"Favorites + *", "  Bass", "    Fretless",
                                                 "    Slap", "  Strings"}));
    // An empty model clears the earlier folders. The root item stays, still marked as expanded
    // although nothing is below it.
    RebuildFolderTree(m_tree, CFavNode{}, "Favorites", m_cp);
    EXPECT_EQ(Items(), (std::vector<std::string>{"Favorites + *"}));
}

TEST_F(FolderTreeTest, ARebuildKeepsExpandedAndSelectedFoldersUnlessOneSortsBeforeThem) {
    RebuildFolderTree(m_tree, Library(false, false), "Favorites", m_cp);
    // Expansion and selection are set on different items, so the next rebuild has to restore both.
    TreeView_Expand(m_tree, Find({"Bass"}), TVE_EXPAND);
    TreeView_SelectItem(m_tree, Find({"Bass", "Slap"}));

    // Winds comes last, so the folders before it keep their state and only a line is added.
    RebuildFolderTree(m_tree, Library(false, true), "Favorites", m_cp);
    EXPECT_EQ(Items(), (std::vector<std::string>{"Favorites +", "  Bass +", "    Fretless",
                                                 "    Slap *", "  Strings", "  Winds"}));
    EXPECT_EQ(LabelsBelowRoot(m_tree, TreeView_GetSelection(m_tree)),
              (std::vector<std::string>{"Bass", "Slap"}));

    // A folder that sorts first drops the records of the folders after it.
    RebuildFolderTree(m_tree, Library(true, true), "Favorites", m_cp);
    // Bass is now collapsed and the selection is back on the root item, although both Bass and
    // Slap still exist.
    EXPECT_EQ(Items(),
              (std::vector<std::string>{"Favorites + *", "  Arps", "  Bass", "    Fretless",
                                        "    Slap", "  Strings", "  Winds"}));
    // The root item's own label is not part of the result, so a selected root gives an empty list.
    EXPECT_TRUE(LabelsBelowRoot(m_tree, TreeView_GetSelection(m_tree)).empty());
}

TEST_F(FolderTreeTest, ARebuildKeepsTheScrollPosition) {
    CFavNode root;
    // 60 folders do not fit into a height of 360 pixels, so the tree has to scroll. Counting from
    // 100 to 159 gives all names three digits, which makes text order the same as number order.
    for (int i = 0; i < 60; ++i) {
        root.AddChild("Folder " + std::to_string(100 + i), true);
    }
    RebuildFolderTree(m_tree, root, "Favorites", m_cp);
    SendMessageA(m_tree, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 20), 0);
    const int position = GetScrollPos(m_tree, SB_VERT);
    // At position 0 the comparison after the rebuild would prove nothing, as a fresh tree starts
    // there too.
    ASSERT_GT(position, 0);
    const std::string firstShown = TreeItemText(m_tree, TreeView_GetFirstVisible(m_tree));

    RebuildFolderTree(m_tree, root, "Favorites", m_cp);
    EXPECT_EQ(GetScrollPos(m_tree, SB_VERT), position);
    // The scroll bar's number alone could be right while other items are shown, so the first
    // visible label is compared as well.
    EXPECT_EQ(TreeItemText(m_tree, TreeView_GetFirstVisible(m_tree)), firstShown);
}

} // namespace
} // namespace curvio
