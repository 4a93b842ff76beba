// Strings of the resource module with arguments, as a damaged or replaced module gives them:
// a string that fits is filled in, one that does not is never formatted and is reported as a
// failure instead.
#include "framework/system/resource_format.h"
#include "host/recording_prompt.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

constexpr UINT kStringId = 1000;

struct Case {
    const char* text;
    std::vector<curvio::TemplateArg> args;
    std::optional<std::string> filled; // nothing: the string does not fit
};

const Case kCases[] = {
    {"%s is at %d%% of %d", {std::string_view("Curve1"), 50, -7}, "Curve1 is at 50% of -7"},
    {"Nothing to fill", {}, "Nothing to fill"},
    {"Save changes to %s and %s?", {std::string_view("a.cvd")}, std::nullopt}, // too few
    {"Save changes?", {std::string_view("a.cvd")}, std::nullopt},              // too many
    {"Point %d", {std::string_view("1")}, std::nullopt},                       // text for %d
    {"Point %s", {1}, std::nullopt},                                           // number for %s
    {"%5d pixels", {640}, std::nullopt},                                       // width
    {"%ls", {std::string_view("x")}, std::nullopt},                            // wide text
    {"100%", {}, std::nullopt},                                                // lone percent
};

// Calls `use` with the case's arguments as the initializer list the helpers take.
template <typename Use> auto WithArgs(const Case& c, Use use) {
    const auto& a = c.args;
    switch (a.size()) {
    case 0:
        return use({});
    case 1:
        return use({a[0]});
    case 2:
        return use({a[0], a[1]});
    default:
        return use({a[0], a[1], a[2]});
    }
}

// Each case through the three helpers: the plain text, the message box and the text with a
// fallback of its own (which never interrupts).
TEST(ResourceFormat, AStringThatDoesNotFitItsArgumentsIsShownAsAFailureInstead) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        test::CRecordingPrompt prompt;
        prompt.texts[kStringId] = c.text;
        prompt.answer = IDYES;
        const auto filled = WithArgs(
            c, [&](ResStringArgs args) { return FormatResString(prompt, kStringId, args); });
        const int answer = WithArgs(c, [&](ResStringArgs args) {
            return ShowResMessage(prompt, kStringId, args, MB_YESNOCANCEL | MB_ICONQUESTION, 77);
        });
        const auto quiet = WithArgs(
            c, [&](ResStringArgs args) { return TryFormatResString(prompt, kStringId, args); });
        EXPECT_EQ(filled, c.filled);
        EXPECT_EQ(quiet, c.filled);
        if (c.filled) {
            // Only the message box itself.
            EXPECT_EQ(answer, IDYES);
            ASSERT_EQ(prompt.shown.size(), 1u);
            EXPECT_EQ(prompt.shown[0].text, *c.filled);
            EXPECT_EQ(prompt.shown[0].type, UINT(MB_YESNOCANCEL | MB_ICONQUESTION));
            EXPECT_EQ(prompt.shown[0].helpId, 77u);
            continue;
        }
        // One failure for the text and one in place of the message, which counts as cancelled.
        EXPECT_EQ(answer, IDCANCEL);
        ASSERT_EQ(prompt.shown.size(), 2u);
        for (const test::ShownMessage& shown : prompt.shown) {
            EXPECT_NE(shown.text.find(c.text), std::string::npos) << shown.text;
            EXPECT_EQ(shown.type, UINT(MB_ICONERROR));
            EXPECT_EQ(shown.helpId, 0u);
        }
    }
}

} // namespace
