#include "core/raster/canvas_render.h"

#include "core/document/curve_segments.h"
#include "core/raster/beat_grid.h"
#include "core/raster/bezier.h"
#include "core/raster/canvas_marks.h"
#include "core/raster/line.h"
#include "core/raster/value_preview.h"

namespace curvio {

namespace {

// The guide lines lie on every 32nd row of the value band, top and bottom rows included.
constexpr int kGuideSpacing = 32;
constexpr int kGuideCount = 5;
// Preview samples this far outside the region can still reach into it with their marks.
constexpr int kPreviewReach = 4;

PixelPoint At(const CCurvePointList& points, int i) {
    return {points.m_screen[i].x, points.m_screen[i].y};
}

PixelRect SquareOf(const Marker& marker) {
    return {marker.rect.left, marker.rect.top, marker.rect.right, marker.rect.bottom};
}

void DrawGrid(Picture& canvas, const CCurvioDocData& doc, int bandTop, const PixelRect& clip) {
    for (int k = 0; k < kGuideCount; ++k) {
        const int row = bandTop + k * kGuideSpacing;
        canvas.Fill({clip.left, row, clip.right, row + 1}, slot::kGrid, clip);
    }
    const BeatGrid grid{canvas.Width(), doc.m_zoom, doc.m_beatUnit, doc.m_beatsPerMeasure};
    ForEachBeat(grid, clip.left, clip.right - 1, [&](int x, std::int64_t, bool startsMeasure) {
        canvas.Fill({x, bandTop, x + 1, bandTop + kValueBandRows},
                    startsMeasure ? slot::kMeasure : slot::kGrid, clip);
    });
}

// Each segment is drawn from its own start point, the way the samples are taken; a point that
// joins nothing therefore never pulls a line from an earlier point.
void DrawCurve(Picture& canvas, const CCurvePointList& points, const PixelRect& clip) {
    const Pen handlePen{slot::kCurve, true, slot::kBackground};
    ForEachCurveSegment(points, [&](const CurveSegment& s) {
        if (s.bezier) {
            DrawLine(canvas, clip, At(points, s.first), At(points, s.first + 1), handlePen);
            DrawLine(canvas, clip, At(points, s.first + 2), At(points, s.first + 3), handlePen);
        }
    });
    const Pen curvePen{slot::kCurve};
    ForEachCurveSegment(points, [&](const CurveSegment& s) {
        const int j = s.first;
        if (s.bezier) {
            DrawBezier(canvas, clip,
                       {At(points, j), At(points, j + 1), At(points, j + 2), At(points, j + 3)},
                       curvePen);
        } else {
            DrawLine(canvas, clip, At(points, j), At(points, j + 1), curvePen);
        }
    });
}

void DrawPreview(Picture& canvas, const CCurvioDocData& doc, int bandTop, const PixelRect& clip) {
    ForEachPreviewSample(doc, [&](const PreviewSample& s) {
        if (s.x < clip.left - kPreviewReach || s.x > clip.right + kPreviewReach) {
            return;
        }
        const PreviewMark mark = PreviewMarkFor(doc.m_eventKind, s.value);
        if (mark.shape == PreviewMark::Shape::ZeroMark) {
            DrawZeroMark(canvas, clip, s.x, bandTop + mark.row);
        } else if (mark.shape == PreviewMark::Shape::Bar) {
            canvas.Fill({s.x - 1, bandTop + mark.barTop, s.x + 1, bandTop + mark.barBottom + 1},
                        slot::kPreviewBar, clip);
        }
    });
}

void DrawMarkers(Picture& canvas, const CCurvePointList& points, const PixelRect& clip) {
    const int count = UsablePointCount(points);
    for (int i = 0; i < count; ++i) {
        const Marker& marker = points.m_markers[i];
        DrawPointMarker(canvas, clip, SquareOf(marker), marker.kind, i > 0 && i == count - 1);
    }
}

} // namespace

void RenderCanvas(Picture& canvas, const CCurvioDocData& doc, int bandTop,
                  const PixelRect& region) {
    const PixelRect clip = region.Normalized().Intersect(canvas.Bounds());
    if (clip.IsEmpty()) {
        return;
    }
    canvas.Fill(clip, slot::kBackground);
    DrawGrid(canvas, doc, bandTop, clip);
    DrawCurve(canvas, doc.m_points, clip);
    DrawPreview(canvas, doc, bandTop, clip);
    DrawMarkers(canvas, doc.m_points, clip);
}

} // namespace curvio
