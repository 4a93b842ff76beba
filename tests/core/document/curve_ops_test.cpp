/*
 * Checks the curve operations that work on plain document data, without a window. Points are kept
 * twice, as canvas positions with markers and flags and as musical times, and the tests make sure
 * that these parallel arrays grow, shrink and change together. Edits go from canvas to music
 * through PixelToMusic, while RebuildGeometry goes the other way and takes the times as the
 * source. The last tests cover the texts and numbers shown for a value and a tick.
 */
#include "core/document/curve_ops.h"

#include <gtest/gtest.h>

namespace curvio {
namespace {

constexpr int kBandTop = 136; // canvas height 400
// The band spans 128 steps of 128 value units, so its top row stands for 16384 and the row 128
// pixels lower for 0.
constexpr int kBottomRow = kBandTop + 128;

CCurvioDocData NewDoc() {
    CCurvioDocData d;
    AddFirstPoint(d, kBandTop);
    return d;
}

TEST(CurveMapping, CanvasToMusicFollowsTheIntegerThenDoubleFormula) {
    struct Case {
        std::uint16_t tpqn;
        double zoom;
        ScreenPoint p;
        PointTime expected;
    };
    // The tick is TPQN * x / 120 in integers, then divided by the zoom and truncated. The value is
    // (band top - y + 128) * 128 and is not limited to the band, so rows outside it give values
    // above 16384 or below 0.
    const Case cases[] = {
        {120, 0.4, {0, kBottomRow}, {0, 0}},        // bottom row of the band
        {120, 0.4, {0, kBandTop}, {0, 16384}},      // top row
        {120, 0.4, {0, kBandTop - 1}, {0, 16512}},  // above the band
        {120, 0.4, {0, kBottomRow + 1}, {0, -128}}, // below the band
        {120, 0.4, {-50, kBandTop}, {0, 16384}},    // negative x counts as 0
        {120, 0.4, {96, kBandTop}, {240, 16384}},   // 96 / 0.4
        {96, 0.5, {250, kBandTop}, {400, 16384}},   // 96*250/120 = 200 (integer) / 0.5
        {96, 0.5, {251, kBandTop}, {400, 16384}},   // 96*251/120 = 200.8 truncated first
        {480, 0.3, {1, kBandTop}, {13, 16384}},     // 4 / 0.3 = 13.33
        {120, 1.0, {2000000000, kBandTop}, {2000000000, 16384}}, // no overflow in TPQN * x
    };
    for (const Case& c : cases) {
        CCurvioDocData d;
        d.m_tpqn = c.tpqn;
        d.m_zoom = c.zoom;
        EXPECT_EQ(PixelToMusic(d, c.p, kBandTop), c.expected) << c.p.x << "," << c.p.y;
    }
}

TEST(CurveMapping, MusicToCanvasTruncatesAndTakesTheTickUnsigned) {
    struct Case {
        std::uint16_t tpqn;
        double zoom;
        PointTime t;
        ScreenPoint expected;
    };
    // The x is tick * zoom * 120 / TPQN, cut to an integer: 401 at zoom 0.5 and TPQN 96 gives 250.
    // The y is the bottom row minus value / 128, so -200 gives -1 and lands one row below the
    // band. Ticks with the top bit set must stay positive, and an x too large for the integer
    // stops at its maximum.
    const Case cases[] = {
        {120, 0.4, {0, 0}, {0, kBottomRow}},
        {120, 0.4, {0, 16384}, {0, kBandTop}},
        {120, 0.4, {240, 16383}, {96, kBandTop + 1}},           // 16383 / 128 = 127
        {120, 0.4, {0, -200}, {0, kBottomRow + 1}},             // -200 / 128 truncates toward zero
        {96, 0.5, {401, 0}, {250, kBottomRow}},                 // 401*0.5*120/96 = 250.625
        {120, 1.0, {0xFFFFFFFFu, 0}, {2147483647, kBottomRow}}, // unsigned tick, saturated x
        {120, 0.1, {0x80000000u, 0}, {214748364, kBottomRow}},
    };
    for (const Case& c : cases) {
        CCurvioDocData d;
        d.m_tpqn = c.tpqn;
        d.m_zoom = c.zoom;
        EXPECT_EQ(MusicToPixel(d, c.t, kBandTop), c.expected) << c.t.tick << "," << c.t.value;
    }
}

TEST(CurveMapping, DamagedTimeBaseOrZoomGiveBoundedResults) {
    CCurvioDocData d;
    d.m_tpqn = 0;
    // Dividing by a zero TPQN gives infinity, which must be limited before it is cast, because
    // casting an out-of-range double to an integer is undefined in C++.
    EXPECT_EQ(MusicToPixel(d, {100, 0}, kBandTop).x, 2147483647);
    EXPECT_EQ(MusicToPixel(d, {0, 0}, kBandTop).x, 0); // 0 / 0 is not a number
    d.m_tpqn = 120;
    d.m_zoom = 0.0;
    EXPECT_EQ(PixelToMusic(d, {10, 0}, kBandTop).tick, 0xFFFFFFFFu);
    d.m_zoom = -1.0;
    // A negative zoom makes the quotient -10, which is limited to 0 instead of wrapping to a huge
    // unsigned tick.
    EXPECT_EQ(PixelToMusic(d, {10, 0}, kBandTop).tick, 0u);
}

TEST(CurveEditing, NewCurveHasOneStartPointAndIsNotComplete) {
    const CCurvioDocData d = NewDoc();
    ASSERT_EQ(d.m_points.m_count, 1);
    EXPECT_EQ(d.m_points.m_screen[0], (ScreenPoint{0, kBottomRow}));
    EXPECT_EQ(d.m_points.m_markers[0], (Marker{{-3, kBottomRow - 3, 3, kBottomRow + 3}, MK_START}));
    // The start point carries both flags because it can begin either kind of segment.
    EXPECT_EQ(d.m_points.m_flags[0], PF_LINE | PF_BEZIER);
    EXPECT_EQ(d.m_times[0], (PointTime{0, 0}));
    EXPECT_FALSE(IsCurveComplete(d));
}

TEST(CurveEditing, SegmentsAppendParallelEntries) {
    CCurvioDocData d = NewDoc();
    AddBezierSegment(d, {10, 140}, {20, 150}, {30, 160}, kBandTop);
    AddLinePoint(d, {40, 170}, kBandTop);
    ASSERT_EQ(d.m_points.m_count, 5);
    ASSERT_EQ(d.m_points.m_screen.size(), 5u);
    ASSERT_EQ(d.m_points.m_markers.size(), 5u);
    ASSERT_EQ(d.m_points.m_flags.size(), 5u);
    ASSERT_EQ(d.m_times.size(), 5u);
    // The 6 is PF_LINE | PF_BEZIER on the start point. All three points of a Bezier segment carry
    // PF_BEZIER; only the marker kind tells the two handles from the end point.
    const std::uint8_t flags[] = {6, PF_BEZIER, PF_BEZIER, PF_BEZIER, PF_LINE};
    const std::uint8_t kinds[] = {MK_START, MK_HANDLE, MK_HANDLE, MK_ANCHOR, MK_ANCHOR};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(d.m_points.m_flags[i], flags[i]);
        EXPECT_EQ(d.m_points.m_markers[i].kind, kinds[i]);
        EXPECT_EQ(d.m_times[i], PixelToMusic(d, d.m_points.m_screen[i], kBandTop));
    }
    EXPECT_EQ(d.m_points.m_markers[4].rect, (MarkerRect{37, 167, 43, 173}));
}

TEST(CurveEditing, CompletenessAndRemovalFollowTheLastPoints) {
    // Each case: the flags after the first point, complete?, points left after one removal.
    struct Case {
        std::vector<std::uint8_t> flags;
        bool complete;
        std::int32_t afterRemove;
    };
    // Removal takes one point for a line and three for a Bezier. An unfinished Bezier is left
    // alone, so {PF_BEZIER, PF_BEZIER} keeps its three points, start point included, and the call
    // returns false.
    const Case cases[] = {
        {{}, false, 1},                               // the first point stays
        {{PF_LINE}, true, 1},                         // line
        {{PF_BEZIER}, false, 2},                      // unfinished Bezier: one point
        {{PF_BEZIER, PF_BEZIER}, false, 3},           // unfinished Bezier: two points
        {{PF_BEZIER, PF_BEZIER, PF_BEZIER}, true, 1}, // whole segment goes at once
        {{PF_LINE, PF_BEZIER, PF_BEZIER, PF_BEZIER}, true, 2},
        {{PF_BEZIER, PF_BEZIER, PF_BEZIER, PF_LINE}, true, 4},
        {{PF_LINE, PF_BEZIER, PF_BEZIER}, false, 4},
    };
    for (const Case& c : cases) {
        CCurvioDocData d = NewDoc();
        for (std::size_t i = 0; i < c.flags.size(); ++i) {
            // AppendPoint adds a single point with any flag, which is how the unfinished segments
            // are made; AddBezierSegment would always add three.
            AppendPoint(d, {static_cast<int>(10 * i + 10), 200}, c.flags[i], MK_ANCHOR, kBandTop);
        }
        EXPECT_EQ(IsCurveComplete(d), c.complete) << c.flags.size();
        const std::int32_t before = d.m_points.m_count;
        EXPECT_EQ(RemoveLastSegment(d), c.afterRemove != before);
        EXPECT_EQ(d.m_points.m_count, c.afterRemove);
        EXPECT_EQ(d.m_points.m_screen.size(), static_cast<std::size_t>(c.afterRemove));
        EXPECT_EQ(d.m_points.m_markers.size(), static_cast<std::size_t>(c.afterRemove));
        EXPECT_EQ(d.m_points.m_flags.size(), static_cast<std::size_t>(c.afterRemove));
        EXPECT_EQ(d.m_times.size(), static_cast<std::size_t>(c.afterRemove));
    }
}

TEST(CurveEditing, RemovingRepeatedlyNeverTakesTheFirstPoint) {
    CCurvioDocData d = NewDoc();
    AddLinePoint(d, {50, 200}, kBandTop);
    AddBezierSegment(d, {60, 150}, {70, 150}, {80, 150}, kBandTop);
    // The first call takes the three Bezier points, the second the line, and the third finds just
    // the start point and reports that nothing was removed.
    EXPECT_TRUE(RemoveLastSegment(d));
    EXPECT_TRUE(RemoveLastSegment(d));
    EXPECT_FALSE(RemoveLastSegment(d));
    EXPECT_EQ(d.m_points.m_count, 1);
}

TEST(CurveEditing, MovePointRecomputesPositionAndMarkerButKeepsKind) {
    CCurvioDocData d = NewDoc();
    AddLinePoint(d, {50, 200}, kBandTop);
    // Only the screen position is written here. Until MovePoint runs, the time and the marker of
    // this point still describe the old place.
    d.m_points.m_screen[1] = {100, 100}; // dragged above the band
    MovePoint(d, 1, kBandTop);
    // 100 / 0.4 = 250 ticks, and 164 rows of 128 give 20992: dragging above the band is not cut
    // off at 16384.
    EXPECT_EQ(d.m_times[1], (PointTime{250, (kBandTop - 100 + 128) * 128}));
    EXPECT_GT(d.m_times[1].value, 16384);
    EXPECT_EQ(d.m_points.m_markers[1], (Marker{{97, 97, 103, 103}, MK_ANCHOR}));
}

TEST(CurveEditing, HitTestUsesHalfOpenMarkersAndReturnsTheFirstHit) {
    CCurvioDocData d = NewDoc();
    AddLinePoint(d, {100, 200}, kBandTop);
    AddLinePoint(d, {104, 200}, kBandTop); // overlaps the previous marker
    // The markers reach 3 pixels to each side: 97 to 103 for point 1 and 101 to 107 for point 2.
    // Left and top edges belong to a marker, right and bottom edges do not.
    EXPECT_EQ(HitTestMarker(d, {97, 197}), 1);
    EXPECT_EQ(HitTestMarker(d, {102, 202}), 1); // inside both: the first
    EXPECT_EQ(HitTestMarker(d, {103, 200}), 2); // right edge of point 1 is exclusive
    EXPECT_EQ(HitTestMarker(d, {100, 203}), -1);
    EXPECT_EQ(HitTestMarker(d, {-3, kBottomRow - 3}), 0);
    EXPECT_EQ(HitTestMarker(d, {96, 200}), -1);
}

TEST(CurveEditing, RebuildGeometryFollowsZoomAndBandTop) {
    CCurvioDocData d = NewDoc();
    AddLinePoint(d, {96, 200}, kBandTop); // tick 240
    d.m_zoom = 0.2;
    RebuildGeometry(d, kBandTop + 10);
    // 240 * 0.2 = 48, and 64 rows up from the bottom row, now at 274, is 210.
    EXPECT_EQ(d.m_points.m_screen[1], (ScreenPoint{48, 210}));
    EXPECT_EQ(d.m_points.m_markers[1], (Marker{{45, 207, 51, 213}, MK_ANCHOR}));
    EXPECT_EQ(d.m_points.m_screen[0], (ScreenPoint{0, kBottomRow + 10}));
    EXPECT_EQ(d.m_times[1], (PointTime{240, 64 * 128})); // positions are the source, unchanged
}

TEST(CurveDisplay, ValueShownPerEventKind) {
    struct Case {
        int kind;
        std::int32_t value;
        std::int64_t shown;
    };
    // Kind 0 is shown centred on 8192, kinds 1 and 2 in steps of 128 truncated toward zero, and
    // kinds 3 and 4 unchanged; an unknown kind shows 0. The result is 64-bit because the smallest
    // stored value minus 8192 does not fit in 32 bits.
    const Case cases[] = {
        {0, 0, -8192},
        {0, 16384, 8192},
        {1, 16384, 128},
        {1, 127, 0},
        {2, 8320, 65},
        {2, -200, -1},
        {3, 16383, 16383},
        {4, 77, 77},
        {5, 9000, 0},
        {255, 1, 0},
        {0, INT32_MIN, std::int64_t{INT32_MIN} - 8192},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ValueForDisplay(static_cast<EventKind>(c.kind), c.value), c.shown)
            << c.kind << " " << c.value;
    }
}

