#include "core/app/command_line.h"

#include <gtest/gtest.h>

namespace curvio {
namespace {

struct SplitCase {
    const char* line;
    std::vector<std::string> expected;
};

TEST(SplitCommandLineArguments, FollowsTheRuntimeQuotingRules) {
    const SplitCase cases[] = {
        {"curvio.exe", {}},
        {"\"C:\\Program Files\\Curvio\\curvio.exe\"", {}},
        {"\"C:\\Program Files\\curvio.exe\" a.cvd", {"a.cvd"}},
        {"curvio.exe   \t a  b ", {"a", "b"}},
        {"curvio.exe \"C:\\My Songs\\a b.cvd\" /startup", {"C:\\My Songs\\a b.cvd", "/startup"}},
        {"curvio.exe C:\\dir\\", {"C:\\dir\\"}},
        {"curvio.exe a\\\\\"b c\"", {"a\\b c"}},
        {"curvio.exe a\\\"b", {"a\"b"}},
        {"curvio.exe \"a\"\"b\"", {"a\"b"}},
        {"curvio.exe \"\"", {""}},
        {"curvio.exe \"unterminated arg", {"unterminated arg"}},
    };
    for (const SplitCase& c : cases)
        EXPECT_EQ(SplitCommandLineArguments(c.line), c.expected) << c.line;
}

} // namespace
} // namespace curvio
