/*
 * Checks how user tools are stored and read back. A tool is a named value whose name holds a
 * position, a dash and a title, and whose text is the command line. Names are parsed first, the
 * parsed tools are then sorted by position, and names that do not parse are reported separately.
 * The title "-" marks a separator, which carries no command line.
 */
#include "core/menus/user_tools.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace curvio {
namespace {

struct NameCase {
    const char* name;
    // Empty when the name gives no title.
    std::optional<UserToolName> parsed;
};

TEST(UserToolsTest, AValueNameGivesAPositionAndATitle) {
    // The split is at the first dash after the skipped ones, so later dashes belong to the title.
    // The number is read as far as its digits go, is 0 without any, and stops at 2147483647, the
    // largest 32-bit signed value.
    const NameCase cases[] = {
        {"0-Notepad", UserToolName{0, "Notepad"}},
        {"12-My - Tool", UserToolName{12, "My - Tool"}},
        {"3--", UserToolName{3, "-"}},
        // Leading dashes are skipped before the split, so a minus sign there is lost.
        {"--7-Seven", UserToolName{7, "Seven"}},
        {" +4-Four", UserToolName{4, "Four"}},
        // Blanks before a dash: the split comes at that dash, so a number never has a minus.
        {"  -2-Minus", UserToolName{0, "2-Minus"}},
        {"5x-Five", UserToolName{5, "Five"}},
        {"abc-Zero", UserToolName{0, "Zero"}},
        {"99999999999-Big", UserToolName{2147483647, "Big"}},
        {"5-", std::nullopt},
        {"5", std::nullopt},
        {"---", std::nullopt},
        {"", std::nullopt},
    };
    for (const NameCase& c : cases)
        EXPECT_EQ(ParseUserToolName(c.name), c.parsed) << c.name;
}

TEST(UserToolsTest, ToolsAreOrderedByPositionWhateverTheStoredOrder) {
    // Positions sort as numbers: as text, "10" would come before "2". The value "7-" has no title
    // and drops out, while "3--" has the title "-".
    const std::vector<StoredUserTool> stored{
        {"10-Ten", "ten.exe"},    {"2-Two", "\"C:\\Program Files\\two.exe\" /a"},
        {"7-", "skipped.exe"},    {"3--", ""},
        {"0-First", "first.exe"},
    };
    const std::vector<UserTool> tools = OrderUserTools(stored);
    EXPECT_EQ(tools, (std::vector<UserTool>{{"First", "first.exe"},
                                            {"Two", "\"C:\\Program Files\\two.exe\" /a"},
                                            {"-", ""},
                                            {"Ten", "ten.exe"}}));
    EXPECT_FALSE(tools[1].IsSeparator());
    EXPECT_TRUE(tools[2].IsSeparator());
    EXPECT_TRUE(OrderUserTools({}).empty());
    // What the order leaves out is named, so that the program can say so.
    EXPECT_EQ(UntitledUserToolValues(stored), std::vector<std::string>{"7-"});
}

TEST(UserToolsTest, AnEntryIsConfirmableWithATitleAndACommandLineOrAsASeparatorWithout) {
    // A separator with a command line is refused, as is a titled tool without one. The last two
    // cases sit on both sides of the title's length limit.
    const struct {
        UserTool tool;
        bool confirmable;
    } cases[] = {
        {{"Notepad", "notepad.exe"}, true},
        {{"-", ""}, true},
        {{"-", "notepad.exe"}, false},
        {{"Notepad", ""}, false},
        {{"", "notepad.exe"}, false},
        {{"", ""}, false},
        {{std::string(kMaxUserToolTitle, 'x'), "x.exe"}, true},
        {{std::string(kMaxUserToolTitle + 1, 'x'), "x.exe"}, false},
    };
    for (const auto& entry : cases)
        EXPECT_EQ(IsConfirmableUserTool(entry.tool), entry.confirmable)
            << entry.tool.title.size() << " " << entry.tool.commandLine;
}

TEST(UserToolsTest, AStoredNameReadsBackAsItsPositionAndTitle) {
    // Titles with dashes are the risky ones. Position 3 with "-x-" is stored as "3--x-"; the digit
    // comes first, so no leading dash is skipped and the split falls right after the 3.
    for (const auto& [position, title] :
         {std::pair{0, "Notepad"}, std::pair{1, "-"}, std::pair{12, "a-b"}, std::pair{3, "-x-"}}) {
        const std::string name = UserToolValueName(position, title);
        EXPECT_EQ(ParseUserToolName(name), (UserToolName{position, title})) << name;
    }
    EXPECT_EQ(UserToolValueName(7, "Seven"), "7-Seven");
}

} // namespace
} // namespace curvio
