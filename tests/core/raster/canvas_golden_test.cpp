// The canvas rendering of small documents against checked-in pictures (see golden.h).
#include "canvas_scenes.h"
#include "golden.h"

#include "core/raster/canvas_render.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace curvio {
namespace {

using namespace test;

struct GoldenScene {
    const char* name;
    std::function<CCurvioDocData()> build;
};

const GoldenScene kScenes[] = {
    {"pitch_preview", PitchPreviewScene},
    // Channel pressure on straight lines: a zero mark at the band bottom for value 0, bars of
    // one row per 7-bit step, the top clamped to 127.
    {"pressure_lines",
     [] {
         CCurvioDocData d = StartScene({EventKind::ChannelPressure}, BandPoint(2, 128));
         Line(d, BandPoint(60, 0));
         Line(d, BandPoint(120, 100));
         return d;
     }},
    // A controller on a Bezier that swings above and below the band.
    {"controller_bezier",
     [] {
         CCurvioDocData d =
             StartScene({EventKind::ControlChange, 0.4, 4, 4, 0.04}, BandPoint(2, 120));
         Bezier(d, BandPoint(30, -20), BandPoint(90, 150), BandPoint(124, 30));
         return d;
     }},
    {"rpn_preview", RpnPreviewScene},
    // 3/8 time: eighth-note beats of 60 units, 24 pixels at zoom 0.4, a measure every 72.
    {"beats_unit8",
     [] {
         return StartScene({EventKind::PitchWheel, 0.4, 3, 8}, BandPoint(0, 128));
     }},
    // 4/64 time: beats of 7 units (7.5 truncated), 7 pixels at zoom 1, a measure every 28.
    {"beats_unit64",
     [] {
         return StartScene({EventKind::PitchWheel, 1.0, 4, 64}, BandPoint(0, 128));
     }},
    // Every marker: the first point filled, Bezier handles filled, segment ends framed, the
    // last point in its own slot, with dotted handle lines. An event kind outside the five
    // shows no preview, so only the markers and the curve are drawn.
    {"markers",
     [] {
         CCurvioDocData d = StartScene({static_cast<EventKind>(5)}, BandPoint(8, 100));
         Bezier(d, BandPoint(24, 20), BandPoint(56, 20), BandPoint(72, 100));
         Line(d, BandPoint(100, 60));
         Line(d, BandPoint(120, 110));
         return d;
     }},
};

TEST(CanvasGolden, EachSceneRendersAsItsGoldenPicture) {
    for (const GoldenScene& scene : kScenes) {
        const CCurvioDocData doc = scene.build();
        PictureBuffer canvas(kSceneWidth, kSceneHeight);
        RenderCanvas(canvas.Get(), doc, kSceneBandTop, canvas.Get().Bounds());
        EXPECT_TRUE(MatchesGolden(canvas.Get(), scene.name));
    }
}

} // namespace
} // namespace curvio
