/*
 * Checks which events SampleCurve emits for a curve, down to the last bit of its floating-point
 * steps. MakeCurve builds a document from a kind, a step and points of flag, tick and value;
 * Sample walks it and collects the emitted pairs for comparison with a table. Curve values lie on
 * a band from 0 to 16384 whatever the kind, while the expected values are in the units of that
 * kind. The step tables fix ticks and rounding; the later tests cover clamping, skipped samples
 * and refused documents.
 */
#include "core/core_error.h"
#include "core/midi/sample_curve.h"
#include "curve_fixture.h"

#include <gtest/gtest.h>

namespace curvio {
namespace {

using namespace test;

// Keeps the events in the order SampleCurve hands them over, without sorting or merging, so a
// curve that runs back in time gives falling ticks. An exception passes through, which the test of
// refused curves relies on.
Events Sample(const CCurvioDocData& data) {
    Events events;
    SampleCurve(data,
                [&](std::uint32_t tick, std::int32_t value) { events.emplace_back(tick, value); });
    return events;
}

// The accumulated t: with 0.05 it passes 0.39999999999999997, 0.44999999999999996 and
// 0.49999999999999994 and stops at 0.9500000000000003; with 0.1 it ends at 0.9999999999999999;
// with 0.2, 0.25 and 0.5 it reaches 1.0 exactly. On a 10-tick straight segment the truncation
// sees those last bits: t = 0.39999999999999997 truncates to tick 3 (no event, tick 3 is already
// out) and t = 0.7999999999999999 to tick 7. Kept in extended precision the same sums come out as
// 0.4000000000000000222 and 0.8000000000000000444, which reach ticks 4 and 8, and with 0.1 and
// 0.2 the last sum exceeds 1.0, dropping the end point; so these tables fail on a build whose
// arithmetic is not plain double.
TEST(SampleCurve, StepSequencesOnAStraightSegment) {
    // A second sample on the same tick leaves no trace. With step 0.05 the sample at
    // 0.49999999999999994 truncates to tick 4, which already went out with 4500, so tick 5 first
    // appears near t = 0.55 with 5499. The value comes from t and not from the truncated tick:
    // with step 0.25 the time 2.5 becomes tick 2, but the value is 2500.
    const struct {
        double step;
        Events expected;
    } cases[] = {
        {0.05,
         {{0, 0},
          {1, 1000},
          {2, 2000},
          {3, 3000},
          {4, 4500},
          {5, 5499},
          {6, 6000},
          {7, 7000},
          {8, 8000},
          {9, 9000}}},
        {0.1,
         {{0, 0},
          {1, 1000},
          {2, 2000},
          {3, 3000},
          {4, 4000},
          {5, 5000},
          {6, 6000},
          {7, 7000},
          {9, 9000}}},
        {0.2, {{0, 0}, {2, 2000}, {4, 4000}, {6, 6000}, {8, 8000}, {10, 10000}}},
        {0.25, {{0, 0}, {2, 2500}, {5, 5000}, {7, 7500}, {10, 10000}}},
        {0.5, {{0, 0}, {5, 5000}, {10, 10000}}},
        {1.0, {{0, 0}, {10, 10000}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Sample(MakeCurve(EventKind::Rpn, c.step, {{S, 0, 0}, {L, 10, 10000}})),
                  c.expected)
            << "step " << c.step;
    }
}

// The same steps on a Bezier segment whose time runs linearly from 0 to 30 ticks: ticks and
// values are rounded half up, so t = 0.05 (1.5 ticks) gives tick 2 and the last 0.1 sample
// rounds to the end tick.
TEST(SampleCurve, StepSequencesOnABezierSegment) {
    // Control times 0, 10, 20 and 30 make the time 30 * t, and the values follow 16000 * (3 * t *
    // t - 2 * t * t * t): t = 0.1 gives tick 3 and 448. With step 0.05 the sum after
    // 0.9500000000000003 passes 1.0, so the table ends at tick 29 and the end value 16000 is not
    // emitted.
    const struct {
        double step;
        Events expected;
    } cases[] = {
        {0.05,
         {{0, 0},      {2, 116},    {3, 448},    {5, 972},    {6, 1664},   {8, 2500},   {9, 3456},
          {10, 4508},  {12, 5632},  {13, 6804},  {15, 8000},  {16, 9196},  {18, 10368}, {20, 11492},
          {21, 12544}, {23, 13500}, {24, 14336}, {26, 15028}, {27, 15552}, {29, 15884}}},
        {0.1,
         {{0, 0},
          {3, 448},
          {6, 1664},
          {9, 3456},
          {12, 5632},
          {15, 8000},
          {18, 10368},
          {21, 12544},
          {24, 14336},
          {27, 15552},
          {30, 16000}}},
        {0.2, {{0, 0}, {6, 1664}, {12, 5632}, {18, 10368}, {24, 14336}, {30, 16000}}},
        {0.25, {{0, 0}, {8, 2500}, {15, 8000}, {23, 13500}, {30, 16000}}},
        {0.5, {{0, 0}, {15, 8000}, {30, 16000}}},
        {1.0, {{0, 0}, {30, 16000}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Sample(MakeCurve(EventKind::Rpn, c.step,
                                   {{S, 0, 0}, {B, 10, 0}, {B, 20, 16000}, {B, 30, 16000}})),
                  c.expected)
            << "step " << c.step;
    }
}

// Ten steps of 0.1 add up to 0.9999999999999999. The Bezier segment rounds 30 times that to tick
// 30, while the straight one truncates to tick 29 and value 8999. Tick 24 is absent for the same
// reason: 0.7999999999999999 * 30 lies just below 24 and gives tick 23 with 7199.
TEST(SampleCurve, LastStepOfTenthsReachesTheEndTickOnlyOnABezier) {
    EXPECT_EQ(Sample(MakeCurve(EventKind::Rpn, 0.1,
                               {{S, 0, 0}, {B, 10, 3000}, {B, 20, 6000}, {B, 30, 9000}}))
                  .back(),
              (std::pair<std::uint32_t, std::int32_t>{30, 9000}));
    EXPECT_EQ(Sample(MakeCurve(EventKind::Rpn, 0.1, {{S, 0, 0}, {L, 30, 9000}})),
              (Events{{0, 0},
                      {3, 900},
                      {6, 1800},
                      {9, 2700},
                      {12, 3600},
                      {15, 4500},
                      {18, 5400},
                      {21, 6300},
                      {23, 7199},
                      {26, 8099},
                      {29, 8999}}));
}

// Going down, a sum that falls short leaves the time slightly above a whole tick, and truncation
// lands on that tick. At t = 0.7999999999999999 the time just over 2 becomes 2, while the value
// just under 8000 becomes 7999. So this direction reaches its end tick 0 even with step 0.1, but
// with 9999.
TEST(SampleCurve, FallingStraightSegmentTruncatesFromItsStart) {
    EXPECT_EQ(Sample(MakeCurve(EventKind::Rpn, 0.1, {{S, 10, 0}, {L, 0, 10000}})),
              (Events{{10, 0},
                      {9, 1000},
                      {8, 2000},
                      {7, 3000},
                      {6, 4000},
                      {5, 5000},
                      {4, 6000},
                      {3, 7000},
                      {2, 7999},
                      {1, 9000},
                      {0, 9999}}));
}

// The middle sample is (-300 + 16684) / 2 = 8192, the centre of the band: pitch offset 0, 8192 /
// 128 = 64 for the 7-bit kinds, and 8192 unchanged for the two parameter kinds.
TEST(SampleCurve, ClampsAtTheBandEdgesForEachKind) {
    // From 300 below the band bottom to 300 above its top.
    const struct {
        EventKind kind;
        Events expected;
    } cases[] = {
        {EventKind::PitchWheel, {{0, -8192}, {5, 0}, {10, 8191}}},
        {EventKind::ChannelPressure, {{0, 0}, {5, 64}, {10, 127}}},
        {EventKind::ControlChange, {{0, 0}, {5, 64}, {10, 127}}},
        {EventKind::Rpn, {{0, 0}, {5, 8192}, {10, 16383}}},
        {EventKind::Nrpn, {{0, 0}, {5, 8192}, {10, 16383}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Sample(MakeCurve(c.kind, 0.5, {{S, 0, -300}, {L, 10, 16384 + 300}})), c.expected)
            << "kind " << int(c.kind);
    }
}

// Pitch subtracts 8192, channel pressure and control change divide by 128 and drop the remainder,
// and the parameter kinds keep the value. The band has one value more than 14 bits can hold, so
// 16383 and 16384 share the top result, 8191 for pitch.
TEST(SampleCurve, KindValueMapping) {
    const struct {
        EventKind kind;
        std::int64_t value;
        std::int32_t expected;
    } cases[] = {
        {EventKind::PitchWheel, 16384, 8191},
        {EventKind::PitchWheel, 16383, 8191},
        {EventKind::PitchWheel, 8191, -1},
        {EventKind::PitchWheel, 0, -8192},
        {EventKind::PitchWheel, -1, -8192},
        {EventKind::ChannelPressure, 16384, 127},
        {EventKind::ChannelPressure, 127, 0},
        {EventKind::ChannelPressure, 128, 1},
        {EventKind::ControlChange, -255, 0},
        {EventKind::ControlChange, 16383, 127},
        {EventKind::Rpn, 16384, 16383},
        {EventKind::Rpn, -1, 0},
        {EventKind::Nrpn, 5, 5},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KindValue(c.kind, c.value), c.expected)
            << "kind " << int(c.kind) << " value " << c.value;
    }
}

// After the first sample, one goes out only when both its tick and its value differ from those of
// the last emitted event, and a skipped sample does not change that state. In the plateau row (5,
// 0) and (10, 0) are dropped for their value, then (5, 4000) and (0, 8000) pass. A lone first
// point emits nothing, as there is no segment to walk.
TEST(SampleCurve, EmitRule) {
    const struct {
        const char* what;
        CCurvioDocData curve;
        Events expected;
    } cases[] = {
        {"only the first point", MakeCurve(EventKind::Rpn, 0.05, {{S, 0, 5000}}), {}},
        {"unfinished Bezier",
         MakeCurve(EventKind::Rpn, 0.5, {{S, 0, 0}, {B, 10, 0}, {B, 20, 1}}),
         {}},
        {"equal ticks: only the first sample of a tick",
         MakeCurve(EventKind::Rpn, 0.25, {{S, 0, 0}, {L, 1, 10000}}),
         {{0, 0}, {1, 10000}}},
        {"a segment start repeating the previous end gives no second event",
         MakeCurve(EventKind::ChannelPressure, 0.5, {{S, 0, 0}, {L, 10, 1280}, {L, 20, 2560}}),
         {{0, 0}, {5, 5}, {10, 10}, {15, 15}, {20, 20}}},
        {"a plateau gives one event and the curve may go back in time",
         MakeCurve(EventKind::Rpn, 0.5, {{S, 0, 0}, {L, 10, 0}, {L, 0, 8000}}),
         {{0, 0}, {5, 4000}, {0, 8000}}},
        // After the plateau the tick state is still 0, so the return to tick 0 is skipped even
        // though its value differs.
        {"the tick state stays at the plateau's first tick",
         MakeCurve(EventKind::Rpn, 1.0, {{S, 0, 0}, {L, 10, 0}, {L, 0, 8000}}),
         {{0, 0}}},
        {"no segment joins a point without a flag",
         MakeCurve(EventKind::Rpn, 0.5, {{S, 0, 0}, {L, 10, 100}, {0, 20, 200}, {L, 30, 300}}),
         {{0, 0}, {5, 50}, {10, 100}, {20, 200}, {25, 250}, {30, 300}}},
        {"a Bezier segment followed by a straight one",
         MakeCurve(EventKind::ControlChange, 0.25,
                   {{S, 0, 0}, {B, 40, 16384}, {B, 80, 16384}, {B, 120, 0}, {L, 240, 8192}}),
         {{0, 0},
          {30, 72},
          {60, 96},
          {90, 72},
          {120, 0},
          {150, 16},
          {180, 32},
          {210, 48},
          {240, 64}}},
        // The first sample is always emitted, also when its pitch offset is -1.
        {"first pitch offset -1",
         MakeCurve(EventKind::PitchWheel, 0.5, {{S, 0, 8191}, {L, 10, 8191}}),
         {{0, -1}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Sample(c.curve), c.expected) << c.what;
    }
}

// Each document is spoiled in one respect. Kind 5 is one past Nrpn, four documents have one array
// an element shorter than its companions, and a step of zero would leave t at 0 so that the walk
// could not end.
TEST(SampleCurve, RefusesCurvesItCannotWalk) {
    CCurvioDocData badKind = MakeCurve(EventKind::Rpn, 0.5, {{S, 0, 0}, {L, 10, 0}});
    badKind.m_eventKind = static_cast<EventKind>(5);
    CCurvioDocData shortFlags = MakeCurve(EventKind::Rpn, 0.5, {{S, 0, 0}, {L, 10, 0}});
    shortFlags.m_points.m_flags.pop_back();
    CCurvioDocData shortTimes = MakeCurve(EventKind::Rpn, 0.5, {{S, 0, 0}, {L, 10, 0}});
    shortTimes.m_times.pop_back();
    CCurvioDocData shortScreen = MakeCurve(EventKind::Rpn, 0.5, {{S, 0, 0}, {L, 10, 0}});
    shortScreen.m_points.m_screen.pop_back();
    CCurvioDocData shortMarkers = MakeCurve(EventKind::Rpn, 0.5, {{S, 0, 0}, {L, 10, 0}});
    shortMarkers.m_points.m_markers.pop_back();
    CCurvioDocData zeroStep = MakeCurve(EventKind::Rpn, 0.0, {{S, 0, 0}, {L, 10, 0}});
    for (const CCurvioDocData* data :
         {&badKind, &shortFlags, &shortTimes, &shortScreen, &shortMarkers, &zeroStep}) {
        EXPECT_THROW(Sample(*data), CoreError);
    }
}

} // namespace
} // namespace curvio
