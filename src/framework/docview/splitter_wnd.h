#pragma once
// A static splitter: a fixed grid of at most two rows and two columns of panes, separated by
// gaps the splitter paints in the button face colour. The first row and column keep the size
// their panes asked for; the last ones take the rest. The splitter's own window scroll bars
// (WS_HSCROLL, WS_VSCROLL) are shared by the panes: their messages go to the active pane,
// which reads and sets them on the splitter window. The bars between panes can be dragged only
// in a splitter that allows it (m_bAllowTracking): the pane sizes follow the pointer, and the
// drag ends with the button's release, or is undone when it is cancelled. The panes' control
// notifications and owner-draw requests are reflected to panes that are control views.
#include "framework/window/wnd.h"

#include <array>

class CView;
struct CCreateContext;

// Control id of a frame's first pane; the splitter's panes count on from it, 16 per row.
constexpr UINT AFX_IDW_PANE_FIRST = 0xE900;

class CSplitterWnd : public CWnd {
public:
    static constexpr int kMaxRows = 2;
    static constexpr int kMaxColumns = 2;

    // Creates the splitter window (no panes yet). False for a grid larger than 2 x 2.
    bool CreateStatic(HWND parent, int rows, int columns, DWORD style, UINT id);
    // Creates `view` as the pane (row, column) with the context's document; the size is the
    // width its column and the height its row should have (the last request of a row or
    // column counts). On failure the view is deleted and false returned.
    bool CreateView(int row, int column, CView* view, SIZE size, CCreateContext* context);

    CWnd* GetPane(int row, int column) const;
    UINT IdFromRowCol(int row, int column) const {
        return AFX_IDW_PANE_FIRST + static_cast<UINT>(row) * 16 + static_cast<UINT>(column);
    }
    int GetRowCount() const { return m_nRows; }
    int GetColumnCount() const { return m_nColumns; }
    void SetActivePane(int row, int column);
    CWnd* GetActivePane() const { return m_pActivePane; }
    // Places the panes in the client area.
    void RecalcLayout();
    // The pane rectangle of (row, column) in the splitter's client coordinates.
    RECT PaneRect(int row, int column) const;
    // The width of the first column, or the height of the first row, as laid out now.
    int GetColumnWidth(int column) const;
    int GetRowHeight(int row) const;
    // Ends a drag of a bar: with `accept` the new size stays, otherwise the old one comes back.
    void StopTracking(bool accept);
    bool IsTracking() const { return m_tracking != Track::None; }

protected:
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnPaint() override;

    // Layout values: the bar drawn between panes, the gap that separates them and the inset of
    // each pane within its cell.
    int m_cxSplitter = 3;
    int m_cySplitter = 3;
    int m_cxSplitterGap = 3;
    int m_cySplitterGap = 3;
    int m_cxBorder = 0;
    int m_cyBorder = 0;
    bool m_bAllowTracking = false;

private:
    enum class Track { None, Column, Row };
    // The bar under a client point, if any.
    Track HitBar(POINT client) const;
    bool OnMouse(UINT msg, POINT client);

    Track m_tracking = Track::None;
    int m_trackStartSize = 0; // the first column's width or first row's height before the drag
    int m_trackOffset = 0;    // from the pointer to the end of the first column or row

    int m_nRows = 0;
    int m_nColumns = 0;
    std::array<int, kMaxColumns> m_columnWidth{};
    std::array<int, kMaxRows> m_rowHeight{};
    std::array<std::array<CWnd*, kMaxColumns>, kMaxRows> m_panes{};
    CWnd* m_pActivePane = nullptr;
};
