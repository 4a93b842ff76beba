#include "framework/docview/mdi_frame_wnd.h"

#include "framework/docview/mdi_child_wnd.h"
#include "resources/resource_ids.h"

CMDIFrameWnd::CMDIFrameWnd() {
    MapCommand(ID_WINDOW_CASCADE, [this] { ::SendMessageA(m_hWndMDIClient, WM_MDICASCADE, 0, 0); });
    MapCommand(ID_WINDOW_TILE_HORZ,
               [this] { ::SendMessageA(m_hWndMDIClient, WM_MDITILE, MDITILE_HORIZONTAL, 0); });
    MapCommand(ID_WINDOW_TILE_VERT,
               [this] { ::SendMessageA(m_hWndMDIClient, WM_MDITILE, MDITILE_VERTICAL, 0); });
    MapCommand(ID_WINDOW_ARRANGE,
               [this] { ::SendMessageA(m_hWndMDIClient, WM_MDIICONARRANGE, 0, 0); });
}

HMENU FindWindowMenu(HMENU menu) {
    for (int i = 0; menu && i < GetMenuItemCount(menu); ++i) {
        HMENU sub = GetSubMenu(menu, i);
        for (int j = 0; sub && j < GetMenuItemCount(sub); ++j)
            if (GetMenuItemID(sub, j) == ID_WINDOW_CASCADE)
                return sub;
    }
    return nullptr;
}

bool CMDIFrameWnd::OnCreateClient(CREATESTRUCTA*, CCreateContext*) {
    CLIENTCREATESTRUCT client{FindWindowMenu(m_hMenuDefault), ID_MDI_FIRST_CHILD};
    m_hWndMDIClient =
        CreateWindowExA(WS_EX_CLIENTEDGE, "MDICLIENT", nullptr,
                        WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_VSCROLL | WS_HSCROLL, 0, 0, 0,
                        0, m_hWnd, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(ID_PANE_FIRST)),
                        GetModuleHandleA(nullptr), &client);
    // Children made before the frame is first shown need a client of the right size.
    RecalcLayout();
    return m_hWndMDIClient != nullptr;
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive() const {
    if (!m_hWndMDIClient)
        return nullptr;
    auto active = reinterpret_cast<HWND>(::SendMessageA(m_hWndMDIClient, WM_MDIGETACTIVE, 0, 0));
    return dynamic_cast<CMDIChildWnd*>(FromHandle(active));
}

CFrameWnd* CMDIFrameWnd::GetActiveFrame() {
    CMDIChildWnd* child = MDIGetActive();
    return child ? static_cast<CFrameWnd*>(child) : this;
}

void CMDIFrameWnd::MDISetMenu(HMENU menu, HMENU windowMenu) {
    if (!menu) {
        menu = m_hMenuDefault;
        windowMenu = FindWindowMenu(menu);
    }
    ::SendMessageA(m_hWndMDIClient, WM_MDISETMENU, reinterpret_cast<WPARAM>(menu),
                   reinterpret_cast<LPARAM>(windowMenu));
    DrawMenuBar(m_hWnd);
}

void CMDIFrameWnd::RecalcLayout() {
    RECT client;
    GetClientRect(m_hWnd, &client);
    if (m_hWndMDIClient)
        MoveWindow(m_hWndMDIClient, 0, 0, client.right, client.bottom, TRUE);
}

bool CMDIFrameWnd::PreTranslateMessage(MSG* msg) {
    if (m_hWndMDIClient && TranslateMDISysAccel(m_hWndMDIClient, msg))
        return true;
    if (CMDIChildWnd* child = MDIGetActive())
        if (child->PreTranslateMessage(msg))
            return true;
    return CFrameWnd::PreTranslateMessage(msg);
}

bool CMDIFrameWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The window list items belong to the MDI client's own handling.
    if (LOWORD(wParam) >= ID_MDI_FIRST_CHILD && lParam == 0)
        return false;
    return CFrameWnd::OnCommand(wParam, lParam);
}

LRESULT CMDIFrameWnd::DefWindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    return DefFrameProcA(m_hWnd, m_hWndMDIClient, msg, wParam, lParam);
}
