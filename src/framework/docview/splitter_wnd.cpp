#include "framework/docview/splitter_wnd.h"

#include "core/editor/frame_rules.h"
#include "framework/docview/ctrl_view.h"
#include "framework/docview/view.h"

#include <windowsx.h>

#include <algorithm>

namespace {
const char kSplitterClass[] = "CurvioSplitter";
}

bool CSplitterWnd::CreateStatic(HWND parent, int rows, int columns, DWORD style, UINT id) {
    if (rows < 1 || rows > kMaxRows || columns < 1 || columns > kMaxColumns)
        return false;
    if (!RegisterWindowClass(kSplitterClass, CS_DBLCLKS, nullptr, LoadCursorA(nullptr, IDC_ARROW),
                             nullptr))
        return false;
    m_nRows = rows;
    m_nColumns = columns;
    return CreateEx(0, kSplitterClass, "", style | WS_CHILD | WS_CLIPCHILDREN, 0, 0, 0, 0, parent,
                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)));
}

bool CSplitterWnd::CreateView(int row, int column, CView* view, SIZE size,
                              CCreateContext* context) {
    if (!view || row < 0 || row >= m_nRows || column < 0 || column >= m_nColumns ||
        m_panes[row][column]) {
        delete view;
        return false;
    }
    m_columnWidth[column] = size.cx;
    m_rowHeight[row] = size.cy;
    if (!view->Create(m_hWnd, IdFromRowCol(row, column), context)) {
        delete view; // its window never existed, so nothing else deletes it
        return false;
    }
    m_panes[row][column] = view;
    RecalcLayout();
    return true;
}

CWnd* CSplitterWnd::GetPane(int row, int column) const {
    if (row < 0 || row >= m_nRows || column < 0 || column >= m_nColumns)
        return nullptr;
    return m_panes[row][column];
}

void CSplitterWnd::SetActivePane(int row, int column) {
    if (CWnd* pane = GetPane(row, column)) {
        m_pActivePane = pane;
        SetFocus(pane->m_hWnd);
    }
}

RECT CSplitterWnd::PaneRect(int row, int column) const {
    RECT client{};
    GetClientRect(m_hWnd, &client);
    // A single row or column is laid out as the second of two with an empty first one.
    const bool twoColumns = m_nColumns > 1;
    const bool twoRows = m_nRows > 1;
    const curvio::SplitterMetrics metrics{twoColumns ? m_columnWidth[0] : 0,
                                          twoRows ? m_rowHeight[0] : 0,
                                          twoColumns ? m_cxSplitterGap : 0,
                                          twoRows ? m_cySplitterGap : 0,
                                          m_cxBorder,
                                          m_cyBorder};
    const curvio::PixelRect r = curvio::SplitterPaneRect(
        metrics, client.right, client.bottom, twoRows ? row : 1, twoColumns ? column : 1);
    return {r.left, r.top, r.right, r.bottom};
}

