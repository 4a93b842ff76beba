/*
 * Checks an in-memory model of INI-style text: an ordered list of named sections, each holding its
 * lines as plain strings. Parsed builds the model, and the tests then look up, edit, sort and
 * serialize it. Keys are picked out of the lines when they are asked for, so lines without "="
 * stay in the model and are written out again. Names and keys match without regard to case, and
 * the first match wins where there are duplicates.
 */
#include "core/sections/section_file.h"

#include <gtest/gtest.h>

namespace curvio {
namespace {

SectionFile Parsed(std::string_view text) {
    SectionFile file;
    file.Parse(text);
    return file;
}

TEST(SectionFile, ReadsSectionsInOrderAndDropsCommentsBlankLinesAndLinesBeforeTheFirstHeader) {
    // The text mixes CR LF, LF and a lone CR as line ends, and its last line has none. Blanks
    // around a line are dropped, so "  a=1  " is kept as "a=1", and a comment is still recognised
    // after a tab.
    const SectionFile file = Parsed("orphan=1\r\n"
                                    "; a comment\r\n"
                                    "[First]\r\n"
                                    "  a=1  \r\n"
                                    "\r\n"
                                    "\t; indented comment\n"
                                    "plain line\r"
                                    "[ Spaced ]\n"
                                    "=no key\n"
                                    "[First]\n"
                                    "b=2");
    ASSERT_EQ(file.Sections().size(), 3u);
    EXPECT_EQ(file.Sections()[0].name, "First");
    EXPECT_EQ(file.Sections()[0].lines, (SectionLines{"a=1", "plain line"}));
    // Nothing is trimmed inside the brackets; a second section of a name is kept as well.
    EXPECT_EQ(file.Sections()[1].name, " Spaced ");
    EXPECT_EQ(file.Sections()[1].lines, (SectionLines{"=no key"}));
    EXPECT_EQ(file.Sections()[2].name, "First");
    EXPECT_EQ(file.Sections()[2].lines, (SectionLines{"b=2"}));
    // Lookups find the first section of a name.
    ASSERT_NE(file.FindSection("first"), nullptr);
    // This compares addresses, not contents: the lookup must return the lines inside the model,
    // and those of the first section rather than the last.
    EXPECT_EQ(file.FindSection("FIRST"), &file.Sections()[0].lines);
}

TEST(SectionFile, LineEndsOfEveryKindAndOddHeaders) {
    // A header needs both brackets on one line, so "[", "]" and "[b" are ordinary lines, while
    // "[]" opens a section with an empty name.
    const struct {
        const char* text;
        std::vector<std::string> names;
        std::vector<SectionLines> lines;
    } cases[] = {
        {"[a]\nx\ny\n", {"a"}, {{"x", "y"}}},
        {"[a]\rx\ry", {"a"}, {{"x", "y"}}},
        {"[a]\r\n\r\nx\r\n", {"a"}, {{"x"}}},
        {"[a]\n\rx", {"a"}, {{"x"}}}, // LF CR: two line ends, the empty line between is skipped
        {"[]\nx", {""}, {{"x"}}},
        {"[a]\n[\n]\n[b\nx]", {"a"}, {{"[", "]", "[b", "x]"}}},
        {"", {}, {}},
        {"\r\n\r\n", {}, {}},
    };
    for (const auto& c : cases) {
        const SectionFile file = Parsed(c.text);
        // The count is asserted first because the loop below indexes the sections by the expected
        // names.
        ASSERT_EQ(file.Sections().size(), c.names.size()) << c.text;
        for (size_t i = 0; i < c.names.size(); ++i) {
            EXPECT_EQ(file.Sections()[i].name, c.names[i]) << c.text;
            EXPECT_EQ(file.Sections()[i].lines, c.lines[i]) << c.text;
        }
    }
}

TEST(SectionFile, KeysAreFoundCaseInsensitivelyAndTheFirstOneWins) {
    SectionFile file = Parsed("[S]\nx=1\nX=2\n=3\nnoequals\nk==v\n");
    EXPECT_EQ(file.GetValue("s", "x", "d"), "1");
    // The static form works on the lines of one section and returns no value when the key is
    // absent; the member form returns the caller's default instead, also when the section is
    // missing.
    EXPECT_EQ(SectionFile::GetValue(*file.FindSection("S"), "X"), std::optional<std::string>("1"));
    // A line that starts with "=" has no key; the value is everything after the first "=".
    EXPECT_EQ(SectionFile::GetValue(*file.FindSection("S"), ""), std::nullopt);
    EXPECT_EQ(file.GetValue("S", "k", "d"), "=v");
    EXPECT_EQ(file.GetValue("S", "noequals", "d"), "d");
    EXPECT_EQ(file.GetValue("missing", "x", "d"), "d");
    // FindLine returns the whole line as it stands in the section, so the key keeps its own
    // spelling and not that of the query.
    const std::string* line = SectionFile::FindLine(*file.FindSection("S"), "X");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(*line, "x=1");
}

TEST(SectionFile, SetValueReplacesTheFirstLineOrAppendsAndCreatesTheSection) {
    SectionFile file = Parsed("[S]\nx=1\nother\nX=2\n");
    // The line is rewritten as a whole, so the key takes the spelling of the call: "x=1" becomes
    // "X=9". The later duplicate "X=2" is left alone.
    file.SetValue("s", "X", "9");
    // An empty value is stored as "y=" and does not remove the key.
    file.SetValue("S", "y", "");
    file.SetValue("New", "k", "v");
    EXPECT_EQ(file.Sections()[0].lines, (SectionLines{"X=9", "other", "X=2", "y="}));
    ASSERT_EQ(file.Sections().size(), 2u);
    EXPECT_EQ(file.Sections()[1].name, "New");
    EXPECT_EQ(file.Sections()[1].lines, (SectionLines{"k=v"}));

    // Only the first match goes, so the duplicate "X=2" is now the one that lookups find.
    EXPECT_TRUE(file.RemoveKey("S", "x"));
    EXPECT_EQ(file.Sections()[0].lines, (SectionLines{"other", "X=2", "y="}));
    // A line without "=" has no key and cannot be removed by its text.
    EXPECT_FALSE(file.RemoveKey("S", "other"));
    EXPECT_FALSE(file.RemoveKey("missing", "x"));
}

TEST(SectionFile, SectionsAreAddedDeletedRenamedAndCopied) {
    SectionFile file = Parsed("[A]\n1=a\n[B]\n2=b\n[a]\n3=c\n");
    // AddSection appends even when the name exists, and returns the new section's lines for
    // filling.
    file.AddSection("B").push_back("added");
    EXPECT_EQ(file.Sections().size(), 4u);

    EXPECT_TRUE(file.DeleteSection("a")); // the first one only
    // With the first [A] gone the order is B, a, B, so the lookup now reaches the section at index
    // 1.
    EXPECT_EQ(file.FindSection("A"), &file.Sections()[1].lines);
    EXPECT_EQ(*file.FindSection("A"), (SectionLines{"3=c"}));
    EXPECT_FALSE(file.DeleteSection("missing"));

    // The new name comes first and the present one second. The result is -1 when the name is
    // taken, 0 when there is no such section and 1 when it was renamed.
    EXPECT_EQ(file.RenameSection("a", "B"), -1); // another section has that name
    EXPECT_EQ(file.RenameSection("C", "missing"), 0);
    EXPECT_EQ(file.RenameSection("b", "B"), 1); // a change of case is allowed
    EXPECT_EQ(file.Sections()[0].name, "b");

    SectionFile source = Parsed("[Src]\n7=Volume\n10=Pan\n");
    EXPECT_FALSE(file.CopySection(source, "missing"));
    // The section "a" already there is replaced, not merged: it disappears from its place and the
    // copy goes to the end under the given name, so the count stays at 3.
    EXPECT_TRUE(file.CopySection(source, "src", "A"));
    ASSERT_EQ(file.Sections().size(), 3u);
    EXPECT_EQ(file.Sections()[2].name, "A");
    EXPECT_EQ(file.Sections()[2].lines, (SectionLines{"7=Volume", "10=Pan"}));
    EXPECT_TRUE(file.CopySection(source, "Src"));
    EXPECT_EQ(file.Sections().back().name, "Src");

    // Copying a section onto itself keeps its lines.
    EXPECT_TRUE(file.CopySection(file, "A"));
    EXPECT_EQ(*file.FindSection("A"), (SectionLines{"7=Volume", "10=Pan"}));

    file.Clear();
    EXPECT_TRUE(file.Sections().empty());
}

TEST(SectionFile, SortsSectionsByNameAndLinesByTheNumberOfTheirKeys) {
    SectionFile file = Parsed("[beta]\n[Alpha]\n[gamma]\n[alpha]\n");
    file.SortSections();
    std::vector<std::string> names;
    for (const Section& section : file.Sections())
        names.push_back(section.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Alpha", "alpha", "beta", "gamma"}));

    // Lines are ordered by the number their key begins with, so 2 comes before 10. A key without a
    // number counts as 0, leading blanks and trailing letters are ignored (" 2x" is 2), and a line
    // without "=" is read as a whole. Numbers too large for 32 bits still end up at their proper
    // ends.
    const struct {
        SectionLines lines;
        SectionLines sorted;
    } cases[] = {
        {{"10=a", "2=b", "x=c"}, {"x=c", "2=b", "10=a"}},
        {{"5", "-3=neg", "+4=plus", " 2x=b"}, {"-3=neg", " 2x=b", "+4=plus", "5"}},
        {{"99999999999=big", "-99999999999=small", "0=zero"},
         {"-99999999999=small", "0=zero", "99999999999=big"}},
        {{"=7", "3=c"}, {"=7", "3=c"}}, // a line starting with "=" counts by the whole line: 0
    };
    for (const auto& c : cases) {
        // The sort works in place, so it is given a copy and the original lines remain for the
        // failure message.
        SectionLines lines = c.lines;
        SectionFile::SortLinesByNumber(lines);
        EXPECT_EQ(lines, c.sorted) << c.lines.front();
    }
}

TEST(SectionFile, SerializesWithCrLfAndOnlyTheNewHeaderComment) {
    const SectionFile file = Parsed("; old comment\n[A]\nx=1\n\n[B]\n[C]\ny\n");
    // Comments and blank lines are not part of the model and so do not come back, while the empty
    // section B keeps its header.
    EXPECT_EQ(file.Serialize(), "[A]\r\nx=1\r\n[B]\r\n[C]\r\ny\r\n");
    EXPECT_EQ(file.Serialize("made by a test"),
              "; made by a test\r\n[A]\r\nx=1\r\n[B]\r\n[C]\r\ny\r\n");
    // What is written reads back to the same model.
    const SectionFile again = Parsed(file.Serialize("comment"));
    ASSERT_EQ(again.Sections().size(), file.Sections().size());
    for (size_t i = 0; i < file.Sections().size(); ++i) {
        EXPECT_EQ(again.Sections()[i].name, file.Sections()[i].name);
        EXPECT_EQ(again.Sections()[i].lines, file.Sections()[i].lines);
    }
    EXPECT_EQ(SectionFile().Serialize(), "");
}

} // namespace
} // namespace curvio
