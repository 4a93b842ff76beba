#include "core/bars/float_resize.h"

#include <cstdlib>

namespace curvio {

FloatResize::FloatResize(SizingEdge edge, BarRect frame, BarSize extra, BarPoint start)
    : m_edge(edge), m_frame(frame), m_extra(extra), m_start(start) {}

bool FloatResize::Has(SizingEdge a, SizingEdge b, SizingEdge c) const {
    return m_edge == a || m_edge == b || m_edge == c;
}

FitRequest FloatResize::Request(BarPoint pointer) const {
    int dx = pointer.x - m_start.x;
    int dy = pointer.y - m_start.y;
    int width = m_frame.Width();
    if (Has(SizingEdge::Left, SizingEdge::TopLeft, SizingEdge::BottomLeft))
        width -= dx;
    else if (Has(SizingEdge::Right, SizingEdge::TopRight, SizingEdge::BottomRight))
        width += dx;
    int height = m_frame.Height();
    if (Has(SizingEdge::Top, SizingEdge::TopLeft, SizingEdge::TopRight))
        height -= dy;
    else if (Has(SizingEdge::Bottom, SizingEdge::BottomLeft, SizingEdge::BottomRight))
        height += dy;
    bool byHeight = m_edge == SizingEdge::Top || m_edge == SizingEdge::Bottom;
    if (m_edge != SizingEdge::Left && m_edge != SizingEdge::Right && !byHeight)
        byHeight = std::abs(dy) > std::abs(dx);
    int length = byHeight ? height - m_extra.cy : width - m_extra.cx;
    return FitRequest{std::max(length, 0), byHeight};
}

BarRect FloatResize::Place(BarSize bar) const {
    BarSize size{bar.cx + m_extra.cx, bar.cy + m_extra.cy};
    int left = Has(SizingEdge::Left, SizingEdge::TopLeft, SizingEdge::BottomLeft)
                   ? m_frame.right - size.cx
                   : m_frame.left;
    int top = Has(SizingEdge::Top, SizingEdge::TopLeft, SizingEdge::TopRight)
                  ? m_frame.bottom - size.cy
                  : m_frame.top;
    return BarRect::At(BarPoint{left, top}, size);
}

} // namespace curvio