void CSplitterWnd::RecalcLayout() {
    for (int row = 0; row < m_nRows; ++row) {
        for (int column = 0; column < m_nColumns; ++column) {
            if (CWnd* pane = m_panes[row][column]) {
                const RECT r = PaneRect(row, column);
                MoveWindow(pane->m_hWnd, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
            }
        }
    }
    InvalidateRect(m_hWnd, nullptr, TRUE);
}

void CSplitterWnd::OnSize(UINT, int, int) {
    RecalcLayout();
}

void CSplitterWnd::OnPaint() {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(m_hWnd, &paint);
    // The panes clip themselves out (WS_CLIPCHILDREN); what is left are the bars and gaps.
    FillRect(dc, &paint.rcPaint, GetSysColorBrush(COLOR_BTNFACE));
    EndPaint(m_hWnd, &paint);
}

int CSplitterWnd::GetColumnWidth(int column) const {
    const RECT r = PaneRect(0, column);
    return r.right - r.left;
}

int CSplitterWnd::GetRowHeight(int row) const {
    const RECT r = PaneRect(row, 0);
    return r.bottom - r.top;
}

CSplitterWnd::Track CSplitterWnd::HitBar(POINT client) const {
    if (!m_bAllowTracking)
        return Track::None;
    if (m_nColumns > 1) {
        const RECT first = PaneRect(0, 0);
        const RECT second = PaneRect(0, 1);
        if (client.x >= first.right && client.x < second.left)
            return Track::Column;
    }
    if (m_nRows > 1) {
        const RECT first = PaneRect(0, 0);
        const RECT second = PaneRect(1, 0);
        if (client.y >= first.bottom && client.y < second.top)
            return Track::Row;
    }
    return Track::None;
}

void CSplitterWnd::StopTracking(bool accept) {
    if (m_tracking == Track::None)
        return;
    const Track track = m_tracking;
    m_tracking = Track::None;
    if (GetCapture() == m_hWnd)
        ReleaseCapture();
    if (!accept) {
        if (track == Track::Column)
            m_columnWidth[0] = m_trackStartSize;
        else
            m_rowHeight[0] = m_trackStartSize;
        RecalcLayout();
    }
}

bool CSplitterWnd::OnMouse(UINT msg, POINT client) {
    switch (msg) {
    case WM_LBUTTONDOWN: {
        const Track hit = HitBar(client);
        if (hit == Track::None)
            return false;
        m_tracking = hit;
        const RECT first = PaneRect(0, 0);
        m_trackStartSize = hit == Track::Column ? m_columnWidth[0] : m_rowHeight[0];
        m_trackOffset = hit == Track::Column ? first.right - client.x : first.bottom - client.y;
        SetCapture(m_hWnd);
        return true;
    }
    case WM_MOUSEMOVE: {
        if (m_tracking == Track::None)
            return false;
        RECT area{};
        GetClientRect(m_hWnd, &area);
        // The first pane may shrink to nothing, and grow until the second one has no room.
        if (m_tracking == Track::Column) {
            const int limit = std::max(0, static_cast<int>(area.right) - m_cxSplitterGap);
            m_columnWidth[0] = std::clamp(static_cast<int>(client.x) + m_trackOffset, 0, limit);
        } else {
            const int limit = std::max(0, static_cast<int>(area.bottom) - m_cySplitterGap);
            m_rowHeight[0] = std::clamp(static_cast<int>(client.y) + m_trackOffset, 0, limit);
        }
        RecalcLayout();
        UpdateWindow(m_hWnd);
        return true;
    }
    case WM_LBUTTONUP:
        if (m_tracking == Track::None)
            return false;
        StopTracking(true);
        return true;
    default:
        return false;
    }
}

LRESULT CSplitterWnd::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    LRESULT reflected = 0;
    if (ReflectToControl(m_hWnd, msg, wParam, lParam, reflected))
        return reflected;
    switch (msg) {
    case WM_LBUTTONDOWN:
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
        if (OnMouse(msg, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}))
            return 0;
        break;
    case WM_SETCURSOR:
        if (reinterpret_cast<HWND>(wParam) == m_hWnd && LOWORD(lParam) == HTCLIENT) {
            POINT point{};
            GetCursorPos(&point);
            ScreenToClient(m_hWnd, &point);
            const Track hit = IsTracking() ? m_tracking : HitBar(point);
            if (hit != Track::None) {
                SetCursor(LoadCursorA(nullptr, hit == Track::Column ? IDC_SIZEWE : IDC_SIZENS));
                return TRUE;
            }
        }
        break;
    case WM_CANCELMODE:
    case WM_CAPTURECHANGED:
        if (msg == WM_CANCELMODE || reinterpret_cast<HWND>(lParam) != m_hWnd)
            StopTracking(false);
        break;
    case WM_KEYDOWN:
        if (wParam == VK_ESCAPE && IsTracking()) {
            StopTracking(false);
            return 0;
        }
        break;
    case WM_HSCROLL:
    case WM_VSCROLL:
        // The shared scroll bars belong to the active pane.
        if (m_pActivePane)
            return m_pActivePane->SendMessage(msg, wParam, lParam);
        return 0;
    case WM_ERASEBKGND:
        return 1; // painted in OnPaint
    default:
        break;
    }
    return CWnd::WindowProc(msg, wParam, lParam);
}
