#include "core/raster/canvas_render.h"

#include "core/raster/beat_grid.h"
#include "core/raster/canvas_marks.h"
#include "core/raster/curve_draw.h"
#include "core/raster/value_preview.h"

namespace curvio {

namespace {

// The guide lines lie on every 32nd row of the value band, top and bottom rows included.
constexpr int kGuideSpacing = 32;
constexpr int kGuideCount = 5;
// Preview samples this far outside the region can still reach into it with their marks.
constexpr int kPreviewReach = 4;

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

} // namespace

void RenderCanvas(Picture& canvas, const CCurvioDocData& doc, int bandTop,
                  const PixelRect& region) {
    const PixelRect clip = region.Normalized().Intersect(canvas.Bounds());
    if (clip.IsEmpty()) {
        return;
    }
    canvas.Fill(clip, slot::kBackground);
    DrawGrid(canvas, doc, bandTop, clip);
    DrawHandlesAndCurve(canvas, clip, doc.m_points);
    DrawPreview(canvas, doc, bandTop, clip);
    DrawMarkers(canvas, clip, doc.m_points);
}

} // namespace curvio
