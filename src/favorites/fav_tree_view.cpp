/*
 * Wraps the tree control that shows the favorites folders and turns its messages into work on the
 * selected folder. Item handles become folder paths through a FavTreeSite, a set of handles and
 * callbacks that Site() fills from the host. The notification object and the drop target are made
 * from such a site in OnControlCreated, so methods that may run earlier test them for null.
 * Reflected notifications pass through OnReflectedNotify, which handles drags itself and hands the
 * others on. While the control exists, its handle stands in the host's ViewWindows so that other
 * code can send it messages.
 */
#include "favorites/fav_tree_view.h"

#include "common/clipboard_format.h"
#include "favorites/fav_info_texts.h"
#include "favorites/fav_menus.h"
#include "favorites/fav_transfer_ops.h"
#include "favorites/fav_tree_items.h"
#include "favorites/fav_watch.h"
#include "favorites/system_code_page.h"
#include "framework/system/resource_module.h"
#include "framework/system/wait_cursor.h"
#include "resources/resource_ids.h"
#include "resources/window_messages.h"

CFavoriteTreeView::CFavoriteTreeView(IFavoritesHost& host)
    : CFavoritePaneView(WC_TREEVIEWA, TVS_HASBUTTONS | TVS_HASLINES | TVS_SHOWSELALWAYS),
      m_host(host), m_codePage(SystemCodePageText()) {
    // The folder is looked up again when the command runs, because the directory may have gone
    // since the menu item was enabled.
    MapCommand(ID_FAV_COPY, [this] {
        if (const std::optional<std::string> folder = SelectedFolder())
            CopyFolderToClipboard(FavoritesFrame(), *folder);
    });
    MapUpdate(ID_FAV_COPY, [this](CCmdUI& ui) { ui.Enable(SelectedFolder().has_value()); });
    MapCommand(ID_FAV_PASTE, [this] {
        if (const std::optional<std::string> folder = SelectedFolder()) {
            CWaitCursor wait;
            PasteIntoFolder(FavoritesFrame(), CurvioClipboardFormat(), *folder,
                            ResourceCopyNamePrefixes(), m_codePage);
        }
    });
    // The clipboard is tested first, so the selected folder is resolved only when there is
    // something to paste.
    MapUpdate(ID_FAV_PASTE, [this](CCmdUI& ui) {
        ui.Enable(ClipboardOffersFiles(CurvioClipboardFormat()) && SelectedFolder().has_value());
    });
}

// The callbacks capture the host, not this view, so a stored copy of the site relies only on the
// host staying alive. The watcher is fetched at each call because stopping the watch deletes it;
// with no watcher the root path is an empty string.
FavTreeSite CFavoriteTreeView::Site() const {
    FavTreeSite site;
    site.tree = m_hWnd;
    site.rootPath = [&host = m_host] {
        CFavTreeThread* watcher = host.FavoritesWatch().Watcher();
        return watcher ? watcher->GetRootPath() : std::string();
    };
    site.codePage = m_codePage;
    site.owner = FavoritesFrame();
    // SendMessage returns only after the list has handled the message, so the pointer to the path
    // stays valid for that long. The list must copy the text if it wants to keep it.
    site.showFolder = [&host = m_host](const std::string& folder) {
        if (const HWND list = host.ViewWindows().list)
            ::SendMessageA(list, WM_FAVLIST_SHOWFOLDER, 0,
                           reinterpret_cast<LPARAM>(folder.c_str()));
    };
    return site;
}

// The notification object is made before Rebuild, so notifications raised while the tree fills
// find it. The handle is published last, once the tree has its items.
bool CFavoriteTreeView::OnControlCreated() {
    const FavTreeSite site = Site();
    m_notify = std::make_unique<CFavTreeNotifications>(site);
    m_dropTarget = std::make_unique<CFavDropTarget>(m_hWnd, TreeDropSite(site), m_codePage);
    m_dropTarget->Register();
    TreeView_SetImageList(m_hWnd, m_host.FavoritesImages(), TVSIL_NORMAL);
    Rebuild();
    m_host.ViewWindows().tree = m_hWnd;
    return true;
}

// The drop target is revoked while the window still exists, since OLE identifies it by the window
// handle. The host's slot is cleared only if it still holds this tree's handle, so a handle stored
// by another tree stays.
void CFavoriteTreeView::OnDestroy() {
    if (m_dropTarget)
        m_dropTarget->Revoke();
    if (m_host.ViewWindows().tree == m_hWnd)
        m_host.ViewWindows().tree = nullptr;
    CFavoritePaneView::OnDestroy();
}

