#include "core/app/shell_launch.h"

#include <gtest/gtest.h>

namespace curvio {
namespace {

TEST(SplitShellCommand, FirstTokenIsTheProgramQuotedOrNot) {
    struct Case {
        const char* text;
        ShellCommand expected;
    };
    const Case cases[] = {
        {"notepad.exe readme.txt", {"notepad.exe", "readme.txt"}},
        {"notepad.exe", {"notepad.exe", ""}},
        {"  \tnotepad.exe  \t a b  ", {"notepad.exe", "a b  "}},
        {"\"C:\\Program Files\\Tool\\tool.exe\" /x \"a b.cvd\"",
         {"C:\\Program Files\\Tool\\tool.exe", "/x \"a b.cvd\""}},
        {"\"C:\\Program Files\\Tool\\tool.exe\"", {"C:\\Program Files\\Tool\\tool.exe", ""}},
        // A quote that is never closed takes the rest as the program.
        {"\"C:\\Program Files\\tool.exe /x", {"C:\\Program Files\\tool.exe /x", ""}},
        // Text right after the closing quote is a parameter.
        {"\"tool.exe\"/x", {"tool.exe", "/x"}},
        {"\"\" /x", {"", "/x"}},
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
