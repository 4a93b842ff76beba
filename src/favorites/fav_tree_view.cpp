#include "favorites/fav_tree_view.h"

#include "common/clipboard_format.h"
#include "favorites/fav_info_texts.h"
#include "favorites/fav_menus.h"
#include "favorites/fav_splitter.h"
#include "favorites/fav_transfer_ops.h"
#include "favorites/fav_tree_items.h"
#include "favorites/fav_watch.h"
#include "favorites/system_code_page.h"
#include "framework/docview/frame_wnd.h"
#include "framework/system/resource_module.h"
#include "framework/system/wait_cursor.h"
#include "resources/resource_ids.h"
#include "resources/window_messages.h"

#include <windowsx.h>

CFavoriteTreeView::CFavoriteTreeView(IFavoritesHost& host)
    : CCtrlView(WC_TREEVIEWA, TVS_HASBUTTONS | TVS_HASLINES | TVS_SHOWSELALWAYS), m_host(host),
      m_codePage(SystemCodePageText()) {
    MapCommand(ID_FAV_COPY, [this] {
        if (const std::optional<std::string> folder = SelectedFolder())
            CopyFolderToClipboard(GetAncestor(m_hWnd, GA_ROOT), *folder);
    });
    MapUpdate(ID_FAV_COPY, [this](CCmdUI& ui) { ui.Enable(SelectedFolder().has_value()); });
    MapCommand(ID_FAV_PASTE, [this] {
        if (const std::optional<std::string> folder = SelectedFolder()) {
            CWaitCursor wait;
            PasteIntoFolder(GetAncestor(m_hWnd, GA_ROOT), CurvioClipboardFormat(), *folder,
                            ResourceCopyNamePrefixes(), m_codePage);
        }
    });
    MapUpdate(ID_FAV_PASTE, [this](CCmdUI& ui) {
        ui.Enable(ClipboardOffersFiles(CurvioClipboardFormat()) && SelectedFolder().has_value());
    });
}

FavTreeSite CFavoriteTreeView::Site() const {
    FavTreeSite site;
    site.tree = m_hWnd;
    site.rootPath = [&host = m_host] {
        CFavTreeThread* watcher = host.FavoritesWatch().Watcher();
        return watcher ? watcher->GetRootPath() : std::string();
    };
    site.codePage = m_codePage;
    site.owner = GetAncestor(m_hWnd, GA_ROOT);
    site.showFolder = [&host = m_host](const std::string& folder) {
        if (const HWND list = host.ViewWindows().list)
            ::SendMessageA(list, WM_FAVLIST_SHOWFOLDER, 0,
                           reinterpret_cast<LPARAM>(folder.c_str()));
    };
    return site;
}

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

void CFavoriteTreeView::OnDestroy() {
    if (m_dropTarget)
        m_dropTarget->Revoke();
    if (m_host.ViewWindows().tree == m_hWnd)
        m_host.ViewWindows().tree = nullptr;
    CCtrlView::OnDestroy();
}

void CFavoriteTreeView::Rebuild() {
    const std::string label = LoadResString(IDS_FAV_ROOT_LABEL);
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

const std::string& CFavoriteTreeView::CurrentFolder() const {
    static const std::string none;
    return m_notify ? m_notify->CurrentFolder() : none;
}

void CFavoriteTreeView::SetCurrentFolder(std::string folder) {
    if (m_notify)
        m_notify->SetCurrentFolder(std::move(folder));
}

LRESULT CFavoriteTreeView::OnReflectedNotify(const NMHDR& header) {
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

bool CFavoriteTreeView::OnKeyDown(UINT key) {
    const HWND frame = GetAncestor(m_hWnd, GA_ROOT);
    switch (key) {
    case VK_TAB:
        if (CFavoriteSplitterWnd* splitter = FavSplitterOf(m_hWnd))
            splitter->ActivateNextPane(GetKeyState(VK_SHIFT) >= 0);
        return true;
    case VK_DELETE:
        ::SendMessageA(frame, WM_COMMAND, ID_FAV_DELETE, 0);
        return true;
    case VK_F2:
        if (const HTREEITEM selected = TreeView_GetSelection(m_hWnd))
            TreeView_EditLabel(m_hWnd, selected);
        return true;
    case VK_APPS:
        m_bKeyboardMenu = true;
        return false;
    default:
        return false;
    }
}

void CFavoriteTreeView::OnContextMenu(POINT screen, bool keyboard) {
    HTREEITEM item = nullptr;
    if (keyboard) {
        item = TreeView_GetSelection(m_hWnd);
        RECT text{};
        if (!item || !TreeView_GetItemRect(m_hWnd, item, &text, TRUE))
            return;
        screen = {(text.left + text.right) / 2, (text.top + text.bottom) / 2};
        ClientToScreen(m_hWnd, &screen);
    } else {
        TVHITTESTINFO hit{};
        hit.pt = screen;
        ScreenToClient(m_hWnd, &hit.pt);
        item = TreeView_HitTest(m_hWnd, &hit);
        if (!item || !(hit.flags & TVHT_ONITEM))
            return;
        TreeView_SelectItem(m_hWnd, item);
    }
    const bool root = !TreeView_GetParent(m_hWnd, item);
    TrackSharedFavMenu(kFavFolderMenu, screen, GetAncestor(m_hWnd, GA_ROOT), [root](HMENU menu) {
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
    case WM_REFLECT_BASE + WM_NOTIFY:
        return OnReflectedNotify(*reinterpret_cast<const NMHDR*>(lParam));
    case WM_KEYDOWN:
        if (OnKeyDown(static_cast<UINT>(wParam)))
            return 0;
        break;
    case WM_CHAR:
        if (wParam == '\t')
            return 0; // Tab moved the focus already
        break;
    case WM_SYSKEYDOWN:
        if (wParam == VK_RETURN) {
            ::SendMessageA(GetAncestor(m_hWnd, GA_ROOT), WM_COMMAND, ID_FAV_PROPERTIES, 0);
            return 0;
        }
        break;
    case WM_SYSCHAR:
        if (wParam == '\r')
            return 0;
        break;
    case WM_CONTEXTMENU: {
        const bool keyboard = m_bKeyboardMenu || lParam == -1;
        m_bKeyboardMenu = false;
        OnContextMenu(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, keyboard);
        return 0;
    }
    case WM_SETFOCUS:
        if (CFrameWnd* frame = GetParentFrame(); frame && frame->GetActiveView() != this)
            frame->SetActiveView(this);
        break;
    default:
        break;
    }
    return CCtrlView::WindowProc(msg, wParam, lParam);
}
