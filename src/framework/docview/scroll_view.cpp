#include "framework/docview/scroll_view.h"

#include <algorithm>
#include <cstdlib>

namespace {

LONG& Axis(POINT& p, int bar) {
    return bar == SB_HORZ ? p.x : p.y;
}
LONG Axis(SIZE s, int bar) {
    return bar == SB_HORZ ? s.cx : s.cy;
}

} // namespace

void CScrollView::SetScrollSizes(SIZE total, SIZE page, SIZE line) {
    m_total = {std::max<LONG>(total.cx, 0), std::max<LONG>(total.cy, 0)};
    m_page = {page.cx > 0 ? page.cx : std::max<LONG>(m_total.cx / 10, 1),
              page.cy > 0 ? page.cy : std::max<LONG>(m_total.cy / 10, 1)};
    m_line = {line.cx > 0 ? line.cx : std::max<LONG>(m_page.cx / 10, 1),
              line.cy > 0 ? line.cy : std::max<LONG>(m_page.cy / 10, 1)};
    if (m_hWnd)
        UpdateBars();
}

SIZE CScrollView::ClientSize() const {
    RECT client{};
    if (m_hWnd)
        GetClientRect(m_hWnd, &client);
    return {client.right, client.bottom};
}

POINT CScrollView::MaxPosition() const {
    const SIZE client = ClientSize();
    return {std::max<LONG>(m_total.cx - client.cx, 0), std::max<LONG>(m_total.cy - client.cy, 0)};
}

HWND CScrollView::GetScrollBarOwner(int bar) const {
    HWND parent = GetParent(m_hWnd);
    const LONG_PTR wanted = bar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL;
    if (parent && (GetWindowLongPtrA(parent, GWL_STYLE) & wanted))
        return parent;
    return m_hWnd;
}

bool CScrollView::HasScrollBar(int bar) const {
    const LONG_PTR wanted = bar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL;
    return (GetWindowLongPtrA(GetScrollBarOwner(bar), GWL_STYLE) & wanted) != 0;
}

void CScrollView::UpdateBars() {
    if (m_bInUpdateBars)
        return;
    m_bInUpdateBars = true;
    // Showing or hiding one of the view's own bars changes the client size, so the bars are
    // set twice: the second pass sees the final client area.
    for (int pass = 0; pass < 2; ++pass) {
        const POINT max = MaxPosition();
        m_position = {std::clamp(m_position.x, 0L, max.x), std::clamp(m_position.y, 0L, max.y)};
        const SIZE client = ClientSize();
        for (int bar : {SB_HORZ, SB_VERT}) {
            HWND owner = GetScrollBarOwner(bar);
            SCROLLINFO info{};
            info.cbSize = sizeof info;
            info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
            // A shared bar stays (disabled) when this view needs none, so that the panes keep
            // finding it.
            if (owner != m_hWnd)
                info.fMask |= SIF_DISABLENOSCROLL;
            info.nMin = 0;
            info.nMax = std::max<LONG>(Axis(m_total, bar) - 1, 0);
            info.nPage = static_cast<UINT>(std::max<LONG>(Axis(client, bar), 0));
            info.nPos = Axis(m_position, bar);
            SetScrollInfo(owner, bar, &info, TRUE);
        }
    }
    m_bInUpdateBars = false;
}

void CScrollView::ScrollToPosition(POINT position, bool redraw) {
    const POINT max = MaxPosition();
    position = {std::clamp(position.x, 0L, max.x), std::clamp(position.y, 0L, max.y)};
    const int dx = position.x - m_position.x;
    const int dy = position.y - m_position.y;
    if (dx == 0 && dy == 0)
        return;
    m_position = position;
    if (redraw)
        ScrollWindowEx(m_hWnd, -dx, -dy, nullptr, nullptr, nullptr, nullptr, SW_INVALIDATE);
    for (int bar : {SB_HORZ, SB_VERT}) {
        if ((bar == SB_HORZ ? dx : dy) == 0)
            continue;
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_POS;
        info.nPos = Axis(m_position, bar);
        SetScrollInfo(GetScrollBarOwner(bar), bar, &info, TRUE);
    }
}

bool CScrollView::OnScrollBy(SIZE delta, bool doScroll) {
    const POINT max = MaxPosition();
    const POINT target{std::clamp(m_position.x + delta.cx, 0L, max.x),
                       std::clamp(m_position.y + delta.cy, 0L, max.y)};
    if (target.x == m_position.x && target.y == m_position.y)
        return false;
    if (doScroll)
        ScrollToPosition(target, true);
    return true;
}

bool CScrollView::OnScroll(int bar, UINT code) {
    POINT position = m_position;
    const LONG current = Axis(position, bar);
    POINT max = MaxPosition();
    LONG target = current;
    switch (code) {
    case SB_LINEUP:
        target = current - Axis(m_line, bar);
        break;
    case SB_LINEDOWN:
        target = current + Axis(m_line, bar);
        break;
    case SB_PAGEUP:
        target = current - Axis(m_page, bar);
        break;
    case SB_PAGEDOWN:
        target = current + Axis(m_page, bar);
        break;
    case SB_TOP:
        target = 0;
        break;
    case SB_BOTTOM:
        target = Axis(max, bar);
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_TRACKPOS;
        if (GetScrollInfo(GetScrollBarOwner(bar), bar, &info))
            target = info.nTrackPos;
        break;
    }
    default:
        return false;
    }
    const LONG delta = target - current;
    return OnScrollBy(bar == SB_HORZ ? SIZE{delta, 0} : SIZE{0, delta});
}

void CScrollView::ScrollByWheel(WPARAM wParam, LPARAM) {
    const int rotation = GET_WHEEL_DELTA_WPARAM(wParam);
    UINT lines = 3;
    SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    const int bar = HasScrollBar(SB_VERT) ? SB_VERT : SB_HORZ;
    const LONG page = Axis(m_page, bar);
    LONG distance;
    if (lines == WHEEL_PAGESCROLL) {
        distance = rotation > 0 ? -page : page;
    } else {
        distance = -rotation * static_cast<LONG>(lines) / WHEEL_DELTA * Axis(m_line, bar);
        distance = std::clamp(distance, -page, page);
    }
    if (distance != 0 && OnScrollBy(bar == SB_HORZ ? SIZE{distance, 0} : SIZE{0, distance}))
        UpdateWindow(m_hWnd);
}

void CScrollView::OnSize(UINT type, int cx, int cy) {
    CView::OnSize(type, cx, cy);
    UpdateBars();
}

LRESULT CScrollView::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_HSCROLL:
        OnScroll(SB_HORZ, LOWORD(wParam));
        return 0;
    case WM_VSCROLL:
        OnScroll(SB_VERT, LOWORD(wParam));
        return 0;
    case WM_MOUSEWHEEL: {
        // A parent that shares its bars scrolls its panes by the wheel itself.
        const int bar = HasScrollBar(SB_VERT) ? SB_VERT : SB_HORZ;
        if (GetScrollBarOwner(bar) == m_hWnd) {
            ScrollByWheel(wParam, lParam);
            return 0;
        }
        break;
    }
    default:
        break;
    }
    return CView::WindowProc(msg, wParam, lParam);
}
