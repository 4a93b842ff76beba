#include "framework/bars/mini_frame.h"

#include "framework/bars/bar_drag.h"
#include "framework/bars/bar_site.h"
#include "framework/bars/control_bar.h"

#include <windowsx.h>

#include <optional>

namespace {
const char kMiniFrameClass[] = "CurvioMiniFrame";
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
constexpr DWORD kExStyle = WS_EX_TOOLWINDOW;

DWORD StyleFor(const CControlBar& bar) {
    return kStyle | ((bar.GetBarStyle() & CBRS_SIZE_DYNAMIC) ? WS_THICKFRAME : 0);
}

std::optional<curvio::SizingEdge> SizingEdgeOf(WPARAM hitTest) {
    using curvio::SizingEdge;
    switch (hitTest) {
    case HTLEFT:
        return SizingEdge::Left;
    case HTRIGHT:
        return SizingEdge::Right;
    case HTTOP:
        return SizingEdge::Top;
    case HTBOTTOM:
        return SizingEdge::Bottom;
    case HTTOPLEFT:
        return SizingEdge::TopLeft;
    case HTTOPRIGHT:
        return SizingEdge::TopRight;
    case HTBOTTOMLEFT:
        return SizingEdge::BottomLeft;
    case HTBOTTOMRIGHT:
        return SizingEdge::BottomRight;
    default:
        return std::nullopt;
    }
}
} // namespace

bool CMiniDockFrame::Create(POINT screen) {
    if (!RegisterWindowClass(kMiniFrameClass, CS_DBLCLKS, nullptr, nullptr,
                             reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)))
        return false;
    if (!CreateEx(kExStyle, kMiniFrameClass, m_bar.m_strTitle.c_str(), StyleFor(m_bar), screen.x,
                  screen.y, 10, 10, m_site.FrameWindow(), nullptr))
        return false;
    HMENU menu = GetSystemMenu(m_hWnd, FALSE);
    // Sizing goes through the border, where the bar's wrap widths are kept to.
    for (UINT command : {SC_MAXIMIZE, SC_MINIMIZE, SC_RESTORE, SC_SIZE})
        DeleteMenu(menu, command, MF_BYCOMMAND);
    return true;
}

SIZE CMiniDockFrame::FrameSize(const CControlBar& bar, SIZE barSize) {
    RECT frame{0, 0, barSize.cx, barSize.cy};
    AdjustWindowRectEx(&frame, StyleFor(bar), FALSE, kExStyle);
    return SIZE{frame.right - frame.left, frame.bottom - frame.top};
}

void CMiniDockFrame::RecalcLayout() {
    SIZE size = m_bar.CalcDynamicLayout(m_bar.m_nMRUWidth, LM_HORZ | LM_MRUWIDTH | LM_COMMIT);
    SetWindowPos(m_bar.m_hWnd, nullptr, 0, 0, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    SIZE frame = FrameSize(m_bar, size);
    SetWindowPos(m_hWnd, nullptr, 0, 0, frame.cx, frame.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CMiniDockFrame::OnClose() {
    m_site.ShowControlBar(&m_bar, false);
}

LRESULT CMiniDockFrame::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_NCLBUTTONDOWN: {
        POINT screen{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        if (wParam == HTCAPTION) {
            // Docking the bar destroys this window and object: return without touching them.
            DragControlBar(m_site, m_bar, screen);
            return 0;
        }
        std::optional<curvio::SizingEdge> edge = SizingEdgeOf(wParam);
        if (edge && (m_bar.GetBarStyle() & CBRS_SIZE_DYNAMIC)) {
            ResizeFloatingBar(m_site, m_bar, *edge, screen);
            return 0;
        }
        break;
    }
    case WM_NCLBUTTONDBLCLK:
        if (wParam == HTCAPTION) {
            // As above, docking destroys this object.
            m_site.DockToLastPlace(&m_bar);
            return 0;
        }
        break;
    case WM_GETMINMAXINFO: {
        // The bar decides how narrow it gets; the system's smallest tracking size would keep
        // the window wider than a wrapped bar.
        LRESULT result = DefWindowProc(msg, wParam, lParam);
        auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
        info->ptMinTrackSize = POINT{1, 1};
        return result;
    }
    case WM_COMMAND:
        return ::SendMessageA(m_site.FrameWindow(), WM_COMMAND, wParam, lParam);
    case WM_NOTIFY:
        return ::SendMessageA(m_site.FrameWindow(), WM_NOTIFY, wParam, lParam);
    default:
        break;
    }
    return CWnd::WindowProc(msg, wParam, lParam);
}
