#include "mainframe/menus/menu_bar_watch.h"

#include "resources/window_messages.h"

#include <commctrl.h>

namespace {
constexpr UINT_PTR kSubclassId = 1;
}

void CMenuBarWatch::Attach(HWND mdiClient) {
    Detach();
    if (mdiClient && SetWindowSubclass(mdiClient, ClientProc, kSubclassId, 0))
        m_hClient = mdiClient;
}

void CMenuBarWatch::Detach() {
    if (m_hClient && IsWindow(m_hClient))
        RemoveWindowSubclass(m_hClient, ClientProc, kSubclassId);
    m_hClient = nullptr;
}

LRESULT CALLBACK CMenuBarWatch::ClientProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam,
                                           UINT_PTR, DWORD_PTR) {
    const LRESULT result = DefSubclassProc(wnd, msg, wParam, lParam);
    if (msg == WM_MDISETMENU && wParam && IsMenu(reinterpret_cast<HMENU>(wParam)))
        SendMessageA(GetParent(wnd), WM_MENU_REFRESH_TEXTS, wParam, TRUE);
    return result;
}
