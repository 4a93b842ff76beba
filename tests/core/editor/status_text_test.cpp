/*
 * Checks the text for the mouse position and the tooltip text for a curve point. Both show bar,
 * beat and tick followed by a value scaled for the event kind; the status text works from a screen
 * position, the tooltip from a stored point and a template.
 */
#include "core/document/curve_ops.h"
#include "core/editor/status_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace curvio {
namespace {

TEST(StatusText, PositionThenTwoBlanksThenTheValueAsTheKindShowsIt) {
    constexpr int kBandTop = 100;
    // At x 49 the tick is 122.5, cut to 122, which is beat 2 plus 2 ticks. Pitch wheel values are
    // (64 - y) * 128 for y below the band top, controllers show 128 - y and the parameter kinds
    // 128 times that. Values are not limited to the band: 3 pixels above it gives 131 * 128 =
    // 16768.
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

TEST(PointTooltipText, PositionValueAndIndexInTheTemplate) {
    constexpr int kBandTop = 100;
    CCurvioDocData doc;
    AppendPoint(doc, {0, kBandTop + 128}, PF_FIRST, MK_START, kBandTop);
    AddLinePoint(doc, {49, kBandTop + 28}, kBandTop); // tick 122, value 12800
    // The stored value 12800 shows as 12800 - 8192 = 4608 for the pitch wheel and as 12800 / 128 =
    // 100 for a controller. A template must hold one %s and then two %d, because other conversions
    // would read the wrong arguments; %% is allowed and prints a percent sign.
    const struct {
        EventKind kind;
        int index;
        const char* tmpl;
        std::optional<std::string> text;
    } cases[] = {
        {EventKind::PitchWheel, 1, "%s  %d (#%d)", "1:02:002  4608 (#1)"},
        {EventKind::ControlChange, 1, "%s  %d (#%d)", "1:02:002  100 (#1)"},
        {EventKind::Nrpn, 0, "%s: %d, point %d, 100%%", "1:01:000: 0, point 0, 100%"},
        {static_cast<EventKind>(7), 1, "%s %d %d", "1:02:002 0 1"}, // unknown kind shows 0
        {EventKind::Rpn, 2, "%s %d %d", std::nullopt},              // no such point
        {EventKind::Rpn, 1, "%d %s %d", std::nullopt},              // arguments in another order
        {EventKind::Rpn, 1, "%s %d", std::nullopt},                 // too few conversions
        {EventKind::Rpn, 1, "%s %d %d %s", std::nullopt},           // too many
    };
    for (const auto& c : cases) {
        // The points stay as they were added and only the kind changes, so the value has to be
        // converted when the text is made.
        doc.m_eventKind = c.kind;
        EXPECT_EQ(PointTooltipText(doc, c.index, c.tmpl), c.text) << c.tmpl;
    }
}

} // namespace
} // namespace curvio
