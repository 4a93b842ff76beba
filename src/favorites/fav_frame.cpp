#include "favorites/fav_frame.h"

#include "favorites/fav_list_view.h"
#include "favorites/fav_menus.h"
#include "favorites/fav_tree_view.h"
#include "favorites/fav_watch.h"
#include "favorites/fav_zoom.h"
#include "framework/system/resource_module.h"
#include "framework/window/context_help.h"
#include "resources/resource_ids.h"
#include "resources/window_messages.h"

#include <windowsx.h>

namespace {
constexpr char kFavFrameClass[] = "CurvioFavoritesFrame";
// The etched line between the information bar and the panes.
constexpr int kInfoBarBorder = 2;
} // namespace

CFavoriteFrame::CFavoriteFrame(IFavoritesHost& host) : m_host(host) {
    MapCommands();
}

CFavoriteFrame::~CFavoriteFrame() {
    m_host.FavoritesFrameDestroyed();
}

bool CFavoriteFrame::Create() {
    const HINSTANCE resources = GetResourceHandle();
    m_nIDResource = IDR_FAV_FRAME;
    m_hIcon = LoadIconA(resources, MAKEINTRESOURCEA(IDR_CURVETYPE));
    if (!RegisterWindowClass(kFavFrameClass, CS_DBLCLKS, m_hIcon, LoadCursorA(nullptr, IDC_ARROW),
                             reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)))
        return false;
    m_hMenuDefault = LoadMenuA(resources, MAKEINTRESOURCEA(IDR_FAV_FRAME));
    m_strTitle = LoadResString(IDS_FAV_TITLE);
    const curvio::LayoutRect& rc = m_host.Layout().m_rcFavorites;
    const bool placed = rc.left != 0 || rc.top != 0 || rc.right != 0 || rc.bottom != 0;
    const bool autoDelete = m_bAutoDelete;
    m_bAutoDelete = false; // a failed creation leaves the object to the caller
    const bool created =
        CreateEx(0, kFavFrameClass, m_strTitle.c_str(), WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                 placed ? rc.left : CW_USEDEFAULT, placed ? rc.top : CW_USEDEFAULT,
                 placed ? rc.right - rc.left : CW_USEDEFAULT,
                 placed ? rc.bottom - rc.top : CW_USEDEFAULT, nullptr, m_hMenuDefault);
    m_bAutoDelete = autoDelete;
    if (!created) {
        if (m_hWnd)
            DestroyWindow();
        return false;
    }
    ShowWindow(m_hWnd, m_host.Layout().m_bFavoritesMaximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
    UpdateWindow(m_hWnd);
    return true;
}

int CFavoriteFrame::OnCreate(CREATESTRUCTA* create) {
    // No fill runs before the list exists.
    SetEvent(m_host.FavoritesWatch().Events().listIdle);
    // Every model from here on is announced: the tree reads the one before while it is made.
    if (CFavTreeThread* watcher = m_host.FavoritesWatch().Watcher())
        watcher->SetFavoritesFrame(m_hWnd);
    SetTopmost(m_host.IsTopmost());
    AppendMenus();
    if (!m_infoBar.Create(m_hWnd, IDD_FAV_INFOBAR, CBRS_ALIGN_TOP, IDW_FAV_INFOBAR))
        return -1;
    if (!m_host.Layout().m_bFavInfoBar)
        ShowWindow(m_infoBar.m_hWnd, SW_HIDE);
    if (CFrameWnd::OnCreate(create) == -1)
        return -1;
    RecalcLayout();
    return 0;
}

bool CFavoriteFrame::OnCreateClient(CREATESTRUCTA*, CCreateContext*) {
    if (!m_splitter.CreateStatic(m_hWnd, 1, 2, WS_VISIBLE, AFX_IDW_PANE_FIRST))
        return false;
    auto* list = new CFavoriteListBoxView(m_host);
    if (!m_splitter.CreateView(0, 1, list, SIZE{0, 0}, nullptr))
        return false;
    m_pList = list;
    auto* tree = new CFavoriteTreeView(m_host);
    if (!m_splitter.CreateView(0, 0, tree, SIZE{m_host.Layout().m_cxFavTree, 0}, nullptr))
        return false;
    m_pTree = tree;
    m_pViewActive = tree;
    return true;
}

void CFavoriteFrame::RecalcLayout() {
    RECT client{};
    GetClientRect(m_hWnd, &client);
    if (m_infoBar.m_hWnd && m_infoBar.IsVisible()) {
        const SIZE bar = m_infoBar.CalcFixedLayout(true, true);
        MoveWindow(m_infoBar.m_hWnd, 0, 0, client.right, bar.cy, TRUE);
        client.top = bar.cy + kInfoBarBorder;
        const RECT border{0, bar.cy, client.right, client.top};
        InvalidateRect(m_hWnd, &border, TRUE);
    }
    if (m_splitter.m_hWnd)
        MoveWindow(m_splitter.m_hWnd, 0, client.top, client.right, client.bottom - client.top,
                   TRUE);
}

