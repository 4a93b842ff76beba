#include "favorites/fav_tree_notify.h"

#include "core/favorites/fav_model.h"
#include "favorites/disk_listing.h"
#include "favorites/fav_transfer_ops.h"
#include "favorites/fav_tree_items.h"

std::optional<std::string> FolderOfTreeItem(const FavTreeSite& site, HTREEITEM item) {
    if (!item) {
        return std::nullopt;
    }
    const std::string path =
        curvio::FolderPathOfItem(site.codePage, site.rootPath(), LabelsBelowRoot(site.tree, item));
    return IsExistingDirectory(path) ? std::optional<std::string>(path) : std::nullopt;
}

namespace {

HTREEITEM ItemAt(HWND tree, POINT client) {
    TVHITTESTINFO hit{};
    hit.pt = client;
    const HTREEITEM item = TreeView_HitTest(tree, &hit);
    return (hit.flags & TVHT_ONITEM) ? item : nullptr;
}

} // namespace

FavDropSite TreeDropSite(const FavTreeSite& site) {
    FavDropSite drop;
    drop.folderAt = [site](POINT client) {
        return FolderOfTreeItem(site, ItemAt(site.tree, client));
    };
    drop.highlight = [tree = site.tree](std::optional<POINT> client) {
        TreeView_SelectDropTarget(tree, client ? ItemAt(tree, *client) : nullptr);
    };
    drop.documentsOnly = false;
    drop.owner = site.owner;
    return drop;
}

std::optional<LRESULT> CFavTreeNotifications::OnNotify(const NMHDR& header) {
    switch (header.code) {
    case TVN_SELCHANGEDA: {
        const auto& change = reinterpret_cast<const NMTREEVIEWA&>(header);
        const HTREEITEM item = change.itemNew.hItem;
        if (const std::optional<std::string> folder = FolderOfTreeItem(m_site, item)) {
            m_currentFolder = *folder;
            const bool root = TreeView_GetParent(m_site.tree, item) == nullptr;
            const LONG_PTR style = GetWindowLongPtrA(m_site.tree, GWL_STYLE);
            SetWindowLongPtrA(m_site.tree, GWL_STYLE,
                              root ? style & ~TVS_EDITLABELS : style | TVS_EDITLABELS);
            if (m_site.showFolder) {
                m_site.showFolder(*folder);
            }
        }
        return 0;
    }
    case TVN_BEGINLABELEDITA: {
        const auto& edit = reinterpret_cast<const NMTVDISPINFOA&>(header);
        return TreeView_GetParent(m_site.tree, edit.item.hItem) == nullptr ? TRUE : FALSE;
    }
    case TVN_ENDLABELEDITA: {
        const auto& edit = reinterpret_cast<const NMTVDISPINFOA&>(header);
        if (!edit.item.pszText) {
            return FALSE; // editing was cancelled
        }
        const std::optional<std::string> folder = FolderOfTreeItem(m_site, edit.item.hItem);
        if (!folder || TreeView_GetParent(m_site.tree, edit.item.hItem) == nullptr) {
            return FALSE;
        }
        const std::optional<std::string> renamed =
            RenameFavoriteFolder(m_site.owner, m_site.codePage, *folder, edit.item.pszText);
        if (!renamed) {
            return FALSE;
        }
        m_currentFolder = *renamed;
        return TRUE;
    }
    default:
        return std::nullopt;
    }
}
