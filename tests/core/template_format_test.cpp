#include "core/core_error.h"
#include "core/template_format.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace curvio {
namespace {

TEST(TemplateFormat, FillsConversionsInOrder) {
    EXPECT_EQ(FormatTemplate(" (insert %d %d WHEEL %d)", {120, 15, -8192}),
              " (insert 120 15 WHEEL -8192)");
    EXPECT_EQ(FormatTemplate("%i|%u|%s|%%", {-1, -1, std::string_view("text")}),
              "-1|4294967295|text|%");
    EXPECT_EQ(FormatTemplate("(%% v 128)", {}), "(% v 128)");
    EXPECT_EQ(FormatTemplate("", {}), "");
}

TEST(TemplateFormat, AppendsToExistingText) {
    std::string out = "(do";
    AppendFormatted(out, " %d", {2147483647});
    AppendFormatted(out, " %d", {-2147483647 - 1});
    EXPECT_EQ(out, "(do 2147483647 -2147483648");
}

// Strings of the resource module as a damaged or replaced module may hold them, against the
// arguments the program passes: each either fills in or is refused, never read past.
TEST(TemplateFormat, RejectsTemplatesThatDoNotFitTheirArguments) {
    const std::string_view x = "x";
    const struct {
        const char* tmpl;
        std::vector<TemplateArg> args;
        std::optional<std::string> filled; // nothing: refused
    } cases[] = {
        {"The document '%s' could not be opened.\n%s",
         {x, x},
         "The document 'x' could not be opened.\nx"},
        {"%d%% done", {50}, "50% done"},
        {"%d %d", {1}, std::nullopt},         // too few arguments
        {"%s", {}, std::nullopt},             // none at all
        {"%d", {1, 2}, std::nullopt},         // too many
        {"no conversion", {x}, std::nullopt}, // too many
        {"%s", {1}, std::nullopt},            // text wanted, integer given
        {"%d", {x}, std::nullopt},            // integer wanted, text given
        {"%u", {x}, std::nullopt},            // likewise unsigned
        {"%ld", {1}, std::nullopt},           // conversion not understood
        {"%5d", {1}, std::nullopt},           // nor are widths
        {"%-3s", {x}, std::nullopt},          // or flags
        {"%n", {1}, std::nullopt},            // and nothing is ever written back
        {"100%", {}, std::nullopt},           // lone percent at the end
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tmpl);
        std::optional<std::string> filled;
        try {
            const auto& a = c.args;
            filled = a.empty()       ? FormatTemplate(c.tmpl, {})
                     : a.size() == 1 ? FormatTemplate(c.tmpl, {a[0]})
                                     : FormatTemplate(c.tmpl, {a[0], a[1]});
        } catch (const CoreError& error) {
            // The error names the template, so the failure message says which text is at fault.
            EXPECT_NE(std::string(error.what()).find(c.tmpl), std::string::npos) << error.what();
        }
        EXPECT_EQ(filled, c.filled);
    }
}

} // namespace
} // namespace curvio
