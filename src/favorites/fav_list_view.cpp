#include "favorites/fav_list_view.h"

#include "common/clipboard_format.h"
#include "favorites/fav_info_texts.h"
#include "favorites/fav_menus.h"
#include "favorites/fav_transfer_ops.h"
#include "favorites/fav_tree_view.h"
#include "favorites/fav_watch.h"
#include "favorites/fav_zoom.h"
#include "favorites/system_code_page.h"
#include "framework/system/resource_module.h"
#include "framework/system/wait_cursor.h"
#include "resources/resource_ids.h"
#include "resources/window_messages.h"

#include <windowsx.h>

namespace {

constexpr DWORD kListStyle = WS_VSCROLL | WS_HSCROLL | LBS_NOTIFY | LBS_SORT |
                             LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT;

const CFavThumbnail* ThumbnailOf(HWND list, int index) {
    const LRESULT data = ::SendMessageA(list, LB_GETITEMDATA, static_cast<WPARAM>(index), 0);
    return data == LB_ERR ? nullptr : reinterpret_cast<const CFavThumbnail*>(data);
}

} // namespace

CFavoriteListBoxView::CFavoriteListBoxView(IFavoritesHost& host)
    : CFavoritePaneView("LISTBOX", kListStyle), m_host(host) {
    m_look.codePage = SystemCodePageText();
    MapCommand(ID_FAV_COPY, [this] {
        if (const std::optional<std::string> path = SelectedDocument())
            CopyDocumentToClipboard(FavoritesFrame(), CurvioClipboardFormat(), *path);
    });
    MapCommand(ID_FAV_CUT, [this] {
        if (const std::optional<std::string> path = SelectedDocument())
            CutDocumentToClipboard(FavoritesFrame(), CurvioClipboardFormat(), *path);
    });
    for (UINT id : {ID_FAV_COPY, ID_FAV_CUT})
        MapUpdate(id, [this](CCmdUI& ui) { ui.Enable(SelectedDocument().has_value()); });
    MapCommand(ID_FAV_PASTE, [this] {
        if (const std::optional<std::string> folder = TreeFolder()) {
            CWaitCursor wait;
            PasteIntoFolder(FavoritesFrame(), CurvioClipboardFormat(), *folder,
                            ResourceCopyNamePrefixes(), m_look.codePage);
        }
    });
    MapUpdate(ID_FAV_PASTE, [this](CCmdUI& ui) {
        ui.Enable(ClipboardOffersFiles(CurvioClipboardFormat()) && TreeFolder().has_value());
    });
}

std::optional<std::string> CFavoriteListBoxView::TreeFolder() const {
    auto* tree = dynamic_cast<CFavoriteTreeView*>(CWnd::FromHandle(m_host.ViewWindows().tree));
    return tree ? tree->SelectedFolder() : std::nullopt;
}

bool CFavoriteListBoxView::OnControlCreated() {
    FavDropSite site;
    site.folderAt = [this](POINT) -> std::optional<std::string> {
        if (m_strFolder.empty())
            return std::nullopt;
        return m_strFolder;
    };
    site.documentsOnly = true;
    site.owner = FavoritesFrame();
    m_dropTarget = std::make_unique<CFavDropTarget>(m_hWnd, std::move(site), m_look.codePage);
    m_dropTarget->Register();
    m_look.colors = CurrentFavListColors();
    m_host.ViewWindows().list = m_hWnd;
    m_look.font = m_host.DialogFont();
    if (m_look.font)
        ::SendMessageA(m_hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(m_look.font), FALSE);
    else
        m_look.font = reinterpret_cast<HFONT>(::SendMessageA(m_hWnd, WM_GETFONT, 0, 0));
    m_look.captionHeight = FavCaptionHeight(m_hWnd, m_look.font);
    const FavThumbnailContext context = m_host.ThumbnailContext();
    m_look.canvasWidth = context.canvasWidth;
    // Without its thread the list stays empty, and the window works on.
    m_thread = std::make_unique<CFavListThread>(m_hWnd, m_host.FavoritesWatch().Events(), context);
    if (!m_thread->Start())
        m_thread.reset();
    return true;
}

void CFavoriteListBoxView::OnDestroy() {
    if (m_thread)
        m_thread->Stop(m_host.MainWindow());
    m_thread.reset();
    if (m_dropTarget)
        m_dropTarget->Revoke();
    if (m_host.ViewWindows().list == m_hWnd)
        m_host.ViewWindows().list = nullptr;
    CFavoritePaneView::OnDestroy();
}

void CFavoriteListBoxView::ShowFolder(const std::string& folder) {
    m_strFolder = folder;
    SetEvent(m_host.FavoritesWatch().Events().listCancel);
    if (m_thread)
        m_thread->PostFill(folder, CurrentFavZoom().index);
}

std::optional<std::string> CFavoriteListBoxView::SelectedDocument() const {
    const LRESULT selected = ::SendMessageA(m_hWnd, LB_GETCURSEL, 0, 0);
    if (selected == LB_ERR)
        return std::nullopt;
    std::string path = ListBoxText(m_hWnd, static_cast<int>(selected));
    return path.empty() ? std::nullopt : std::optional<std::string>(std::move(path));
}

void CFavoriteListBoxView::UpdateInfoBar() {
    const LRESULT selected = ::SendMessageA(m_hWnd, LB_GETCURSEL, 0, 0);
    const CFavThumbnail* thumbnail =
        selected == LB_ERR ? nullptr : ThumbnailOf(m_hWnd, static_cast<int>(selected));
    ShowFavInfoTexts(FavoritesFrame(), InfoBarTextsOf(thumbnail ? &thumbnail->Summary() : nullptr));
}

