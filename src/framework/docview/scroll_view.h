#pragma once
// A view that shows a part of a larger picture in pixel units and scrolls over it. The scroll
// position is the picture point at the client area's top-left corner. The scroll bars the view
// reads and sets are its own, unless its parent window has a bar of that direction: a parent
// such as a splitter shares its bars among its panes and passes their messages on.
#include "framework/docview/view.h"

class CScrollView : public CView {
public:
    // The size of the picture, the distance of a page step and of a line step. A zero page
    // is a tenth of the total, a zero line a tenth of the page (at least one pixel each).
    void SetScrollSizes(SIZE total, SIZE page = {0, 0}, SIZE line = {0, 0});
    SIZE GetTotalSize() const { return m_total; }
    SIZE GetPageSize() const { return m_page; }
    SIZE GetLineSize() const { return m_line; }
    POINT GetScrollPosition() const { return m_position; }
    // Scrolls to the position, kept inside the picture; with `redraw` false the window's
    // contents are not moved (the caller repaints).
    void ScrollToPosition(POINT position, bool redraw = true);

    // Moves the position by `delta` pixels, kept inside the picture. Returns whether the
    // position changed; with `doScroll` false only whether it would.
    virtual bool OnScrollBy(SIZE delta, bool doScroll = true);

    // The window whose scroll bar of this direction (SB_HORZ or SB_VERT) the view uses.
    virtual HWND GetScrollBarOwner(int bar) const;
    // Whether that window has a scroll bar of this direction.
    bool HasScrollBar(int bar) const;

    // Scrolls by a WM_MOUSEWHEEL rotation: vertically when there is a vertical bar, else
    // horizontally; by the system's wheel lines (in line steps, at most a page) or by a page
    // when the system scrolls whole screens; the window is updated at once.
    void ScrollByWheel(WPARAM wParam, LPARAM lParam);

protected:
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnSize(UINT type, int cx, int cy) override;
    // A scroll bar code for one direction; returns whether the view scrolled.
    virtual bool OnScroll(int bar, UINT code);

private:
    SIZE ClientSize() const;
    // The largest position of each axis for the current client size.
    POINT MaxPosition() const;
    // Sets the bars' ranges, pages and positions from the sizes and the position.
    void UpdateBars();

    SIZE m_total{};
    SIZE m_page{};
    SIZE m_line{};
    POINT m_position{};
    bool m_bInUpdateBars = false;
};
