#include "core/editor/status_text.h"

#include <gtest/gtest.h>

namespace curvio {
namespace {

TEST(StatusText, PositionThenTwoBlanksThenTheValueAsTheKindShowsIt) {
    constexpr int kBandTop = 100;
    const struct {
        EventKind kind;
        ScreenPoint at;
        const char* text;
    } cases[] = {
        // Zoom 0.4 and TPQN 120: 2.5 ticks a pixel; 4/4 time.
        {EventKind::PitchWheel, {0, kBandTop + 64}, "1:01:000  0"},
        {EventKind::PitchWheel, {49, kBandTop}, "1:02:002  8192"},
        {EventKind::PitchWheel, {192, kBandTop + 128}, "2:01:000  -8192"},
        {EventKind::ChannelPressure, {10, kBandTop + 28}, "1:01:025  100"},
        {EventKind::ControlChange, {-40, kBandTop + 130}, "1:01:000  -2"}, // x clamped to 0
        {EventKind::Rpn, {10, kBandTop + 28}, "1:01:025  12800"},
        {EventKind::Nrpn, {10, kBandTop - 3}, "1:01:025  16768"},
        {static_cast<EventKind>(9), {10, kBandTop + 28}, "1:01:025  12800"},
    };
    for (const auto& c : cases) {
        CCurvioDocData doc;
        doc.m_eventKind = c.kind;
        EXPECT_EQ(StatusText(doc, c.at, kBandTop), c.text) << int(c.kind);
    }
}

} // namespace
} // namespace curvio
