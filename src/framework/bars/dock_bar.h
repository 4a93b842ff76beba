#pragma once
// A dock bar: the strip along one edge of a frame that holds docked bars in rows. Bars are
// placed in rows from (-2, -2), each overlapping the one before by 2 pixels. A bar is never
// wrapped into a new row on its own; one that would reach more than 2 pixels beyond the
// available length is shifted back to end 2 pixels beyond it, but never before the end of the
// previous bar in its row.
#include "framework/bars/control_bar.h"

#include <vector>

// Child ids of the four dock bars.
constexpr UINT AFX_IDW_DOCKBAR_TOP = 0xE81B;
constexpr UINT AFX_IDW_DOCKBAR_LEFT = 0xE81C;
constexpr UINT AFX_IDW_DOCKBAR_RIGHT = 0xE81D;
constexpr UINT AFX_IDW_DOCKBAR_BOTTOM = 0xE81E;

class CDockBar : public CControlBar {
public:
    // `side` is one CBRS_ALIGN_* value.
    bool Create(HWND frame, DWORD side, UINT id);

    // Adds a bar; with a rectangle (in this dock bar's client coordinates) the bar goes to the
    // row under the rectangle's middle, in the order of the rectangle's leading edge, and keeps
    // the rectangle as its place (or starts a new row above or below the rows); without one it
    // starts a new last row.
    void DockControlBar(CControlBar* bar, const RECT* where = nullptr);
    void RemoveControlBar(CControlBar* bar);
    bool Contains(const CControlBar* bar) const;

    // Places the bars for the available length (width of a horizontal dock bar, height of a
    // vertical one) and returns the dock bar's size. With `commit` false nothing moves.
    SIZE Layout(int length, bool commit);
    SIZE CalcFixedLayout(bool stretch, bool horz) override;

    // The bars row by row, in order.
    const std::vector<std::vector<CControlBar*>>& Rows() const { return m_rows; }
    // Replaces the rows (used when the docking state is restored).
    void SetRows(std::vector<std::vector<CControlBar*>> rows);

    DWORD Side() const { return m_dwBarStyle & CBRS_ALIGN_ANY; }

protected:
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    std::vector<std::vector<CControlBar*>> m_rows;
    // Top (horizontal) or left (vertical) edge and thickness of each row at the last layout.
    std::vector<std::pair<int, int>> m_rowSpans;
};
