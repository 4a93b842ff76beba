#pragma once
// Sizing a floating bar's tool window from one of its edges or corners. The bar is asked to fit
// a width (side edges) or a height (top and bottom edges; a corner follows the larger of the
// pointer's two movements) and answers with the size its buttons wrap to; the window then
// takes that size, with the edges opposite the dragged ones where they were.
#include "core/bars/bar_geometry.h"

namespace curvio {

enum class SizingEdge { Left, Right, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };

// A bar length to fit: the bar's window width, or with `byHeight` its height.
struct FitRequest {
    int length = 0;
    bool byHeight = false;
    bool operator==(const FitRequest&) const = default;
};

class FloatResize {
public:
    // `frame`: the tool window when the sizing starts at `start`; `extra`: what the window's
    // frame and caption add to the bar's size.
    FloatResize(SizingEdge edge, BarRect frame, BarSize extra, BarPoint start);

    FitRequest Request(BarPoint pointer) const;
    // The tool window around a bar of size `bar`.
    BarRect Place(BarSize bar) const;

private:
    bool Has(SizingEdge a, SizingEdge b, SizingEdge c) const;

    SizingEdge m_edge;
    BarRect m_frame;
    BarSize m_extra;
    BarPoint m_start;
};

} // namespace curvio
