#include "core/bars/dock_drag.h"

namespace curvio {

namespace {
BarRect PlaceShape(BarPoint pointer, BarPoint offset, BarSize size) {
    int dx = std::clamp(offset.x, 0, std::max(size.cx - 1, 0));
    int dy = std::clamp(offset.y, 0, std::max(size.cy - 1, 0));
    return BarRect::At(BarPoint{pointer.x - dx, pointer.y - dy}, size);
}

bool Touches(BarRect area, const BarRect& shape) {
    if (area.Width() <= 0)
        area.right = area.left + 1;
    if (area.Height() <= 0)
        area.bottom = area.top + 1;
    return area.Intersects(shape);
}
} // namespace

DragShapes PlaceDragShapes(BarPoint pointer, BarRect current, bool vertical, BarSize horz,
                           BarSize vert, BarSize floating) {
    BarPoint offset{pointer.x - current.left, pointer.y - current.top};
    BarPoint turned{offset.y, offset.x};
    BarPoint alongRow = vertical ? turned : offset;
    BarPoint alongColumn = vertical ? offset : turned;
    return DragShapes{PlaceShape(pointer, alongRow, horz), PlaceShape(pointer, alongColumn, vert),
                      PlaceShape(pointer, alongRow, floating)};
}

std::optional<DockSide> FindDockSide(const std::vector<DockArea>& areas, const DragShapes& shapes,
                                     bool preferVertical) {
    for (bool vertical : {preferVertical, !preferVertical}) {
        const BarRect& shape = vertical ? shapes.vert : shapes.horz;
        for (const DockArea& area : areas)
            if (IsHorizontalSide(area.side) != vertical && Touches(area.rect, shape))
                return area.side;
    }
    return std::nullopt;
}

BarDrag::BarDrag(BarPoint start, DragShapes shapes, std::vector<DockArea> areas, bool vertical)
    : m_start(start), m_startShapes(shapes), m_shapes(shapes), m_areas(std::move(areas)),
      m_vertical(vertical) {}

void BarDrag::Move(BarPoint pointer, bool noDock) {
    m_moved = m_moved || !(pointer == m_start);
    int dx = pointer.x - m_start.x;
    int dy = pointer.y - m_start.y;
    m_shapes = DragShapes{m_startShapes.horz.Offset(dx, dy), m_startShapes.vert.Offset(dx, dy),
                          m_startShapes.floating.Offset(dx, dy)};
    m_target = noDock ? std::nullopt : FindDockSide(m_areas, m_shapes, m_vertical);
    if (m_target)
        m_vertical = !IsHorizontalSide(*m_target);
}

BarRect BarDrag::Shape() const {
    if (!m_target)
        return m_shapes.floating;
    return IsHorizontalSide(*m_target) ? m_shapes.horz : m_shapes.vert;
}

} // namespace curvio
