#include "cal_reader.h"

#include <gtest/gtest.h>

namespace curvio::cal {
namespace {

TEST(CalTokenizer, SplitsTokensAndSkipsCommentsAndLayout) {
    const auto tokens = Tokenize("(insert -5 \"C:\\a b\\x.mid\"\t; note\r\n -= - -x 4294967295)");
    ASSERT_EQ(tokens.size(), 9u);
    EXPECT_EQ(tokens[0].kind, TokenKind::Open);
    EXPECT_EQ(tokens[1].kind, TokenKind::Symbol);
    EXPECT_EQ(tokens[1].text, "insert");
    EXPECT_EQ(tokens[2].kind, TokenKind::Integer);
    EXPECT_EQ(tokens[2].integer, -5);
    EXPECT_EQ(tokens[3].kind, TokenKind::String);
    EXPECT_EQ(tokens[3].text, "C:\\a b\\x.mid"); // backslashes are ordinary characters
    EXPECT_EQ(tokens[4].text, "-=");
    EXPECT_EQ(tokens[5].text, "-");
    EXPECT_EQ(tokens[6].text, "-x");
    EXPECT_EQ(tokens[7].integer, 4294967295LL);
    EXPECT_EQ(tokens[8].kind, TokenKind::Close);
    EXPECT_EQ(tokens[4].position.line, 2);
    EXPECT_EQ(tokens[4].position.column, 2);
}

struct BadText {
    const char* source;
    int line;
    int column;
    const char* reason;
};

class CalReaderRefuses : public ::testing::TestWithParam<BadText> {};

TEST_P(CalReaderRefuses, WithPositionAndReason) {
    const BadText& c = GetParam();
    try {
        ReadProgram(c.source);
        FAIL() << "accepted " << c.source;
    } catch (const CalError& e) {
        EXPECT_EQ(e.Position().line, c.line) << e.what();
        EXPECT_EQ(e.Position().column, c.column) << e.what();
        EXPECT_NE(e.Reason().find(c.reason), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CalReaderRefuses,
    ::testing::Values(BadText{"(do\n  (insert 0 0 WHEEL 0)\n", 1, 1, "never closed"},
                      BadText{"(do (+ 1 2)))", 1, 13, "without '('"},
                      BadText{"(do (message \"oops))", 1, 14, "unterminated string"},
                      BadText{"(do (+ 1 4294967296))", 1, 10, "integer out of range"},
                      BadText{"(do (+ 1 -2147483649))", 1, 10, "integer out of range"},
                      BadText{"NIL NIL NIL\n (do)", 2, 2, "more than three"},
                      BadText{"; only a comment\n", 1, 1, "no form"},
                      BadText{"(do ())", 1, 5, "empty form"}));

TEST(CalReader, FillsTheThreeSlotsAndTreatsNilAsEmpty) {
    const Program one = ReadProgram("(do (message \"hi\"))");
    EXPECT_NE(one.At(Program::kProlog), nullptr);
    EXPECT_EQ(one.At(Program::kBody), nullptr);
    EXPECT_EQ(one.At(Program::kEpilog), nullptr);

    const Program three = ReadProgram("NIL (do 1) (do 2)");
    EXPECT_EQ(three.At(Program::kProlog), nullptr);
    ASSERT_NE(three.At(Program::kBody), nullptr);
    ASSERT_NE(three.At(Program::kEpilog), nullptr);
    EXPECT_EQ(three.FormText(*three.At(Program::kEpilog)), "(do 2)");
}

TEST(CalReader, RefusesNestingThatWouldExhaustTheStack) {
    const std::string deep = std::string(100000, '(') + std::string(100000, ')');
    EXPECT_THROW(ReadProgram(deep), CalError);
    const std::string fine = std::string(kMaxNesting, '(') + "do" + std::string(kMaxNesting, ')');
    EXPECT_NO_THROW(ReadProgram(fine));
}

TEST(CalReader, FormTextIsOneShortLine) {
    const Program p = ReadProgram("(do\n\t(insert   0\r\n 0 WHEEL 0) (message \"" +
                                  std::string(100, 'x') + "\"))");
    const Node& insert = p.forms[0].items[1];
    EXPECT_EQ(p.FormText(insert), "(insert 0 0 WHEEL 0)");
    const std::string longForm = p.FormText(p.forms[0]);
    EXPECT_EQ(longForm.substr(longForm.size() - 3), "...");
    EXPECT_LE(longForm.size(), 64u);
}

} // namespace
} // namespace curvio::cal
