/*
 * Runs the mouse drags and double clicks that move, size, dock and float a bar. Both drags work
 * alike: the geometry is set up from the starting rectangles, TrackMouse calls back for each
 * pointer move to update the drag frame, and the site is asked to change the bar only after the
 * button is released. Until then the bar itself stays as it was.
 */
#include "framework/bars/bar_drag.h"

#include "core/bars/dock_drag.h"
#include "framework/bars/bar_site.h"
#include "framework/window/tracking_frame.h"

#include <utility>

namespace {
constexpr std::pair<DWORD, curvio::DockSide> kSides[] = {
    {CBRS_ALIGN_TOP, curvio::DockSide::Top},
    {CBRS_ALIGN_BOTTOM, curvio::DockSide::Bottom},
    {CBRS_ALIGN_LEFT, curvio::DockSide::Left},
    {CBRS_ALIGN_RIGHT, curvio::DockSide::Right},
};

curvio::BarPoint ToBar(POINT point) {
    return curvio::BarPoint{point.x, point.y};
}
curvio::BarSize ToBar(SIZE size) {
    return curvio::BarSize{size.cx, size.cy};
}
curvio::BarRect ToBar(const RECT& rect) {
    return curvio::BarRect{rect.left, rect.top, rect.right, rect.bottom};
}
RECT ToRect(const curvio::BarRect& rect) {
    return RECT{rect.left, rect.top, rect.right, rect.bottom};
}

RECT WindowRectOf(HWND wnd) {
    RECT rect{};
    GetWindowRect(wnd, &rect);
    return rect;
}

DWORD AlignOf(curvio::DockSide side) {
    for (auto [align, known] : kSides)
        if (known == side)
            return align;
    return CBRS_ALIGN_TOP;
}
} // namespace

void DragControlBar(CBarSite& site, CControlBar& bar, POINT start) {
    CMiniDockFrame* mini = site.GetMiniFrame(&bar);
    // Both the bar's style and an existing tool window are needed to treat it as floating.
    bool floating = bar.IsFloating() && mini;
    RECT current = WindowRectOf(floating ? mini->m_hWnd : bar.m_hWnd);
    SIZE floatSize{current.right - current.left, current.bottom - current.top};
    // A docked bar has no tool window to measure, so its floating size is worked out from the
    // width it last floated at.
    if (!floating)
        floatSize = CMiniDockFrame::FrameSize(
            bar, bar.MeasureLayout(bar.m_nMRUWidth, LM_HORZ | LM_MRUWIDTH));
    std::vector<curvio::DockArea> areas;
    // Only sides the bar's dock style allows, and whose dock bar has a window, become targets.
    for (auto [align, side] : kSides) {
        CDockBar* dock = site.GetDockBar(align);
        if ((bar.m_dwDockStyle & align) && dock && dock->m_hWnd)
            areas.push_back({side, ToBar(WindowRectOf(dock->m_hWnd))});
    }
    bool vertical = !floating && !bar.IsHorz();
    curvio::DragShapes shapes = curvio::PlaceDragShapes(
        ToBar(start), ToBar(current), vertical, ToBar(bar.MeasureLayout(-1, LM_HORZ | LM_HORZDOCK)),
        ToBar(bar.MeasureLayout(-1, LM_VERTDOCK)), ToBar(floatSize));
    curvio::BarDrag drag(ToBar(start), shapes, std::move(areas), vertical);

    CTrackingFrame& frame = site.DragFrame();
    bool released = TrackMouse(bar.m_hWnd, start, [&](POINT pointer, bool ctrl) {
        drag.Move(ToBar(pointer), ctrl);
        // Nothing is drawn until the drag counts as moved, so a plain click shows no frame. The
        // frame is thick when there is no dock target.
        if (drag.Moved())
            frame.Show(ToRect(drag.Shape()), !drag.Target());
    });
    frame.Hide();
    // A cancelled drag and a click without movement both leave the bar in place.
    if (!released || !drag.Moved())
        return;
    RECT shape = ToRect(drag.Shape());
    // Docking a floating bar destroys its tool window, which may be the window whose message
    // started this drag; nothing of it is touched after this.
    if (auto side = drag.Target())
        site.DockControlBar(&bar, AlignOf(*side), &shape);
    else
        site.FloatControlBar(&bar, POINT{shape.left, shape.top});
}

void ResizeFloatingBar(CBarSite& site, CControlBar& bar, curvio::SizingEdge edge, POINT start) {
    CMiniDockFrame* mini = site.GetMiniFrame(&bar);
    if (!mini || !bar.IsFloating())
        return;
    // The frame size for an empty bar is the room taken by the tool window's borders and caption
    // alone.
    curvio::FloatResize resize(edge, ToBar(WindowRectOf(mini->m_hWnd)),
                               ToBar(CMiniDockFrame::FrameSize(bar, SIZE{0, 0})), ToBar(start));
    // LM_LENGTHY tells the bar that the requested length is a height; without it the length is a
    // width.
    auto modeOf = [](const curvio::FitRequest& request) {
        return LM_HORZ | (request.byHeight ? LM_LENGTHY : 0);
    };
    CTrackingFrame& frame = site.DragFrame();
    POINT last = start;
    bool moved = false;
    bool released = TrackMouse(bar.m_hWnd, start, [&](POINT pointer, bool) {
        last = pointer;
        // Once set, this stays set: dragging away and back to the start still ends in a commit,
        // with the starting point as the last pointer position.
        moved = moved || pointer.x != start.x || pointer.y != start.y;
        if (!moved)
            return;
        curvio::FitRequest request = resize.Request(ToBar(pointer));
        SIZE size = bar.MeasureLayout(request.length, modeOf(request));
        frame.Show(ToRect(resize.Place(ToBar(size))), true);
    });
    frame.Hide();
    if (!released || !moved)
        return;
    // Committing the layout makes the wrap width the bar's floating width from now on.
    curvio::FitRequest request = resize.Request(ToBar(last));
    bar.CalcDynamicLayout(request.length, modeOf(request) | LM_COMMIT);
    // Measured again after the commit, because the buttons wrap in whole steps and the bar may be
    // smaller or larger than the pointer asked for. The window's corner is then taken from the
    // real size.
    SIZE size = bar.MeasureLayout(bar.m_nMRUWidth, LM_HORZ | LM_MRUWIDTH);
    RECT placed = ToRect(resize.Place(ToBar(size)));
    site.FloatControlBar(&bar, POINT{placed.left, placed.top});
}

void ToggleDocking(CBarSite& site, CControlBar& bar) {
    if (bar.IsFloating()) {
        site.DockToLastPlace(&bar);
        return;
    }
    RECT window = WindowRectOf(bar.m_hWnd);
    // A bar that has never floated starts at the screen position of its docked window.
    site.FloatControlBar(&bar, bar.m_ptMRUFloatPos.value_or(POINT{window.left, window.top}));
}