void CFavoriteFrame::OnPaint() {
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(m_hWnd, &paint);
    if (m_infoBar.m_hWnd && m_infoBar.IsVisible()) {
        RECT bar{};
        GetWindowRect(m_infoBar.m_hWnd, &bar);
        MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&bar), 2);
        RECT client{};
        GetClientRect(m_hWnd, &client);
        RECT border{0, bar.bottom, client.right, bar.bottom + kInfoBarBorder};
        DrawEdge(dc, &border, EDGE_ETCHED, BF_TOP);
    }
    EndPaint(m_hWnd, &paint);
}

void CFavoriteFrame::SetTopmost(bool topmost) {
    SetWindowPos(m_hWnd, topmost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

CFavoriteTreeView* CFavoriteFrame::TreeView() const {
    // A view clears its slot when its window goes, before the object is deleted.
    return m_host.ViewWindows().tree ? m_pTree : nullptr;
}

CFavoriteListBoxView* CFavoriteFrame::ListView() const {
    return m_host.ViewWindows().list ? m_pList : nullptr;
}

bool CFavoriteFrame::PreTranslateMessage(MSG* msg) {
    return msg->message >= WM_KEYFIRST && msg->message <= WM_KEYLAST &&
           m_host.TranslateFavoritesKeys(m_hWnd, msg);
}

CFavoriteFrame::Focus CFavoriteFrame::CurrentFocus() const {
    const HWND focus = GetFocus();
    if (TreeView() && focus == TreeView()->m_hWnd)
        return Focus::Tree;
    if (ListView() && focus == ListView()->m_hWnd)
        return Focus::List;
    // The edit of a label being renamed belongs to the tree.
    if (TreeView() && focus && IsChild(TreeView()->m_hWnd, focus))
        return Focus::Tree;
    return Focus::None;
}

std::optional<std::string> CFavoriteFrame::FocusedItem() const {
    switch (CurrentFocus()) {
    case Focus::Tree:
        return TreeView()->SelectedFolder();
    case Focus::List:
        return ListView()->SelectedDocument();
    case Focus::None:
        break;
    }
    return std::nullopt;
}

bool CFavoriteFrame::ItemCommandEnabled() const {
    const Focus focus = CurrentFocus();
    return focus == Focus::Tree || (focus == Focus::List && ListView()->SelectedDocument());
}

bool CFavoriteFrame::DeleteOrRenameEnabled() const {
    switch (CurrentFocus()) {
    case Focus::Tree:
        return !TreeView()->IsEmpty() && !TreeView()->RootSelected();
    case Focus::List:
        return ListView()->SelectedDocument().has_value();
    case Focus::None:
        break;
    }
    return false;
}

void CFavoriteFrame::MapCommands() {
    auto always = [](CCmdUI& ui) { ui.Enable(true); };
    auto item = [this](CCmdUI& ui) { ui.Enable(ItemCommandEnabled()); };
    auto deleteOrRename = [this](CCmdUI& ui) { ui.Enable(DeleteOrRenameEnabled()); };
    MapCommand(ID_FAV_NEWFOLDER, [this] { OnNewFolder(); });
    MapUpdate(ID_FAV_NEWFOLDER, always);
    MapCommand(ID_FAV_MOVETO, [this] { OnMoveOrCopy(true); });
    MapUpdate(ID_FAV_MOVETO, item);
    MapCommand(ID_FAV_COPYTO, [this] { OnMoveOrCopy(false); });
    MapUpdate(ID_FAV_COPYTO, item);
    MapCommand(ID_FAV_DELETE, [this] { OnDelete(); });
    MapUpdate(ID_FAV_DELETE, deleteOrRename);
    MapCommand(ID_FAV_RENAME, [this] { OnRename(); });
    MapUpdate(ID_FAV_RENAME, deleteOrRename);
    MapCommand(ID_FAV_EXPLORE, [this] { OnExplore(); });
    MapUpdate(ID_FAV_EXPLORE, item);
    MapCommand(ID_FAV_PROPERTIES, [this] { OnProperties(); });
    MapUpdate(ID_FAV_PROPERTIES, item);
    MapCommand(ID_FAV_CLOSE, [this] { SendMessage(WM_CLOSE); });
    MapUpdate(ID_FAV_CLOSE, always);
    MapCommand(ID_FAV_OPEN, [this] {
        if (CFavoriteListBoxView* list = ListView())
            list->OpenSelectedDocument();
    });
    MapUpdate(ID_FAV_OPEN,
              [this](CCmdUI& ui) { ui.Enable(ListView() && ListView()->SelectedDocument()); });
    // Help for the window (F1) opens the topic the window shares with its information bar.
    MapCommand(ID_HELP, [this] {
        ShowHelp(static_cast<DWORD>(kHelpIdResourceBase + IDD_FAV_INFOBAR), HELP_CONTEXT);
    });
    MapCommand(ID_FAV_INFOBAR, [this] { OnToggleInfoBar(); });
    MapUpdate(ID_FAV_INFOBAR, [this](CCmdUI& ui) {
        ui.Enable(true);
        ui.SetCheck(m_infoBar.IsVisible() ? 1 : 0);
    });
    MapCommandRange(ID_FAVORITES_ZOOM_FIRST, ID_FAVORITES_ZOOM_LAST,
                    [this](UINT id) { OnZoom(id); });
    MapUpdateRange(ID_FAVORITES_ZOOM_FIRST, ID_FAVORITES_ZOOM_LAST, [](CCmdUI& ui) {
        ui.Enable(true);
        ui.SetRadio(static_cast<int>(ui.m_nID) - 100 == CurrentFavZoom().index);
    });
}

void CFavoriteFrame::AppendMenus() {
    HMENU bar = GetMenu(m_hWnd);
    if (!bar)
        return;
    const std::string sizeTitle = LoadResString(IDS_FAV_SIZE_MENU);
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(CreateFavSizeMenu()), sizeTitle.c_str());
    HMENU view = CreatePopupMenu();
    AppendSharedFavMenu(view, kFavViewMenu);
    const std::string viewTitle = LoadResString(IDS_BAR_MENU);
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(view), viewTitle.c_str());
    DrawMenuBar(m_hWnd);
}

