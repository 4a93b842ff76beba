#pragma once
// The curve itself as the canvas and thumbnails draw it: the dotted handle lines of every
// Bezier segment first, then the segments with the solid curve pen, then the point markers.
#include "core/document/curve_data.h"
#include "core/raster/picture.h"

namespace curvio {

// Each segment is drawn from its own start point, the way the samples are taken, so a point
// that joins nothing never pulls a line from an earlier point.
void DrawHandlesAndCurve(Picture& picture, const PixelRect& clip, const CCurvePointList& points);

// Every point's marker in index order (where squares overlap, the later point shows).
void DrawMarkers(Picture& picture, const PixelRect& clip, const CCurvePointList& points);

} // namespace curvio
