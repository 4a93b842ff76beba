#include "core/raster/thumbnail_render.h"

#include "core/document/curve_segments.h"
#include "core/raster/beat_grid.h"
#include "core/raster/canvas_marks.h"
#include "core/raster/curve_draw.h"
#include "core/raster/value_preview.h"

#include <cmath>
#include <limits>

namespace curvio {

namespace {

// The value band spans 128 rows between its top and bottom lines at full size.
constexpr int kBandSpan = kValueBandRows - 1;
constexpr int kGuideSpacing = 32;
// From this scale on, preview bars are two pixels wide.
constexpr double kWideBarScale = 0.7;

int Scaled(double v, double scale) {
    const double s = std::trunc(v * scale);
    if (!(s > std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return s < std::numeric_limits<int>::max() ? static_cast<int>(s)
                                               : std::numeric_limits<int>::max();
}

// The copy of the document the thumbnail draws: positions relative to the band top, scaled.
CCurvioDocData ScaledCopy(const CCurvioDocData& doc, double scale, int bandTop) {
    CCurvioDocData copy = doc;
    const int count = UsablePointCount(copy.m_points);
    for (int i = 0; i < count; ++i) {
        ScreenPoint& p = copy.m_points.m_screen[i];
        p = {Scaled(p.x, scale), Scaled(static_cast<double>(p.y) - bandTop, scale)};
        MarkerRect& m = copy.m_points.m_markers[i].rect;
        m = {Scaled(m.left, scale), Scaled(static_cast<double>(m.top) - bandTop, scale),
             Scaled(m.right, scale), Scaled(static_cast<double>(m.bottom) - bandTop, scale)};
    }
    return copy;
}

} // namespace

ThumbnailSize ThumbnailSizeFor(double scale, int canvasWidth) {
    if (!std::isfinite(scale) || scale <= 0 || canvasWidth < 0) {
        return {};
    }
    return {Scaled(canvasWidth, scale), Scaled(kBandSpan, scale)};
}

void RenderThumbnail(Picture& picture, const CCurvioDocData& doc, double scale, int canvasWidth,
                     int bandTop) {
    const PixelRect all = picture.Bounds();
    picture.Fill(all, slot::kBackground);
    if (!std::isfinite(scale) || scale <= 0) {
        return;
    }
    // Guide lines every trunc(32 x scale) rows down to trunc(128 x scale); at least one row
    // apart, so a tiny scale cannot stall the loop.
    const int guideStep = std::max(Scaled(kGuideSpacing, scale), 1);
    for (int y = 0; y <= Scaled(kBandSpan, scale); y += guideStep) {
        picture.Fill({0, y, all.right, y + 1}, slot::kGrid);
    }
    const BeatGrid grid{canvasWidth, doc.m_zoom, doc.m_beatUnit, doc.m_beatsPerMeasure, scale};
    ForEachBeat(grid, 0, all.right, [&](int x, std::int64_t, bool startsMeasure) {
        picture.Fill({x, 0, x + 1, all.bottom}, startsMeasure ? slot::kMeasure : slot::kGrid);
    });

    const CCurvioDocData copy = ScaledCopy(doc, scale, bandTop);
    DrawHandlesAndCurve(picture, all, copy.m_points);

    const int barWidth = scale >= kWideBarScale ? 2 : 1;
    ForEachPreviewSample(copy, [&](const PreviewSample& s) {
        const PreviewMark mark = PreviewMarkFor(copy.m_eventKind, s.value);
        if (mark.shape == PreviewMark::Shape::ZeroMark) {
            DrawZeroMark(picture, all, s.x, Scaled(mark.row, scale));
        } else if (mark.shape == PreviewMark::Shape::Bar) {
            picture.Fill({s.x - 1, Scaled(mark.barTop, scale), s.x - 1 + barWidth,
                          Scaled(mark.barBottom, scale) + 1},
                         slot::kPreviewBar);
        }
    });

    DrawMarkers(picture, all, copy.m_points);
}

} // namespace curvio
