#include "core/core_error.h"
#include "core/midi/template_format.h"

#include <gtest/gtest.h>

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

TEST(TemplateFormat, RejectsTemplatesThatDoNotFitTheirArguments) {
    const std::string_view x = "x";
    EXPECT_THROW(FormatTemplate("%d %d", {1}), CoreError); // too few arguments
    EXPECT_THROW(FormatTemplate("%d", {1, 2}), CoreError); // too many
    EXPECT_THROW(FormatTemplate("%s", {1}), CoreError);    // text wanted, integer given
    EXPECT_THROW(FormatTemplate("%d", {x}), CoreError);    // integer wanted, text given
    EXPECT_THROW(FormatTemplate("%ld", {1}), CoreError);   // conversion not understood
    EXPECT_THROW(FormatTemplate("%5d", {1}), CoreError);   // nor are widths
    EXPECT_THROW(FormatTemplate("100%", {}), CoreError);   // lone percent at the end
}

} // namespace
} // namespace curvio
