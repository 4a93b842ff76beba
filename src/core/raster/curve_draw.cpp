/*
 * Draws a point list from its screen positions in two independent steps, strokes and markers,
 * leaving the pixel work to the line, Bezier and marker routines. The strokes take two passes over
 * the same segments, handles before curve.
 */
#include "core/raster/curve_draw.h"

#include "core/document/curve_segments.h"
#include "core/raster/bezier.h"
#include "core/raster/canvas_marks.h"
#include "core/raster/line.h"

namespace curvio {

namespace {

PixelPoint At(const CCurvePointList& points, int i) {
    return {points.m_screen[i].x, points.m_screen[i].y};
}

} // namespace

void DrawHandlesAndCurve(Picture& picture, const PixelRect& clip, const CCurvePointList& points) {
    // The gaps of a dotted pen are painted with the background slot, so a handle drawn after a
    // curve segment would punch holes in it. That is why all handles are finished before the
    // second pass starts.
    const Pen handlePen{slot::kCurve, true, slot::kBackground};
    ForEachCurveSegment(points, [&](const CurveSegment& s) {
        if (s.bezier) {
            DrawLine(picture, clip, At(points, s.first), At(points, s.first + 1), handlePen);
            DrawLine(picture, clip, At(points, s.first + 2), At(points, s.first + 3), handlePen);
        }
    });
    const Pen curvePen{slot::kCurve};
    ForEachCurveSegment(points, [&](const CurveSegment& s) {
        const int j = s.first;
        if (s.bezier) {
            DrawBezier(picture, clip,
                       {At(points, j), At(points, j + 1), At(points, j + 2), At(points, j + 3)},
                       curvePen);
        } else {
            DrawLine(picture, clip, At(points, j), At(points, j + 1), curvePen);
        }
    });
}

void DrawMarkers(Picture& picture, const PixelRect& clip, const CCurvePointList& points) {
    const int count = UsablePointCount(points);
    for (int i = 0; i < count; ++i) {
        const Marker& m = points.m_markers[i];
        // The last argument is true just for the final point of two or more: with three points at
        // i = 2, with a single point not at all.
        DrawPointMarker(picture, clip, {m.rect.left, m.rect.top, m.rect.right, m.rect.bottom},
                        m.kind, i > 0 && i == count - 1);
    }
}

} // namespace curvio
