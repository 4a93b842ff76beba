#pragma once
// Cubic Bezier curves drawn as the display draws them: the curve is split in halves until each
// piece is flat enough to stand for its chord, and the chords are drawn as one-pixel lines.
// Everything is integer arithmetic, so every build draws the same pixels.
#include "core/raster/line.h"
#include "core/raster/picture.h"

#include <vector>

namespace curvio {

struct BezierControls {
    PixelPoint start;
    PixelPoint control1;
    PixelPoint control2;
    PixelPoint end;
};

// Appends the polyline vertices of the curve after its start: the rounded end of every flat
// piece, without repeats, the last one the curve's end exactly. A piece whose control polygon
// lies wholly outside `cull` (by more than the rounding of a chord) is taken as its chord at
// once: the lines drawn through the vertices set the same pixels inside `cull` as without it.
void FlattenBezier(const BezierControls& curve, const PixelRect& cull,
                   std::vector<PixelPoint>& vertices);

// Draws the curve from its start up to, but not including, its end pixel.
void DrawBezier(Picture& picture, const PixelRect& clip, const BezierControls& curve,
                const Pen& pen);

} // namespace curvio