TEST(CurveDisplay, PositionIsMeasureBeatTick) {
    struct Case {
        std::uint8_t bpm;
        std::uint8_t unit;
        std::uint16_t tpqn;
        std::uint32_t tick;
        const char* text;
    };
    // A beat is TPQN * 4 / beat unit ticks. Measure and beat are counted from 1 and the tick from
    // 0: at 4/4 and 120, tick 1000 is two measures of 480 plus 40, so "3:01:040". The tick is
    // unsigned, so its largest value still gives a positive measure.
    const Case cases[] = {
        {4, 4, 120, 0, "1:01:000"},
        {4, 4, 120, 119, "1:01:119"},
        {4, 4, 120, 120, "1:02:000"},
        {4, 4, 120, 480, "2:01:000"},
        {4, 4, 120, 1000, "3:01:040"},
        {3, 8, 96, 48, "1:02:000"}, // eighth-note beats of 48 ticks
        {3, 8, 96, 150, "2:01:006"},
        {6, 16, 480, 119, "1:01:119"},
        {7, 2, 120, 240 * 7, "2:01:000"},
        {4, 4, 120, 0xFFFFFFFFu, "8947849:03:015"},
        {0, 4, 120, 5, "1:01:005"}, // damaged time signature: no division by zero
        {4, 32, 4, 7, "4:03:007"},  // beat shorter than a tick
    };
    for (const Case& c : cases) {
        CCurvioDocData d;
        d.m_beatsPerMeasure = c.bpm;
        d.m_beatUnit = c.unit;
        d.m_tpqn = c.tpqn;
        EXPECT_EQ(FormatPosition(d, c.tick), c.text) << c.tick;
    }
}

} // namespace
} // namespace curvio
