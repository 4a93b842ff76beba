#include "canvas_scenes.h"
#include "raster_test_util.h"

#include "core/raster/canvas_marks.h"
#include "core/raster/canvas_render.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace curvio {
namespace {

using namespace test;

CCurvioDocData BusyScene() {
    CCurvioDocData d = StartScene({EventKind::PitchWheel, 0.7, 3, 8, 0.02}, BandPoint(1, 90));
    Bezier(d, BandPoint(15, -10), BandPoint(25, 140), BandPoint(40, 64));
    Line(d, BandPoint(41, 20));
    Line(d, BandPoint(63, 64));
    Bezier(d, BandPoint(80, 0), BandPoint(70, 128), BandPoint(100, 70));
    Line(d, BandPoint(127, 131));
    return d;
}

// An editing step renders only the visible part: it must look exactly like that part of a
// full rendering and leave the rest of the picture alone.
TEST(RenderCanvas, RegionMatchesTheFullRenderingAndNothingElseChanges) {
    const CCurvioDocData doc = BusyScene();
    PictureBuffer full(kSceneWidth, kSceneHeight);
    RenderCanvas(full.Get(), doc, kSceneBandTop, full.Get().Bounds());
    const PixelRect regions[] = {
        {0, 0, kSceneWidth, kSceneHeight},
        {1, 5, 2, 139},
        {37, 3, 62, 70},
        {63, 60, 101, 140},
        {-20, -9, 9, 200},
        {120, 130, 300, 141},
        {90, 40, 70, 20}, // corners the other way round
    };
    for (const PixelRect& region : regions) {
        PictureBuffer part(kSceneWidth, kSceneHeight);
        part.Get().Fill(part.Get().Bounds(), 0xE);
        RenderCanvas(part.Get(), doc, kSceneBandTop, region);
        const PixelRect r = region.Normalized();
        for (int y = 0; y < kSceneHeight; ++y) {
            for (int x = 0; x < kSceneWidth; ++x) {
                const bool inside = x >= r.left && x < r.right && y >= r.top && y < r.bottom;
                ASSERT_EQ(part.Get().Pixel(x, y), inside ? full.Get().Pixel(x, y) : 0xE)
                    << "region " << r.left << "," << r.top << "," << r.right << "," << r.bottom
                    << " pixel " << x << "," << y;
            }
        }
    }
}

// The squares drawn for the points are exactly the areas in which a click hits them: 6 x 6
// pixels from position - 3 to position + 2, so a click on the right or bottom edge misses.
TEST(RenderCanvas, MarkersCoverExactlyTheirHitArea) {
    CCurvioDocData doc = StartScene({static_cast<EventKind>(5)}, BandPoint(10, 50));
    Bezier(doc, BandPoint(30, 20), BandPoint(50, 20), BandPoint(70, 50));
    Line(doc, BandPoint(100, 80));
    PictureBuffer canvas(kSceneWidth, kSceneHeight);
    RenderCanvas(canvas.Get(), doc, kSceneBandTop, canvas.Get().Bounds());
    const int slots[] = {slot::kFirstMarker, slot::kHandleMarker, slot::kHandleMarker,
                         slot::kAnchorFrame, slot::kLastMarker};
    for (int i = 0; i < doc.m_points.m_count; ++i) {
        const ScreenPoint at = doc.m_points.m_screen[i];
        for (int y = at.y - 5; y <= at.y + 5; ++y) {
            for (int x = at.x - 5; x <= at.x + 5; ++x) {
                const bool hit = HitTestMarker(doc, {x, y}) == i;
                const bool edge = x == at.x - 3 || x == at.x + 2 || y == at.y - 3 || y == at.y + 2;
                const bool painted = canvas.Get().Pixel(x, y) == slots[i];
                if (slots[i] == slot::kAnchorFrame) {
                    EXPECT_EQ(painted, hit && edge) << "point " << i << " at " << x << "," << y;
                } else {
                    EXPECT_EQ(painted, hit) << "point " << i << " at " << x << "," << y;
                }
            }
        }
    }
}

// Markers are drawn in index order, so where squares overlap the later point shows, while a
// click there picks the earlier one.
TEST(RenderCanvas, LaterMarkersAreDrawnOverEarlierOnes) {
    CCurvioDocData doc = StartScene({static_cast<EventKind>(5)}, BandPoint(20, 50));
    Bezier(doc, BandPoint(22, 52), BandPoint(60, 20), BandPoint(90, 50));
    PictureBuffer canvas(kSceneWidth, kSceneHeight);
    RenderCanvas(canvas.Get(), doc, kSceneBandTop, canvas.Get().Bounds());
    const ScreenPoint overlap = BandPoint(21, 51);
    EXPECT_EQ(canvas.Get().Pixel(overlap.x, overlap.y), slot::kHandleMarker);
    EXPECT_EQ(HitTestMarker(doc, overlap), 0);
}

// A point that joins nothing (a damaged file can hold one) starts the next segment: the curve
// shows what sampling reads, and no line is pulled from the point before it.
TEST(RenderCanvas, PointWithoutJoinFlagsStartsTheNextSegment) {
    CCurvioDocData doc = StartScene({static_cast<EventKind>(5)}, BandPoint(10, 100));
    AppendPoint(doc, BandPoint(40, 20), 0, MK_ANCHOR, kSceneBandTop);
    Line(doc, BandPoint(80, 20));
    PictureBuffer canvas(kSceneWidth, kSceneHeight);
    RenderCanvas(canvas.Get(), doc, kSceneBandTop, canvas.Get().Bounds());
    const ScreenPoint between01 = BandPoint(25, 60); // on the line from point 0 to point 1
    EXPECT_EQ(canvas.Get().Pixel(between01.x, between01.y), slot::kBackground);
    int curvePixels = 0;
    for (int x = 44; x < 77; ++x) {
        curvePixels += canvas.Get().Pixel(x, kSceneBandTop + 20) == slot::kCurve;
    }
    EXPECT_EQ(curvePixels, 33); // the whole line from point 1 to point 2 between the markers
    const ScreenPoint between02 = BandPoint(45, 60); // on a line from point 0 to point 2
    EXPECT_EQ(canvas.Get().Pixel(between02.x, between02.y), slot::kBackground);
}

// Documents from damaged files: nonsense zoom, time signature, step or arrays that disagree
// with the count must render without fault (ASan/UBSan and the time limit watch) and still
// show the background and the guide lines.
TEST(RenderCanvas, DamagedDocumentsRenderWithoutFault) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const std::function<void(CCurvioDocData&)> damages[] = {
        [&](CCurvioDocData& d) { d.m_zoom = nan; },
        [&](CCurvioDocData& d) { d.m_zoom = inf; },
        [](CCurvioDocData& d) { d.m_zoom = 0; },
        [](CCurvioDocData& d) { d.m_zoom = -0.4; },
        [](CCurvioDocData& d) { d.m_zoom = 1e-300; },
        [](CCurvioDocData& d) { d.m_zoom = 1e300; },
        [](CCurvioDocData& d) { d.m_beatUnit = 0; },
        [](CCurvioDocData& d) { d.m_beatUnit = 255; },
        [](CCurvioDocData& d) { d.m_beatsPerMeasure = 0; },
        [](CCurvioDocData& d) { d.m_step = 0; },
        [&](CCurvioDocData& d) { d.m_step = nan; },
        [](CCurvioDocData& d) { d.m_step = -1; },
        [](CCurvioDocData& d) { d.m_eventKind = static_cast<EventKind>(200); },
        [](CCurvioDocData& d) { d.m_points.m_count = 1000; },
        [](CCurvioDocData& d) { d.m_points.m_count = -5; },
        [](CCurvioDocData& d) { d.m_times.resize(2); },
        [](CCurvioDocData& d) { d.m_points.m_flags.resize(3); },
        [](CCurvioDocData& d) {
            for (ScreenPoint& p : d.m_points.m_screen) {
                p = {p.x % 2 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min(),
                     p.y % 2 ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max()};
            }
            for (PointTime& t : d.m_times) {
                t.value = std::numeric_limits<int>::min();
            }
        },
    };
    for (std::size_t i = 0; i < std::size(damages); ++i) {
        CCurvioDocData doc = BusyScene();
        damages[i](doc);
        PictureBuffer canvas(kSceneWidth, kSceneHeight);
        canvas.Get().Fill(canvas.Get().Bounds(), 0xE);
        RenderCanvas(canvas.Get(), doc, kSceneBandTop, canvas.Get().Bounds());
        EXPECT_TRUE(PixelsOfSlot(canvas.Get(), 0xE).empty()) << "damage " << i;
        EXPECT_EQ(canvas.Get().Pixel(kSceneWidth - 1, kSceneBandTop + 32), slot::kGrid)
            << "damage " << i;
    }
}

} // namespace
} // namespace curvio
