#include "favorites/fav_tree_items.h"

#include "core/favorites/tree_state.h"

#include <shellapi.h>

#include <optional>

namespace {

using curvio::TreeItemState;

std::vector<TreeItemState> RecordItems(HWND tree, HTREEITEM first) {
    std::vector<TreeItemState> records;
    for (HTREEITEM item = first; item; item = TreeView_GetNextSibling(tree, item)) {
        const UINT state = TreeView_GetItemState(tree, item, TVIS_EXPANDED | TVIS_SELECTED);
        records.push_back({TreeItemText(tree, item), (state & TVIS_EXPANDED) != 0,
                           (state & TVIS_SELECTED) != 0,
                           RecordItems(tree, TreeView_GetChild(tree, item))});
    }
    return records;
}

HTREEITEM InsertItem(HWND tree, HTREEITEM parent, const std::string& text, bool expanded) {
    TVINSERTSTRUCTA insert{};
    insert.hParent = parent;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_STATE;
    insert.item.pszText = const_cast<char*>(text.c_str());
    insert.item.iImage = kFavTreeFolderImage;
    insert.item.iSelectedImage = kFavTreeOpenFolderImage;
    insert.item.stateMask = TVIS_EXPANDED;
    insert.item.state = expanded ? TVIS_EXPANDED : 0;
    return reinterpret_cast<HTREEITEM>(
        SendMessageA(tree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert)));
}

void InsertItems(HWND tree, HTREEITEM parent, const std::vector<TreeItemState>& items,
                 const std::optional<std::vector<std::size_t>>& toSelect, std::size_t depth,
                 bool onSelectedPath, HTREEITEM& selected) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        const HTREEITEM item = InsertItem(tree, parent, items[i].label, items[i].expanded);
        const bool onPath =
            onSelectedPath && toSelect && depth < toSelect->size() && (*toSelect)[depth] == i;
        if (onPath && depth + 1 == toSelect->size()) {
            selected = item;
        }
        InsertItems(tree, item, items[i].children, toSelect, depth + 1, onPath, selected);
    }
}

} // namespace

HIMAGELIST CreateFavTreeImageList(HICON programIcon, const std::string& folder) {
    const HIMAGELIST images = ImageList_Create(16, 16, ILC_COLOR32 | ILC_MASK, 3, 0);
    ImageList_AddIcon(images, programIcon);
    for (const UINT open : {0u, static_cast<UINT>(SHGFI_OPENICON)}) {
        SHFILEINFOA info{};
        SHGetFileInfoA(folder.c_str(), 0, &info, sizeof info, SHGFI_ICON | SHGFI_SMALLICON | open);
        ImageList_AddIcon(images, info.hIcon);
        if (info.hIcon) {
            DestroyIcon(info.hIcon);
        }
    }
    return images;
}

std::vector<std::string> LabelsBelowRoot(HWND tree, HTREEITEM item) {
    std::vector<std::string> labels;
    for (; item && TreeView_GetParent(tree, item); item = TreeView_GetParent(tree, item)) {
        labels.insert(labels.begin(), TreeItemText(tree, item));
    }
    return labels;
}

void RebuildFolderTree(HWND tree, const curvio::CFavNode& root, const std::string& rootLabel,
                       const curvio::CodePageText& cp) {
    SendMessageA(tree, WM_SETREDRAW, FALSE, 0);
    const int hScroll = GetScrollPos(tree, SB_HORZ);
    const int vScroll = GetScrollPos(tree, SB_VERT);

    const HTREEITEM oldRoot = TreeView_GetRoot(tree);
    const std::vector<TreeItemState> records =
        oldRoot ? RecordItems(tree, TreeView_GetChild(tree, oldRoot))
                : std::vector<TreeItemState>{};
    TreeView_DeleteAllItems(tree);

    const HTREEITEM rootItem = InsertItem(tree, TVI_ROOT, rootLabel, true);
    std::vector<TreeItemState> items = curvio::FolderItemsOf(root);
    const auto toSelect = curvio::RestoreTreeState(cp, items, records);
    HTREEITEM selected = nullptr;
    InsertItems(tree, rootItem, items, toSelect, 0, true, selected);
    TreeView_SelectItem(tree, selected ? selected : rootItem);

    SendMessageA(tree, WM_SETREDRAW, TRUE, 0);
    // The scroll positions count from the first item; some tree controls lose their first
    // visible item when all items are replaced while redrawing is off.
    TreeView_SelectSetFirstVisible(tree, rootItem);
    SendMessageA(tree, WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, hScroll), 0);
    SendMessageA(tree, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, vScroll), 0);
    RedrawWindow(tree, nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN);
}
