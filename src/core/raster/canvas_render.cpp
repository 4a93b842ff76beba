#include "core/raster/canvas_render.h"

#include "core/raster/bar_coverage.h"
#include "core/raster/beat_grid.h"
#include "core/raster/canvas_marks.h"
#include "core/raster/curve_draw.h"
#include "core/raster/value_preview.h"

#include <algorithm>

namespace curvio {

namespace {

// The guide lines lie on every 32nd row of the value band, top and bottom rows included.
constexpr int kGuideSpacing = 32;
constexpr int kGuideCount = 5;
// Preview samples this far outside the region can still reach into it with their marks.
constexpr int kPreviewReach = 4;

// One band row of the grid: a guide line (when `guide`) and the beat and measure lines over it.
void DrawGridRow(Picture& canvas, const BeatGrid& grid, int row, bool guide,
                 const PixelRect& clip) {
    const PixelRect rowClip{clip.left, row, clip.right, row + 1};
    if (guide) {
        canvas.Fill(rowClip, slot::kGrid);
    }
    ForEachBeat(grid, clip.left, clip.right - 1, [&](int x, std::int64_t, bool startsMeasure) {
        canvas.Fill({x, row, x + 1, row + 1}, startsMeasure ? slot::kMeasure : slot::kGrid,
                    rowClip);
    });
}

// Beat and measure lines run down the whole value band and the guide lines across it, so the
// band has only two kinds of row: guide rows and the rows between them. The first of each kind
// inside the clip is drawn, the others are copies of it.
void DrawGrid(Picture& canvas, const CCurvioDocData& doc, int bandTop, const PixelRect& clip) {
    const BeatGrid grid{canvas.Width(), doc.m_zoom, doc.m_beatUnit, doc.m_beatsPerMeasure};
    const int top = std::max(clip.top, bandTop);
    const int bottom = std::min(clip.bottom, bandTop + kValueBandRows);
    int guideRow = -1;
    int plainRow = -1;
    for (int row = top; row < bottom; ++row) {
        const int offset = row - bandTop;
        const bool guide = offset % kGuideSpacing == 0 && offset / kGuideSpacing < kGuideCount;
        int& model = guide ? guideRow : plainRow;
        if (model < 0) {
            model = row;
            DrawGridRow(canvas, grid, row, guide, clip);
        } else {
            canvas.CopyColumns(model, row, clip.left, clip.right);
        }
    }
}

// The background, with the rows of the value band filled last: nearly everything drawn after
// it lies in the band, and a fill as large as the whole canvas leaves little of it in the
// processor's caches.
void FillBackground(Picture& canvas, int bandTop, const PixelRect& clip) {
    const PixelRect band{clip.left, std::clamp(bandTop, clip.top, clip.bottom), clip.right,
                         std::clamp(bandTop + kValueBandRows, clip.top, clip.bottom)};
    canvas.Fill({clip.left, clip.top, clip.right, band.top}, slot::kBackground);
    canvas.Fill({clip.left, band.bottom, clip.right, clip.bottom}, slot::kBackground);
    canvas.Fill(band, slot::kBackground);
}

void DrawPreview(Picture& canvas, const CCurvioDocData& doc, int bandTop, const PixelRect& clip) {
    BarCoverage bars(canvas, clip, slot::kPreviewBar);
    ForEachPreviewSample(doc, [&](const PreviewSample& s) {
        if (s.x < clip.left - kPreviewReach || s.x > clip.right + kPreviewReach) {
            return;
        }
        const PreviewMark mark = PreviewMarkFor(doc.m_eventKind, s.value);
        if (mark.shape == PreviewMark::Shape::ZeroMark) {
            // The bars before the mark lie under it.
            bars.Flush();
            DrawZeroMark(canvas, clip, s.x, bandTop + mark.row);
        } else if (mark.shape == PreviewMark::Shape::Bar) {
            bars.Add({s.x - 1, bandTop + mark.barTop, s.x + 1, bandTop + mark.barBottom + 1});
        }
    });
    bars.Flush();
}

} // namespace

void RenderCanvas(Picture& canvas, const CCurvioDocData& doc, int bandTop,
                  const PixelRect& region) {
    const PixelRect clip = region.Normalized().Intersect(canvas.Bounds());
    if (clip.IsEmpty()) {
        return;
    }
    FillBackground(canvas, bandTop, clip);
    DrawGrid(canvas, doc, bandTop, clip);
    DrawHandlesAndCurve(canvas, clip, doc.m_points);
    DrawPreview(canvas, doc, bandTop, clip);
    DrawMarkers(canvas, clip, doc.m_points);
}

} // namespace curvio
