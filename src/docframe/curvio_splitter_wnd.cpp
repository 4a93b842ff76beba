/*
 * Keeps the splitter's bars and gaps one pixel wide and hands wheel messages to the panes that
 * implement CCurvePane; other messages go to CSplitterWnd.
 */
#include "docframe/curvio_splitter_wnd.h"

#include "document/curve_pane.h"

CCurvioSplitterWnd::CCurvioSplitterWnd() {
    m_cxSplitter = m_cySplitter = 1;
    m_cxSplitterGap = m_cySplitterGap = 1;
}

LRESULT CCurvioSplitterWnd::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg != WM_MOUSEWHEEL)
        return CSplitterWnd::WindowProc(msg, wParam, lParam);
    const int bar = (GetWindowLongA(m_hWnd, GWL_STYLE) & WS_VSCROLL) ? SB_VERT : SB_HORZ;
    for (int row = 0; row < GetRowCount(); ++row) {
        for (int column = 0; column < GetColumnCount(); ++column) {
            auto* pane = dynamic_cast<CCurvePane*>(GetPane(row, column));
            if (!pane)
                continue;
            const int position = GetScrollPos(m_hWnd, bar);
            pane->ScrollByWheel(wParam, lParam);
            // A pane outside the last column may have moved the shared bar, so its old position is
            // put back.
            if (column != GetColumnCount() - 1)
                SetScrollPos(m_hWnd, bar, position, TRUE);
        }
    }
    return TRUE;
}
