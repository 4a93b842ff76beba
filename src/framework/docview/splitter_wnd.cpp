#include "framework/docview/splitter_wnd.h"

#include "core/editor/frame_rules.h"
#include "framework/docview/view.h"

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

LRESULT CSplitterWnd::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_HSCROLL:
    case WM_VSCROLL:
        // The shared scroll bars belong to the active pane.
        if (m_pActivePane)
            return m_pActivePane->SendMessage(msg, wParam, lParam);
        return 0;
    case WM_ERASEBKGND:
        return 1; // painted in OnPaint
    default:
        return CWnd::WindowProc(msg, wParam, lParam);
    }
}
