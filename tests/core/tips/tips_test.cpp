#include "core/tips/tips.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace curvio {
namespace {

TEST(Tips, EachSectionIsATipWithItsTextKeyAndLineBreaks) {
    SectionFile file;
    file.Parse("[First tip]\r\n"
               "Other=ignored\r\n"
               "text=Draw a point.\\nThen drag it.\r\n"
               "Text=the second value of the key is not used\r\n"
               "[No text]\r\n"
               "Something=else\r\n"
               "[Last]\r\n"
               "Text=one\\n\\ntwo\\\r\n");
    EXPECT_EQ(ReadTips(file, "Text"),
              (std::vector<Tip>{{"First tip", "Draw a point.\r\nThen drag it."},
                                {"No text", ""},
                                {"Last", "one\r\n\r\ntwo\\"}}));
    EXPECT_TRUE(ReadTips(SectionFile(), "Text").empty());
}

TEST(Tips, OnlyBackslashNBecomesALineBreak) {
    const struct {
        const char* text;
        const char* expanded;
    } cases[] = {
        {"", ""},
        {"\\n", "\r\n"},
        {"a\\nb", "a\r\nb"},
        {"\\\\n", "\\\r\n"}, // the first backslash stays, the pair after it is a break
        {"\\t\\N\\", "\\t\\N\\"},
        {"C:\\notes", "C:\r\notes"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExpandLineBreaks(c.text), c.expanded) << c.text;
}

TEST(Tips, TheIndexWrapsFromEitherEndAndStaysWithoutTips) {
    const struct {
        int index;
        std::size_t count;
        std::int16_t wrapped;
    } cases[] = {
        {0, 3, 0},
        {2, 3, 2},
        {3, 3, 0},  // next after the last: the first
        {-1, 3, 2}, // previous before the first: the last
        {500, 3, 0},
        {-32768, 3, 2},
        {0, 1, 0},
        {1, 1, 0},
        {-1, 1, 0},
        {7, 0, 7},
        {-5, 0, -5},
        {32768, 0, -32768}, // kept as 16 bits hold it
        {32767, kMaxTips, 0},
        {32766, kMaxTips + 10, 32766},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WrapTipIndex(c.index, c.count), c.wrapped) << c.index << " of " << c.count;
}

TEST(Tips, NoMoreTipsThanTheStoredIndexCanName) {
    std::string text;
    for (std::size_t i = 0; i < kMaxTips + 2; ++i)
        text += "[t]\n";
    SectionFile file;
    file.Parse(text);
    EXPECT_EQ(ReadTips(file, "Text").size(), kMaxTips);
}

// The tips file that is installed beside the program.
TEST(Tips, TheInstalledTipsFileHasTitledTipsThatAllHaveText) {
    std::ifstream in(CURVIO_TIPS_FILE, std::ios::binary);
    ASSERT_TRUE(in) << CURVIO_TIPS_FILE;
    SectionFile file;
    file.Parse(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    const std::vector<Tip> tips = ReadTips(file, "Text");
    EXPECT_GE(tips.size(), 10u);
    EXPECT_LE(tips.size(), 20u);
    for (const Tip& tip : tips) {
        EXPECT_FALSE(tip.title.empty());
        EXPECT_GE(tip.text.size(), 40u) << tip.title;
        EXPECT_EQ(tip.text.find('\\'), std::string::npos) << tip.title;
    }
}

} // namespace
} // namespace curvio
