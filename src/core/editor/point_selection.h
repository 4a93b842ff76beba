#pragma once
// Selecting several points with a rubber band and moving or stretching them with the selection
// frame. Everything here is in canvas coordinates; the view adds and removes its scroll
// position.
#include "core/document/curve_data.h"
#include "core/raster/picture.h"

#include <vector>

namespace curvio {

// A selected point: its index in the point list and its place inside the selection frame,
// 0..1 from the frame's left and top edges.
struct SelectedPoint {
    int index = 0;
    double relativeX = 0;
    double relativeY = 0;
};

struct PointSelection {
    std::vector<SelectedPoint> points;
    // The bounding box of the selected points: left and top are the smallest x and y, right
    // and bottom the largest, so the extreme points lie on the frame. Empty when fewer than
    // two points are selected.
    PixelRect frame;
};

// The points whose positions lie inside the band (corners in any order; left and top edges
// inclusive, right and bottom exclusive), Bezier handles included, in index order. Positions
// are taken from each point's tick and value. Fewer than two points select nothing.
PointSelection SelectPointsInside(const CCurvioDocData& doc, const PixelRect& band, int bandTop);

// Places the selected points in the frame with corners a (the frame's left and top) and
// b (its right and bottom), which may be inverted: each point gets the tick and value at its
// relative place between the musical positions of a and b, the tick no less than 0. Then the
// geometry of every point is recomputed. Because values grow upwards and a stays the frame's
// top-left, an inverted frame mirrors the selection.
void StretchSelection(CCurvioDocData& doc, const std::vector<SelectedPoint>& selection,
                      PixelPoint a, PixelPoint b, int bandTop);

} // namespace curvio
