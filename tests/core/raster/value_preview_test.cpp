#include "core/document/curve_ops.h"
#include "core/raster/value_preview.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace curvio {
namespace {

using Shape = PreviewMark::Shape;

TEST(PreviewMarkFor, ZeroMarksAndBarsByEventKind) {
    const struct {
        EventKind kind;
        int value;
        Shape shape;
        int row, barTop, barBottom;
    } cases[] = {
        // Pitch wheel: K = value - 8192; -64..63 is a zero mark on the centre row.
        {EventKind::PitchWheel, 8192 - 64, Shape::ZeroMark, 64, 0, 0},
        {EventKind::PitchWheel, 8192 + 63, Shape::ZeroMark, 64, 0, 0},
        {EventKind::PitchWheel, 8192 - 65, Shape::Bar, 0, 64, 64}, // K/128 truncates to 0
        {EventKind::PitchWheel, 8192 + 64, Shape::Bar, 0, 64, 64},
        {EventKind::PitchWheel, 8192 - 128, Shape::Bar, 0, 64, 65},
        {EventKind::PitchWheel, 8192 + 300, Shape::Bar, 0, 62, 64},
        {EventKind::PitchWheel, 16384, Shape::Bar, 0, 1, 64},  // K clamped to 8191
        {EventKind::PitchWheel, -512, Shape::Bar, 0, 64, 128}, // below the band: K -8192
        {EventKind::PitchWheel, std::numeric_limits<int>::min(), Shape::Bar, 0, 64, 128},
        {EventKind::PitchWheel, std::numeric_limits<int>::max(), Shape::Bar, 0, 1, 64},
        // Pressure and controllers: the 7-bit value, 0 a zero mark on the bottom row.
        {EventKind::ChannelPressure, 0, Shape::ZeroMark, 128, 0, 0},
        {EventKind::ChannelPressure, -3, Shape::ZeroMark, 128, 0, 0},
        {EventKind::ChannelPressure, 1, Shape::Bar, 0, 127, 128},
        {EventKind::ControlChange, 127, Shape::Bar, 0, 1, 128},
        {EventKind::ControlChange, 128, Shape::Bar, 0, 1, 128},
        // RPN and NRPN: 14-bit, 191 or less a zero mark on the bottom row.
        {EventKind::Rpn, 191, Shape::ZeroMark, 128, 0, 0},
        {EventKind::Nrpn, -1024, Shape::ZeroMark, 128, 0, 0},
        {EventKind::Rpn, 192, Shape::Bar, 0, 127, 128},
        {EventKind::Nrpn, 16383, Shape::Bar, 0, 1, 128},
        {EventKind::Rpn, 99999, Shape::Bar, 0, 1, 128},
        // Any other kind shows nothing.
        {static_cast<EventKind>(5), 0, Shape::None, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const PreviewMark m = PreviewMarkFor(c.kind, c.value);
        EXPECT_EQ(m.shape, c.shape) << "kind " << int(c.kind) << " value " << c.value;
        if (c.shape == Shape::ZeroMark) {
            EXPECT_EQ(m.row, c.row) << "kind " << int(c.kind) << " value " << c.value;
        } else if (c.shape == Shape::Bar) {
            EXPECT_EQ(m.barTop, c.barTop) << "kind " << int(c.kind) << " value " << c.value;
            EXPECT_EQ(m.barBottom, c.barBottom) << "kind " << int(c.kind) << " value " << c.value;
        }
    }
}

struct RawPoint {
    int x;
    int value;
    std::uint8_t flag;
};

// A document built straight from screen columns and values, so the samples can be worked out
// by hand.
CCurvioDocData RawCurve(EventKind kind, double step, const std::vector<RawPoint>& points) {
    CCurvioDocData doc;
    doc.m_eventKind = kind;
    doc.m_step = step;
    for (const RawPoint& p : points) {
        AppendPoint(doc, {p.x, 0}, p.flag, MK_ANCHOR, 0);
        doc.m_times.back().value = p.value;
    }
    return doc;
}

std::vector<std::pair<int, int>> Samples(const CCurvioDocData& doc) {
    std::vector<std::pair<int, int>> out;
    ForEachPreviewSample(doc, [&](const PreviewSample& s) { out.emplace_back(s.x, s.value); });
    return out;
}

using Pairs = std::vector<std::pair<int, int>>;

TEST(ForEachPreviewSample, StraightSegmentsTruncateAndCountOnlyNewColumnsWithNewValues) {
    // t = 0, 0.25, 0.5, 0.75, 1: columns 0, 2.5, 5, 7.5, 10 and values 0..1000 truncated.
    EXPECT_EQ(Samples(RawCurve(EventKind::Rpn, 0.25, {{0, 0, 6}, {10, 1000, PF_LINE}})),
              (Pairs{{0, 0}, {2, 250}, {5, 500}, {7, 750}, {10, 1000}}));
    // A plateau counts once, and so does a vertical run (its first sample has the plateau's
    // value, its last the column already counted); the state carries across segments.
    EXPECT_EQ(
        Samples(RawCurve(EventKind::Rpn, 0.5,
                         {{0, 400, 6}, {8, 400, PF_LINE}, {8, 900, PF_LINE}, {12, 100, PF_LINE}})),
        (Pairs{{0, 400}, {8, 650}, {10, 500}, {12, 100}}));
    // Pressure and controllers: the value divided by 128 after truncation.
    EXPECT_EQ(Samples(RawCurve(EventKind::ChannelPressure, 0.5, {{0, 0, 6}, {20, 255, PF_LINE}})),
              (Pairs{{0, 0}, {20, 1}}));
}

TEST(ForEachPreviewSample, BezierSegmentsRoundHalfUp) {
    // Columns 0, 10, 20, 30 and values 0, 0, 255, 255: at t = 0.5 the column is 15 and the
    // value 127.5, which rounds up to 128 (1 after the controller division by 1280).
    const std::vector<RawPoint> curve = {{0, 0, 6}, {10, 0, 4}, {20, 255, 4}, {30, 255, 4}};
    EXPECT_EQ(Samples(RawCurve(EventKind::Rpn, 0.5, curve)), (Pairs{{0, 0}, {15, 128}, {30, 255}}));
    EXPECT_EQ(Samples(RawCurve(EventKind::ControlChange, 0.5, curve)), (Pairs{{0, 0}, {15, 1}}));
}

TEST(ForEachPreviewSample, StepIsAccumulatedAndForcedIntoItsRange) {
    const std::vector<RawPoint> steep = {{0, 0, 6}, {1000, 16000, PF_LINE}};
    // 0.05 added up twenty times passes 1: the end of the segment is not sampled.
    const Pairs twenty = Samples(RawCurve(EventKind::Rpn, 0.05, steep));
    ASSERT_EQ(twenty.size(), 20u);
    EXPECT_EQ(twenty.back(), (std::pair<int, int>{950, 15200}));
    // A step of 0 would never end: it is taken as the smallest step.
    EXPECT_EQ(Samples(RawCurve(EventKind::Rpn, 0, steep)).size(),
              Samples(RawCurve(EventKind::Rpn, kMinStep, steep)).size());
    EXPECT_EQ(Samples(RawCurve(EventKind::Rpn, std::numeric_limits<double>::quiet_NaN(), steep)),
              twenty);
    EXPECT_EQ(Samples(RawCurve(EventKind::Rpn, 7, steep)), (Pairs{{0, 0}, {1000, 16000}}));
}

} // namespace
} // namespace curvio