void CFavoriteTreeView::Rebuild() {
    const std::string label = LoadResString(IDS_FAV_ROOT_LABEL);
    // The model is used only inside the callback; no reference to its nodes is kept afterwards.
    // Without a watcher a default node takes its place, so the tree does not go on showing folders
    // from an earlier model.
    if (CFavTreeThread* watcher = m_host.FavoritesWatch().Watcher()) {
        watcher->ReadModel([&](const curvio::CFavNode& root) {
            RebuildFolderTree(m_hWnd, root, label, m_codePage);
        });
    } else {
        RebuildFolderTree(m_hWnd, curvio::CFavNode{}, label, m_codePage);
    }
}

std::optional<std::string> CFavoriteTreeView::SelectedFolder() const {
    return FolderOfTreeItem(Site(), TreeView_GetSelection(m_hWnd));
}

// The root is recognised by having no parent item. With nothing selected the answer is false.
bool CFavoriteTreeView::RootSelected() const {
    const HTREEITEM selected = TreeView_GetSelection(m_hWnd);
    return selected && !TreeView_GetParent(m_hWnd, selected);
}

bool CFavoriteTreeView::IsEmpty() const {
    return TreeView_GetCount(m_hWnd) == 0;
}

std::string CFavoriteTreeView::SelectedLabel() const {
    const HTREEITEM selected = TreeView_GetSelection(m_hWnd);
    return selected ? TreeItemText(m_hWnd, selected) : std::string();
}

// The static empty string gives the returned reference something lasting to point to before the
// control is created.
const std::string& CFavoriteTreeView::CurrentFolder() const {
    static const std::string none;
    return m_notify ? m_notify->CurrentFolder() : none;
}

void CFavoriteTreeView::SetCurrentFolder(std::string folder) {
    if (m_notify)
        m_notify->SetCurrentFolder(std::move(folder));
}

LRESULT CFavoriteTreeView::OnReflectedNotify(const NMHDR& header) {
    // The dragged item comes from the notification, not from the selection, because a drag can
    // start on an item that is not selected. The cast works because NMHDR is the first member of
    // NMTREEVIEWA.
    if (header.code == TVN_BEGINDRAGA) {
        const auto& drag = reinterpret_cast<const NMTREEVIEWA&>(header);
        if (const auto folder = FolderOfTreeItem(Site(), drag.itemNew.hItem))
            m_host.DragDocumentFile(m_hWnd, *folder, false);
        return 0;
    }
    if (m_notify)
        if (const std::optional<LRESULT> result = m_notify->OnNotify(header))
            return *result;
    return 0;
}

// F2 counts as handled even when nothing is selected; other keys are left to the caller.
bool CFavoriteTreeView::OnViewKey(UINT key) {
    if (key != VK_F2)
        return false;
    if (const HTREEITEM selected = TreeView_GetSelection(m_hWnd))
        TreeView_EditLabel(m_hWnd, selected);
    return true;
}

// Opens the folder menu for one item: the selected one for the keyboard, the one under the pointer
// for the mouse. No item means no menu.
void CFavoriteTreeView::OnContextMenu(POINT screen, bool keyboard) {
    HTREEITEM item = nullptr;
    if (keyboard) {
        item = TreeView_GetSelection(m_hWnd);
        RECT text{};
        // The passed point is replaced by the middle of the item's label: a label from (20, 40) to
        // (80, 56) gives (50, 48), which is then turned into screen coordinates. The rectangle
        // cannot be had for an item inside a collapsed folder, and then no menu opens.
        if (!item || !TreeView_GetItemRect(m_hWnd, item, &text, TRUE))
            return;
        screen = {(text.left + text.right) / 2, (text.top + text.bottom) / 2};
        ClientToScreen(m_hWnd, &screen);
    } else {
        TVHITTESTINFO hit{};
        hit.pt = screen;
        ScreenToClient(m_hWnd, &hit.pt);
        item = TreeView_HitTest(m_hWnd, &hit);
        // The hit test also returns an item for its indent, its button and the space to its right;
        // only the icon and label count here.
        if (!item || !(hit.flags & TVHT_ONITEM))
            return;
        // Copy and paste act on the selection, so the clicked item has to be selected before the
        // menu opens.
        TreeView_SelectItem(m_hWnd, item);
    }
    const bool root = !TreeView_GetParent(m_hWnd, item);
    TrackSharedFavMenu(kFavFolderMenu, screen, FavoritesFrame(), [root](HMENU menu) {
        if (root) {
            EnableMenuItem(menu, ID_FAV_DELETE, MF_BYCOMMAND | MF_GRAYED);
            EnableMenuItem(menu, ID_FAV_RENAME, MF_BYCOMMAND | MF_GRAYED);
        }
    });
}

LRESULT CFavoriteTreeView::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_FAVTREE_REFRESH:
        Rebuild();
        return 1;
    // The parent window receives WM_NOTIFY and sends it back with WM_REFLECT_BASE added; lParam
    // still points to the notification header.
    case WM_REFLECT_BASE + WM_NOTIFY:
        return OnReflectedNotify(*reinterpret_cast<const NMHDR*>(lParam));
    default:
        break;
    }
    return CFavoritePaneView::WindowProc(msg, wParam, lParam);
}
