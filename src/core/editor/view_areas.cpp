/*
 * Works out two rectangles by plain coordinate arithmetic and keeps no state between calls. One
 * grows around the points' markers and the value band; the other shifts or shrinks the canvas so
 * that limiting the cursor to it limits the dragged part of the frame.
 */
#include "core/editor/view_areas.h"

#include "core/document/curve_segments.h"

#include <algorithm>

namespace curvio {

PixelRect MarkerArea(const CCurvePointList& points, int bandTop) {
    PixelRect area;
    bool any = false;
    const int count = UsablePointCount(points);
    for (int i = 0; i < count; ++i) {
        const MarkerRect& m = points.m_markers[i].rect;
        const PixelRect r = PixelRect{m.left, m.top, m.right, m.bottom}.Normalized();
        if (r.IsEmpty()) {
            continue;
        }
        area = any ? PixelRect{std::min(area.left, r.left), std::min(area.top, r.top),
                               std::max(area.right, r.right), std::max(area.bottom, r.bottom)}
                   : r;
        any = true;
    }
    // The band is merged in last, so it is covered even when no marker gave a rectangle; left and
    // right then keep their default values.
    area.top = std::min(area.top, bandTop);
    area.bottom = std::max(area.bottom, bandTop + kValueBandRows - 1);
    return area;
}

PixelRect DragConfinement(const PixelRect& canvas, const PixelRect& frame, PixelPoint cursor,
                          int hit) {
    PixelRect c = canvas;
    // Moving the whole frame needs ordered edges, hence the normalised copy. With a canvas from 0
    // to 500, a frame from 100 to 200 and the cursor at 130, the cursor may go from 30 to 430,
    // where the frame touches either side.
    if (hit == 8) {
        const PixelRect f = frame.Normalized();
        c.left += cursor.x - f.left;
        c.top += cursor.y - f.top;
        c.right -= f.right - cursor.x;
        c.bottom -= f.bottom - cursor.y;
        return c;
    }
    // Which edges of the frame (as it stands, possibly inverted) a handle drags.
    const bool left = hit == 0 || hit == 3 || hit == 7;
    const bool right = hit == 1 || hit == 2 || hit == 5;
    const bool top = hit == 0 || hit == 1 || hit == 4;
    const bool bottom = hit == 2 || hit == 3 || hit == 6;
    // The shift makes the edge, not the cursor, stop at the canvas border: a cursor 3 pixels right
    // of its edge gets limits 3 pixels further right. An axis the handle does not drag keeps the
    // canvas limits.
    if (left || right) {
        const int dx = cursor.x - (left ? frame.left : frame.right);
        c.left += dx;
        c.right += dx;
    }
    if (top || bottom) {
        const int dy = cursor.y - (top ? frame.top : frame.bottom);
        c.top += dy;
        c.bottom += dy;
    }
    return c;
}

} // namespace curvio
