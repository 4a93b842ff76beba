#include "common/toolbar_ex.h"

#include <commctrl.h>

namespace {
// A docked bar's leading border holds the gripper: the usual inside border of a bar with a
// gripper, and the client moved on by 4 pixels.
constexpr int kGripperBorder = 6;
constexpr int kGripperRoom = 4;
} // namespace

void CToolBarEx::WatchActiveDocument(std::function<const void*()> activeDocument,
                                     std::function<void()> refresh) {
    m_activeDocument = std::move(activeDocument);
    m_refresh = std::move(refresh);
}

void CToolBarEx::OnUpdateCmdUI(CCmdTarget* target, bool disableIfNoHandler) {
    CToolBar::OnUpdateCmdUI(target, disableIfNoHandler);
    if (!m_activeDocument || !m_refresh)
        return;
    const void* document = m_activeDocument();
    if (m_bSeenDocument && document == m_lastDocument)
        return;
    m_bSeenDocument = true;
    m_lastDocument = document;
    m_refresh();
}

RECT CToolBarEx::InsideBorders(bool horz, bool floating) const {
    RECT borders = CToolBar::InsideBorders(horz, floating);
    if (!floating) {
        if (horz)
            borders.left = kGripperBorder + kGripperRoom;
        else
            borders.top = kGripperBorder + kGripperRoom;
    }
    return borders;
}

void CToolBarEx::PaintGripper() {
    HDC dc = GetWindowDC(m_hWnd);
    RECT window{};
    GetWindowRect(m_hWnd, &window);
    OffsetRect(&window, -window.left, -window.top);
    // Everything outside the client area is the bar's face.
    RECT client{};
    GetClientRect(m_hWnd, &client);
    MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<POINT*>(&client), 2);
    RECT screen{};
    GetWindowRect(m_hWnd, &screen);
    OffsetRect(&client, -screen.left, -screen.top);
    ExcludeClipRect(dc, client.left, client.top, client.right, client.bottom);
    FillRect(dc, &window, GetSysColorBrush(COLOR_BTNFACE));
    if (!IsFloating()) {
        RECT grip = window;
        InflateRect(&grip, -4, -4);
        bool horz = IsHorz();
        for (int i = 0; i < 2; ++i) {
            RECT edge = grip;
            if (horz) {
                edge.left = grip.left + 3 * i;
                edge.right = edge.left + 3;
            } else {
                edge.top = grip.top + 3 * i;
                edge.bottom = edge.top + 3;
            }
            DrawEdge(dc, &edge, BDR_RAISEDINNER, BF_RECT);
        }
    }
    ReleaseDC(m_hWnd, dc);
}

LRESULT CToolBarEx::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_NCCALCSIZE: {
        auto* rect = reinterpret_cast<RECT*>(lParam);
        RECT borders = InsideBorders(IsHorz(), IsFloating());
        rect->left += borders.left;
        rect->top += borders.top;
        rect->right -= borders.right;
        rect->bottom -= borders.bottom;
        if (rect->right < rect->left)
            rect->right = rect->left;
        if (rect->bottom < rect->top)
            rect->bottom = rect->top;
        return 0;
    }
    case WM_NCPAINT:
        DefWindowProc(msg, wParam, lParam);
        PaintGripper();
        return 0;
    case WM_MOVE: {
        LRESULT result = DefWindowProc(msg, wParam, lParam);
        SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        HWND parent = GetParent(m_hWnd);
        if (IsFloating() && parent && (GetWindowLongA(parent, GWL_EXSTYLE) & WS_EX_TOOLWINDOW)) {
            HMENU menu = GetSystemMenu(parent, FALSE);
            for (UINT command : {SC_MAXIMIZE, SC_MINIMIZE, SC_RESTORE})
                DeleteMenu(menu, command, MF_BYCOMMAND);
        }
        return result;
    }
    case WM_DISPLAYCHANGE:
        ResetSizes();
        return TRUE;
    case WM_SHOWWINDOW: {
        LRESULT result = DefWindowProc(msg, wParam, lParam);
        if (wParam)
            ResetSizes();
        return result;
    }
    default:
        break;
    }
    return CToolBar::WindowProc(msg, wParam, lParam);
}

CTpqnToolBarEx::CTpqnToolBarEx() {
    m_cyTopBorder = 1;
    m_cyBottomBorder = 1;
}

LRESULT CTpqnToolBarEx::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg != WM_PAINT)
        return CToolBarEx::WindowProc(msg, wParam, lParam);
    LRESULT result = CToolBarEx::WindowProc(msg, wParam, lParam);
    HDC dc = GetDC(m_hWnd);
    HFONT font = reinterpret_cast<HFONT>(SendMessage(WM_GETFONT));
    HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    RECT sign = kSignRect;
    DrawTextA(dc, "/", 1, &sign, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    if (old)
        SelectObject(dc, old);
    ReleaseDC(m_hWnd, dc);
    return result;
}
