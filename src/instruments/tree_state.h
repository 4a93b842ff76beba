#pragma once
// What a tree view shows beyond its items: which items are expanded, which is selected and
// which is the first visible one, remembered by the item's path (the kind and text of each item
// from the root down) so that a tree built anew can show the same state.
#include "common/tree_item_text.h"

#include <windows.h>
#include <commctrl.h>

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

class CTreeState {
public:
    using Path = std::vector<std::pair<LPARAM, std::string>>;

    // The state of the tree as it is now.
    static CTreeState Remember(HWND tree);
    // Expands, selects and scrolls to the items of the same paths; without a selected path
    // the first root item is selected.
    void Restore(HWND tree) const;

private:
    std::set<Path> m_expanded;
    std::optional<Path> m_selected;
    std::optional<Path> m_firstVisible;
};

LPARAM TreeItemData(HWND tree, HTREEITEM item);
