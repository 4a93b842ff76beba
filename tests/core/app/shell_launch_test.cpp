#include "core/app/shell_launch.h"

#include <gtest/gtest.h>

namespace curvio {
namespace {

TEST(SplitShellCommand, TheProgramIsTheFirstRunAboveTheSpaceWithQuotedParts) {
    struct Case {
        const char* text;
        ShellCommand expected;
    };
    const Case cases[] = {
        {"notepad.exe readme.txt", {"notepad.exe", " readme.txt"}},
        {"notepad.exe", {"notepad.exe", ""}},
        // Nothing is trimmed before the parameters.
        {"  \tnotepad.exe  \t a b  ", {"notepad.exe", "  \t a b  "}},
        {"\"C:\\Program Files\\Tool\\tool.exe\" /x \"a b.cvd\"",
         {"C:\\Program Files\\Tool\\tool.exe", " /x \"a b.cvd\""}},
        {"\"C:\\Program Files\\Tool\\tool.exe\"", {"C:\\Program Files\\Tool\\tool.exe", ""}},
        // A quote that is never closed takes the rest as the program.
        {"\"C:\\Program Files\\tool.exe /x", {"C:\\Program Files\\tool.exe /x", ""}},
        // A quoted part is only a part: the program runs on after the closing quote.
        {"\"tool.exe\"/x", {"tool.exe/x", ""}},
        {"C:\\\"Program Files\"\\tool.exe -q", {"C:\\Program Files\\tool.exe", " -q"}},
        // Empty quote pairs and control characters before the program are skipped.
        {"\"\" /x", {"/x", ""}},
        {"\x01\x02tool.exe\x03/y", {"tool.exe", "\x03/y"}},
        // Letters beyond ASCII belong to the program.
        {"\xe9t\xe9.exe x", {"\xe9t\xe9.exe", " x"}},
        {"https://curvio.example/", {"https://curvio.example/", ""}},
        {"", {"", ""}},
        {"   ", {"", ""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitShellCommand(c.text), c.expected) << "[" << c.text << "]";
}

TEST(ExplorerSelectParameters, SelectsTheQuotedPath) {
    EXPECT_EQ(ExplorerSelectParameters("C:\\Program Files\\Curvio\\curvio.exe"),
              "/e, /select, \"C:\\Program Files\\Curvio\\curvio.exe\"");
}

} // namespace
} // namespace curvio
