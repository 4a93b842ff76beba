/*
 * Pins down how the text of a parameter box becomes a number, a range error or nothing.
 * ParseDecimalPrefix reads the digits, GetParameterNumber weighs kind, selected entry and text,
 * and TypedParameterNumber judges the text alone. The last one gives no number where
 * GetParameterNumber would answer 0 for empty text or report a range error.
 */
#include "core/midi/parameter_number.h"

#include <gtest/gtest.h>

namespace curvio {
namespace {

constexpr ParameterRangeError kControllerRange{EventKind::ControlChange, 127};
constexpr ParameterRangeError kRpnRange{EventKind::Rpn, 16383};
constexpr ParameterRangeError kNrpnRange{EventKind::Nrpn, 16383};

// With a colon the halves count as high * 128 + low, so "1:2" is 1 * 128 + 2 = 130, and an empty
// half reads as 0. Each half is limited to 127, which is why "0:128" fails although 128 alone is
// in range.
TEST(ParameterNumber, ReadsTheEditText) {
    const struct {
        std::uint8_t kind;
        const char* text;
        ParameterNumberResult expected;
    } cases[] = {
        {2, "", 0},
        {2, "7", 7},
        {2, "  +64 Pan", 64},
        {2, "127", 127},
        {2, "128", kControllerRange},
        {2, "-1", kControllerRange},
        {2, "0:7", 0}, // no colon form for control change: decimal reading of "0:7"
        {2, "Volume", 0},
        {3, "0:7", 7},
        {3, "1:2", 130},
        {3, "127:127", 16383},
        {3, "128:0", kRpnRange},
        {3, "0:128", kRpnRange},
        {3, "-1:0", kRpnRange},
        {3, ":5", 5},
        {3, "16383", 16383},
        {3, "16384", kRpnRange},
        {4, "2:3:4", 259}, // first colon splits; "3:4" reads as 3
        {4, "16384", kNrpnRange},
        {4, "99999999999999999999", kNrpnRange}, // beyond 32 bits must not wrap into range
        {4, "-4294967296", kNrpnRange},
        {0, "junk", 0}, // pitch wheel and channel pressure ignore the box
        {1, "500", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetParameterNumber(static_cast<EventKind>(c.kind), std::nullopt, c.text),
                  c.expected)
            << "kind " << int(c.kind) << " text '" << c.text << "'";
    }
}

// A selected entry is returned without looking at the text, so "99999" raises no range error. The
// kind still comes first: pitch wheel yields 0 even with entry 10 selected.
TEST(ParameterNumber, SelectedEntryWinsOverText) {
    EXPECT_EQ(GetParameterNumber(EventKind::ControlChange, 10, "99999"), ParameterNumberResult(10));
    EXPECT_EQ(GetParameterNumber(EventKind::Nrpn, 1234, ""), ParameterNumberResult(1234));
    EXPECT_EQ(GetParameterNumber(EventKind::PitchWheel, 10, ""), ParameterNumberResult(0));
}

// Reading stops at the first character that does not fit and saturates at the 32-bit limits. A
// sign must touch its digit, so "- 5" gives 0. The minimum is written as a subtraction because
// 2147483648 does not fit a 32-bit int.
TEST(ParameterNumber, DecimalPrefix) {
    const struct {
        const char* text;
        std::int32_t expected;
    } cases[] = {
        {"", 0},
        {"abc", 0},
        {" \t 12x", 12},
        {"-5", -5},
        {"+", 0},
        {"- 5", 0},
        {"2147483647", 2147483647},
        {"2147483648", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"-2147483649", -2147483647 - 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseDecimalPrefix(c.text), c.expected) << c.text;
    }
}

TEST(ParameterNumber, TypedParameterNumbersFollowTheKind) {
    struct Case {
        EventKind kind;
        const char* text;
        std::optional<std::int32_t> number;
    };
    const Case cases[] = {
        {EventKind::ControlChange, "7", 7},
        {EventKind::ControlChange, " 127", 127},
        {EventKind::ControlChange, "128", std::nullopt},
        {EventKind::ControlChange, "1:2", 1}, // a controller has no colon form
        {EventKind::Rpn, "1:2", 130},
        {EventKind::Nrpn, "16383", 16383},
        {EventKind::Nrpn, "16384", std::nullopt},
        {EventKind::Rpn, "128:0", std::nullopt},
        {EventKind::ControlChange, "", std::nullopt},
        {EventKind::ControlChange, "volume", std::nullopt},
        {EventKind::ControlChange, "-1", std::nullopt},
        {EventKind::PitchWheel, "7", std::nullopt},
        {EventKind::ChannelPressure, "7", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TypedParameterNumber(c.kind, c.text), c.number)
            << static_cast<int>(c.kind) << " '" << c.text << "'";
}

} // namespace
} // namespace curvio
