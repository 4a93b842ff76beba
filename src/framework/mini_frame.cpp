#include "framework/mini_frame.h"

#include "framework/bar_site.h"
#include "framework/control_bar.h"

namespace {
const char kMiniFrameClass[] = "CurvioMiniFrame";
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
constexpr DWORD kExStyle = WS_EX_TOOLWINDOW;
} // namespace

bool CMiniDockFrame::Create(POINT screen) {
    if (!RegisterWindowClass(kMiniFrameClass, CS_DBLCLKS, nullptr, nullptr,
                             reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)))
        return false;
    if (!CreateEx(kExStyle, kMiniFrameClass, m_bar.m_strTitle.c_str(), kStyle, screen.x, screen.y,
                  10, 10, m_site.FrameWindow(), nullptr))
        return false;
    HMENU menu = GetSystemMenu(m_hWnd, FALSE);
    for (UINT command : {SC_MAXIMIZE, SC_MINIMIZE, SC_RESTORE, SC_SIZE})
        DeleteMenu(menu, command, MF_BYCOMMAND);
    return true;
}

void CMiniDockFrame::RecalcLayout() {
    SIZE size = m_bar.CalcDynamicLayout(m_bar.m_nMRUWidth, LM_HORZ | LM_MRUWIDTH | LM_COMMIT);
    SetWindowPos(m_bar.m_hWnd, nullptr, 0, 0, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    RECT frame{0, 0, size.cx, size.cy};
    AdjustWindowRectEx(&frame, kStyle, FALSE, kExStyle);
    SetWindowPos(m_hWnd, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CMiniDockFrame::OnClose() {
    m_site.ShowControlBar(&m_bar, false);
}

LRESULT CMiniDockFrame::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_NCLBUTTONDBLCLK:
        if (wParam == HTCAPTION) {
            m_site.DockToLastPlace(&m_bar);
            return 0;
        }
        break;
    case WM_COMMAND:
        return ::SendMessageA(m_site.FrameWindow(), WM_COMMAND, wParam, lParam);
    case WM_NOTIFY:
        return ::SendMessageA(m_site.FrameWindow(), WM_NOTIFY, wParam, lParam);
    default:
        break;
    }
    return CWnd::WindowProc(msg, wParam, lParam);
}
