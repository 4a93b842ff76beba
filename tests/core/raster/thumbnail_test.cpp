/*
 * Checks the thumbnail of a document: its size for a scale, whole pictures against stored golden
 * ones, the width of the preview bars, and scales outside the useful range. Thumbnail is the
 * shared route, taking the size from ThumbnailSizeFor and rendering into a buffer of just that
 * size. BarWidths goes through it too and measures the bars from the finished pixels.
 */
#include "canvas_scenes.h"
#include "golden.h"
#include "raster_test_util.h"

#include "core/raster/canvas_marks.h"
#include "core/raster/thumbnail_render.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <string>

namespace curvio {
namespace {

using namespace test;

TEST(ThumbnailSizeFor, ScaledCanvasWidthByScaledBandSpan) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Both sides are cut to whole pixels: at 0.7 the band span of 128 gives 89.6 and so 89, and at
    // 0.1 a width of 1921 gives 192. Zero, negative and NaN scales give an empty size.
    const struct {
        double scale;
        int canvasWidth;
        ThumbnailSize size;
    } cases[] = {{0.4, 960, {384, 51}},  {0.7, 960, {672, 89}}, {0.1, 1921, {192, 12}},
                 {1.0, 960, {960, 128}}, {0, 960, {0, 0}},      {-0.4, 960, {0, 0}},
                 {nan, 960, {0, 0}}};
    for (const auto& c : cases) {
        const ThumbnailSize s = ThumbnailSizeFor(c.scale, c.canvasWidth);
        EXPECT_EQ(s.width, c.size.width) << c.scale;
        EXPECT_EQ(s.height, c.size.height) << c.scale;
    }
}

PictureBuffer Thumbnail(const CCurvioDocData& doc, double scale) {
    const ThumbnailSize size = ThumbnailSizeFor(scale, kSceneWidth);
    PictureBuffer picture(size.width, size.height);
    RenderThumbnail(picture.Get(), doc, scale, kSceneWidth, kSceneBandTop);
    return picture;
}

// At 0.4 the preview bars are one pixel wide, at 0.7 two; the band's bottom guide line and
// the lower half of bottom zero marks fall outside the picture.
TEST(RenderThumbnail, ScenesRenderAsTheirGoldenPictures) {
    const struct {
        const char* name;
        std::function<CCurvioDocData()> build;
        double scale;
    } cases[] = {{"thumb_pitch_40", PitchPreviewScene, 0.4},
                 {"thumb_pitch_70", PitchPreviewScene, 0.7},
                 {"thumb_rpn_40", RpnPreviewScene, 0.4},
                 {"thumb_rpn_70", RpnPreviewScene, 0.7}};
    for (const auto& c : cases) {
        const CCurvioDocData doc = c.build();
        const CCurvioDocData before = doc;
        PictureBuffer picture = Thumbnail(doc, c.scale);
        EXPECT_TRUE(MatchesGolden(picture.Get(), c.name));
        EXPECT_EQ(doc, before) << "the document is drawn from a copy";
    }
}

// The width of every preview bar, measured on a single rising line where the bars stand apart.
std::set<int> BarWidths(double scale) {
    CCurvioDocData doc = StartScene({EventKind::Rpn, 0.4, 4, 4, 0.1}, BandPoint(4, 100));
    Line(doc, BandPoint(127, 20));
    PictureBuffer picture = Thumbnail(doc, scale);
    std::set<int> widths;
    // The bars of this event kind stand on the bottom of the band, so the last row cuts through
    // them whatever their height.
    const int row = picture.Get().Height() - 1;
    int run = 0;
    // The loop runs one column past the picture so that a bar touching the right edge is closed
    // and counted as well. The width test comes first in the condition and keeps Pixel from being
    // asked for that extra column.
    for (int x = 0; x <= picture.Get().Width(); ++x) {
        const bool bar =
            x < picture.Get().Width() && picture.Get().Pixel(x, row) == slot::kPreviewBar;
        if (bar) {
            ++run;
        } else if (run > 0) {
            widths.insert(run);
            run = 0;
        }
    }
    return widths;
}

TEST(RenderThumbnail, PreviewBarsAreOnePixelWideBelowScaleSevenTenthsAndTwoFromIt) {
    // Equality with a set of one width also proves that at least one bar was found. The pair 0.69
    // and 0.7 pins the point where the width changes.
    EXPECT_EQ(BarWidths(0.4), (std::set<int>{1}));
    EXPECT_EQ(BarWidths(0.69), (std::set<int>{1}));
    EXPECT_EQ(BarWidths(0.7), (std::set<int>{2}));
    EXPECT_EQ(BarWidths(1.0), (std::set<int>{2}));
}

TEST(RenderThumbnail, TinyOrNonsenseScalesFinish) {
    const CCurvioDocData doc = PitchPreviewScene();
    for (double scale : {0.01, 1e-9, 0.0, -1.0, std::numeric_limits<double>::infinity()}) {
        // The buffer has a fixed size because zero and negative scales would give an empty one,
        // with no corner pixel to look at.
        PictureBuffer picture(8, 4);
        RenderThumbnail(picture.Get(), doc, scale, kSceneWidth, kSceneBandTop);
        EXPECT_EQ(picture.Get().Pixel(7, 3) == slot::kBackground ||
                      picture.Get().Pixel(7, 3) == slot::kGrid,
                  true)
            << scale;
    }
}

} // namespace
} // namespace curvio