bool CFavoriteListBoxView::OpenSelectedDocument() {
    const std::optional<std::string> path = SelectedDocument();
    if (!path)
        return false;
    CWaitCursor wait;
    const HWND main = m_host.MainWindow();
    if (main && IsIconic(main))
        ShowWindow(main, SW_RESTORE);
    if (main)
        SetForegroundWindow(main);
    return m_host.OpenDocument(*path);
}

int CFavoriteListBoxView::ItemAt(POINT client) const {
    const LRESULT hit = ::SendMessageA(m_hWnd, LB_ITEMFROMPOINT, 0, MAKELPARAM(client.x, client.y));
    if (HIWORD(hit) != 0)
        return -1; // outside every entry
    const int index = LOWORD(hit);
    return index < ::SendMessageA(m_hWnd, LB_GETCOUNT, 0, 0) ? index : -1;
}

bool CFavoriteListBoxView::OnViewKey(UINT key) {
    if (key != VK_RETURN)
        return false;
    OpenSelectedDocument();
    return true;
}

void CFavoriteListBoxView::OnContextMenu(POINT screen, bool keyboard) {
    if (keyboard) {
        const LRESULT selected = ::SendMessageA(m_hWnd, LB_GETCURSEL, 0, 0);
        RECT client{};
        GetClientRect(m_hWnd, &client);
        RECT entry{};
        if (selected != LB_ERR &&
            ::SendMessageA(m_hWnd, LB_GETITEMRECT, static_cast<WPARAM>(selected),
                           reinterpret_cast<LPARAM>(&entry)) != LB_ERR)
            screen = {(client.left + client.right) / 2, (entry.top + entry.bottom) / 2};
        else
            screen = {client.left, client.top};
        ClientToScreen(m_hWnd, &screen);
    } else {
        POINT client = screen;
        ScreenToClient(m_hWnd, &client);
        const int index = ItemAt(client);
        if (index >= 0 && index != ::SendMessageA(m_hWnd, LB_GETCURSEL, 0, 0)) {
            ::SendMessageA(m_hWnd, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
        }
    }
    TrackSharedFavMenu(kFavDocumentMenu, screen, FavoritesFrame(), [](HMENU menu) {
        const std::string title = LoadResString(IDS_FAV_SIZE_MENU);
        InsertMenuA(menu, 2, MF_BYPOSITION | MF_POPUP,
                    reinterpret_cast<UINT_PTR>(CreateFavSizeMenu()), title.c_str());
        InsertMenuA(menu, 3, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr);
        SetMenuDefaultItem(menu, ID_FAV_OPEN, FALSE);
    });
}

void CFavoriteListBoxView::OnSysColorChange() {
    m_look.colors = CurrentFavListColors();
    m_host.RefreshCanvasPalette();
    const curvio::Palette palette = m_host.ThumbnailContext().palette;
    const int count = static_cast<int>(::SendMessageA(m_hWnd, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i)
        if (auto* thumbnail = const_cast<CFavThumbnail*>(ThumbnailOf(m_hWnd, i)))
            thumbnail->SetPalette(palette);
    InvalidateRect(m_hWnd, nullptr, TRUE);
}

LRESULT CFavoriteListBoxView::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_FAVLIST_SHOWFOLDER:
        ShowFolder(reinterpret_cast<const char*>(lParam));
        return 1;
    case WM_REFLECT_BASE + WM_MEASUREITEM: {
        auto* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
        measure->itemHeight = static_cast<UINT>(
            curvio::FavEntryHeight(m_look.captionHeight, CurrentFavZoom().Factor()));
        return TRUE;
    }
    case WM_REFLECT_BASE + WM_DRAWITEM:
        DrawFavEntry(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam), m_look);
        return TRUE;
    case WM_REFLECT_BASE + WM_DELETEITEM:
        DeleteFavEntry(*reinterpret_cast<const DELETEITEMSTRUCT*>(lParam));
        ShowFavInfoTexts(FavoritesFrame(), {});
        return TRUE;
    case WM_REFLECT_BASE + WM_COMMAND:
        if (HIWORD(wParam) == LBN_SELCHANGE)
            UpdateInfoBar();
        return 0;
    case LB_SETCURSEL: {
        // A refill selects the document that was selected before, without a notification.
        const LRESULT result = CFavoritePaneView::WindowProc(msg, wParam, lParam);
        UpdateInfoBar();
        return result;
    }
    case WM_LBUTTONDOWN: {
        const int index = ItemAt(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        if (index < 0)
            break;
        SetFocus(m_hWnd);
        ::SendMessageA(m_hWnd, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
        if (const std::optional<std::string> path = SelectedDocument())
            m_host.DragDocumentFile(m_hWnd, *path, true);
        return 0;
    }
    case WM_LBUTTONDBLCLK: {
        if (ItemAt(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}) < 0)
            break;
        if (GetKeyState(VK_MENU) < 0)
            ::SendMessageA(FavoritesFrame(), WM_COMMAND, ID_FAV_PROPERTIES, 0);
        else
            OpenSelectedDocument();
        return 0;
    }
    case WM_SYSCOLORCHANGE:
        OnSysColorChange();
        break;
    case WM_SIZE: {
        // The list box moves what it shows when its size changes its scroll range, and parts
        // of the entries would be left where they were: everything is drawn again.
        const LRESULT result = CFavoritePaneView::WindowProc(msg, wParam, lParam);
        InvalidateRect(m_hWnd, nullptr, TRUE);
        return result;
    }
    default:
        break;
    }
    return CFavoritePaneView::WindowProc(msg, wParam, lParam);
}
