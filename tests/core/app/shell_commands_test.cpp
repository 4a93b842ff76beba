#include "core/app/shell_commands.h"

#include <gtest/gtest.h>

namespace curvio {
namespace {

TEST(ParseShellOpenCommands, TakesOneOrMoreOpenCommands) {
    using Paths = std::vector<std::string>;
    EXPECT_EQ(ParseShellOpenCommands("[open(\"C:\\My Songs\\a.cvd\")]"),
              Paths{"C:\\My Songs\\a.cvd"});
    EXPECT_EQ(ParseShellOpenCommands(" [ OPEN ( \"a.cvd\" ) ]\r\n[open(\"b.cvd\")]"),
              (Paths{"a.cvd", "b.cvd"}));
    EXPECT_EQ(ParseShellOpenCommands(std::string_view("[open(\"a.cvd\")]\0", 16)), Paths{"a.cvd"});
}

TEST(ParseShellOpenCommands, RefusesAnythingElseAsAWhole) {
    for (const char* text : {"", "   ", "[print(\"a.cvd\")]", "[open(\"a.cvd\")][close()]",
                             "[open(a.cvd)]", "[open(\"a.cvd\")", "[open(\"a.cvd)]", "[open(\"\")]",
                             "open(\"a.cvd\")", "[open(\"a.cvd\")] trailing"})
        EXPECT_FALSE(ParseShellOpenCommands(text)) << text;
}

} // namespace
} // namespace curvio