void CFavoriteFrame::RebuildItemMenu(HMENU menu) {
    CopyMenuItems(menu, nullptr);
    const Focus focus = CurrentFocus();
    if (focus != Focus::None) {
        AppendSharedFavMenu(menu, focus == Focus::Tree ? kFavFolderMenu : kFavDocumentMenu);
        if (focus == Focus::List)
            SetMenuDefaultItem(menu, ID_FAV_OPEN, FALSE);
        AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    }
    const std::string close = LoadResString(IDS_FAV_CLOSE_ITEM);
    AppendMenuA(menu, MF_STRING, ID_FAV_CLOSE, close.c_str());
    DrawMenuBar(m_hWnd);
}

void CFavoriteFrame::OnInitMenuPopup(HMENU menu, UINT index, bool systemMenu) {
    if (!systemMenu) {
        HMENU bar = GetMenu(m_hWnd);
        if (bar && menu == GetSubMenu(bar, 0))
            RebuildItemMenu(menu);
        else if (bar && menu == GetSubMenu(bar, 1))
            CheckCurrentFavSize(menu);
    }
    CFrameWnd::OnInitMenuPopup(menu, index, systemMenu);
}

void CFavoriteFrame::RememberRect() {
    if (IsZoomed(m_hWnd) || IsIconic(m_hWnd))
        return;
    RECT rect{};
    GetWindowRect(m_hWnd, &rect);
    m_host.Layout().m_rcFavorites = {rect.left, rect.top, rect.right, rect.bottom};
}

LRESULT CFavoriteFrame::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_CONTEXTMENU: {
        const POINT screen{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        const HWND under = WindowFromPoint(screen);
        for (CWnd* view : {static_cast<CWnd*>(TreeView()), static_cast<CWnd*>(ListView())})
            if (view && under == view->m_hWnd)
                return view->SendMessage(WM_CONTEXTMENU, wParam, lParam);
        break;
    }
    case WM_MOVE: {
        const LRESULT result = CFrameWnd::WindowProc(msg, wParam, lParam);
        RememberRect();
        return result;
    }
    case WM_SIZE: {
        const LRESULT result = CFrameWnd::WindowProc(msg, wParam, lParam);
        if (wParam == SIZE_RESTORED)
            RememberRect();
        return result;
    }
    case WM_CLOSE:
        m_host.Layout().m_bFavoritesMaximized = IsZoomed(m_hWnd) != FALSE;
        break;
    case WM_ACTIVATE: {
        const LRESULT result = CFrameWnd::WindowProc(msg, wParam, lParam);
        if (LOWORD(wParam) == WA_INACTIVE && m_splitter.m_hWnd)
            PostMessageA(m_splitter.m_hWnd, WM_CANCELMODE, 0, 0);
        return result;
    }
    case WM_DESTROY: {
        if (CFavTreeThread* watcher = m_host.FavoritesWatch().Watcher())
            watcher->SetFavoritesFrame(nullptr);
        const LRESULT result = CFrameWnd::WindowProc(msg, wParam, lParam);
        if (m_splitter.m_hWnd)
            m_host.Layout().m_cxFavTree = m_splitter.GetColumnWidth(0);
        return result;
    }
    case WM_FAV_MODELREADY:
        if (TreeView() && TreeView()->m_hWnd)
            PostMessageA(TreeView()->m_hWnd, WM_FAVTREE_REFRESH, 0, 0);
        return 1;
    case WM_SYSCOLORCHANGE:
        SendMessageToDescendants(msg, wParam, lParam);
        break;
    case WM_QUERYDIALOGFONT:
        return reinterpret_cast<LRESULT>(m_host.DialogFont());
    default:
        break;
    }
    return CFrameWnd::WindowProc(msg, wParam, lParam);
}
