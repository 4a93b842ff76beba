#include "favorites/fav_pane_view.h"

#include "favorites/fav_splitter.h"
#include "framework/docview/frame_wnd.h"
#include "resources/resource_ids.h"

#include <windowsx.h>

bool CFavoritePaneView::OnKeyDown(UINT key) {
    switch (key) {
    case VK_TAB:
        if (CFavoriteSplitterWnd* splitter = FavSplitterOf(m_hWnd))
            splitter->ActivateNextPane(GetKeyState(VK_SHIFT) >= 0);
        return true;
    case VK_DELETE:
        ::SendMessageA(FavoritesFrame(), WM_COMMAND, ID_FAV_DELETE, 0);
        return true;
    case VK_APPS:
        m_bKeyboardMenu = true;
        return false;
    default:
        return OnViewKey(key);
    }
}

LRESULT CFavoritePaneView::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_KEYDOWN:
        if (OnKeyDown(static_cast<UINT>(wParam)))
            return 0;
        break;
    case WM_CHAR:
        if (wParam == '\t' || wParam == '\r')
            return 0; // used as keys already
        break;
    case WM_SYSKEYDOWN:
        if (wParam == VK_RETURN) {
            ::SendMessageA(FavoritesFrame(), WM_COMMAND, ID_FAV_PROPERTIES, 0);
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
