/*
 * Saves which items of a tree view are expanded, selected and first visible, and applies that to a
 * tree rebuilt later. Remember and Restore both identify items by a path of data and text, since
 * item handles do not survive a rebuild; ForEachItem supplies these paths while it walks the tree.
 */
#include "instruments/tree_state.h"

#include <functional>

namespace {

CTreeState::Path PathOf(HWND tree, HTREEITEM item) {
    CTreeState::Path path;
    // Climbs from the item to the root, putting each one in front: for B under A, B goes in first
    // and A before it, giving A, B.
    for (; item; item = TreeView_GetParent(tree, item))
        path.insert(path.begin(), {TreeItemData(tree, item), TreeItemText(tree, item)});
    return path;
}

// Calls `visit` for every item with its path, parents before their children.
void ForEachItem(HWND tree, const std::function<void(HTREEITEM, const CTreeState::Path&)>& visit) {
    std::function<void(HTREEITEM, CTreeState::Path&)> walk = [&](HTREEITEM item,
                                                                 CTreeState::Path& path) {
        for (; item; item = TreeView_GetNextSibling(tree, item)) {
            // One path serves the whole walk, and the pop below restores it for the next sibling,
            // so a visitor must copy what it keeps.
            path.emplace_back(TreeItemData(tree, item), TreeItemText(tree, item));
            visit(item, path);
            walk(TreeView_GetChild(tree, item), path);
            path.pop_back();
        }
    };
    CTreeState::Path path;
    walk(TreeView_GetRoot(tree), path);
}

} // namespace

LPARAM TreeItemData(HWND tree, HTREEITEM item) {
    TVITEMA info{};
    info.mask = TVIF_PARAM;
    info.hItem = item;
    ::SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&info));
    return info.lParam;
}

CTreeState CTreeState::Remember(HWND tree) {
    CTreeState state;
    ForEachItem(tree, [&](HTREEITEM item, const Path& path) {
        if (TreeView_GetItemState(tree, item, TVIS_EXPANDED) & TVIS_EXPANDED)
            state.m_expanded.insert(path);
    });
    if (HTREEITEM selected = TreeView_GetSelection(tree))
        state.m_selected = PathOf(tree, selected);
    if (HTREEITEM first = TreeView_GetFirstVisible(tree))
        state.m_firstVisible = PathOf(tree, first);
    return state;
}

void CTreeState::Restore(HWND tree) const {
    HTREEITEM selected = nullptr;
    HTREEITEM firstVisible = nullptr;
    ForEachItem(tree, [&](HTREEITEM item, const Path& path) {
        // Items with equal paths cannot be told apart: all of them expand here, while the first in
        // tree order is taken for the selection and the scroll position.
        if (m_expanded.count(path))
            TreeView_Expand(tree, item, TVE_EXPAND);
        if (!selected && m_selected == path)
            selected = item;
        if (!firstVisible && m_firstVisible == path)
            firstVisible = item;
    });
    // Selecting can scroll the tree, so the first visible item is set last.
    TreeView_SelectItem(tree, selected ? selected : TreeView_GetRoot(tree));
    if (firstVisible)
        TreeView_SelectSetFirstVisible(tree, firstVisible);
}
