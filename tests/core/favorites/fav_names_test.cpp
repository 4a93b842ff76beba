/*
 * Checks the rules for comparing, splitting, joining and validating file names as byte strings in
 * a given code page. In some code pages the second byte of a two-byte character has the value of a
 * backslash or a capital letter, so code that looks at single bytes would cut or fold inside a
 * character. The tables therefore run such names under a Japanese code page and, for contrast,
 * under one that reads every byte as a character. Each row is an independent case, and failures
 * print the text concerned.
 */
#include "code_pages.h"

#include <gtest/gtest.h>

#include <string>

namespace curvio {
namespace {

using test::JapaneseCodePage;
using test::kTrailBackslash;
using test::WesternCodePage;

int Sign(int v) {
    // Reduces a result to -1, 0 or 1, since the tables fix only the sign of a comparison and not
    // its size: for -7 this is 0 - 1 = -1.
    return (v > 0) - (v < 0);
}

TEST(CompareNamesNoCase, FoldsToLowerCaseByTheCodePageAndTakesTwoByteCharactersWhole) {
    // The ASCII rules fold only A to Z. That is why 0xC9 and 0xE9 differ under them and are equal
    // under the Western code page.
    const CodePageText ascii = AsciiCodePageText();
    const CodePageText western = WesternCodePage();
    const CodePageText japanese = JapaneseCodePage();
    const struct {
        const CodePageText* cp;
        std::string a;
        std::string b;
        int order;
    } cases[] = {
        {&ascii, "Alpha", "alpha", 0},
        {&ascii, "alpha", "Beta", -1},
        {&ascii, "alpha", "alpha2", -1},
        {&ascii, "", "a", -1},
        // Folding to lower case puts '_' and '[' (between 'Z' and 'a') before every letter.
        {&ascii, "_x", "A", -1},
        {&ascii, "[y]", "a", -1},
        {&ascii,
         "\xC9"
         "clair",
         "\xE9"
         "clair",
         -1},
        {&western,
         "\xC9"
         "clair",
         "\xE9"
         "clair",
         0},
        {&western,
         "\xC9"
         "a",
         "\xE9"
         "b",
         -1},
        {&western,
         "\xC9"
         "clair",
         "zebra", 1},
        {&western,
         "\x8A"
         "a",
         "\x9A"
         "A",
         0},
        // A second byte that looks like a capital is not folded: the pair is one character.
        {&japanese,
         "\x82"
         "A",
         "\x82"
         "a",
         -1},
        {&western,
         "\x82"
         "A",
         "\x82"
         "a",
         0},
        // A two-byte character compares by its 16-bit value, above every single byte.
        {&japanese, "\x95\\", "\xDF", 1},
        {&japanese,
         "\x95\\"
         "a",
         "\x95\\"
         "B",
         -1},
        // A lead byte at the very end ends the name.
        {&japanese, "ab\x95", "ab", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Sign(CompareNamesNoCase(*c.cp, c.a, c.b)), c.order) << c.a << " / " << c.b;
        // Swapping the names must flip the sign, and equal names must stay equal. A sort relies on
        // this to give one definite order.
        EXPECT_EQ(Sign(CompareNamesNoCase(*c.cp, c.b, c.a)), -c.order) << c.b << " / " << c.a;
    }
}

TEST(FavoritePaths, PiecesOfAPathStepOverTwoByteCharacters) {
    const CodePageText ascii = AsciiCodePageText();
    const CodePageText japanese = JapaneseCodePage();
    const std::string jp = kTrailBackslash; // ends in a byte that looks like a backslash
    const struct {
        const CodePageText* cp;
        std::string path;
        std::string name;
        std::string extension;
        std::string title;
        std::string parent;
    } cases[] = {
        {&ascii, "C:\\fav\\Sweep.cvd", "Sweep.cvd", ".cvd", "Sweep", "C:\\fav"},
        {&ascii, "C:\\fav\\a.b\\noext", "noext", "", "noext", "C:\\fav\\a.b"},
        {&ascii, "C:\\fav\\x.tar.cvd", "x.tar.cvd", ".cvd", "x.tar", "C:\\fav"},
        {&ascii, "C:\\fav\\", "", "", "", "C:\\"},
        {&ascii, "C:\\fav", "fav", "", "fav", "C:\\"},
        {&ascii, "C:\\", "", "", "", "C:\\"},
        {&ascii, "C:\\fav/up.cvd", "up.cvd", ".cvd", "up", "C:\\fav"},
        {&japanese, "C:\\fav\\" + jp + ".cvd", jp + ".cvd", ".cvd", jp, "C:\\fav"},
        {&japanese, "C:\\fav\\" + jp, jp, "", jp, "C:\\fav"},
        {&japanese, "C:\\" + jp + "\\b", "b", "", "b", "C:\\" + jp},
        // Read byte by byte, the same path would be cut inside the two-byte character.
        {&ascii, "C:\\fav\\" + jp + "x", "x", "", "x", "C:\\fav\\\x95"},
    };
    // The name is what follows the last separator, and '/' counts as one too. The extension starts
    // at the last dot of the name, so the dot in "a.b\noext" does not count and "x.tar.cvd" has
    // the title "x.tar". The parent loses its closing backslash except at a drive root. For
    // "C:\fav\" the name is empty, yet the parent is "C:\", because the closing backslash is set
    // aside before the parent is looked for.
    for (const auto& c : cases) {
        EXPECT_EQ(FileNameOf(*c.cp, c.path), c.name) << c.path;
        EXPECT_EQ(ExtensionOf(*c.cp, c.path), c.extension) << c.path;
        EXPECT_EQ(FileTitleOf(*c.cp, c.path), c.title) << c.path;
        EXPECT_EQ(ParentFolderOf(*c.cp, c.path), c.parent) << c.path;
    }
}

TEST(FavoritePaths, JoiningNeverDoublesABackslashAndKeepsATrailByte) {
    const CodePageText ascii = AsciiCodePageText();
    const CodePageText japanese = JapaneseCodePage();
    const std::string jp = kTrailBackslash;
    EXPECT_EQ(JoinPath(ascii, "C:\\fav", "a.cvd"), "C:\\fav\\a.cvd");
    EXPECT_EQ(JoinPath(ascii, "C:\\fav\\", "a.cvd"), "C:\\fav\\a.cvd");
    // An empty folder gets the separator as well, so the result starts with a backslash.
    EXPECT_EQ(JoinPath(ascii, "", "a.cvd"), "\\a.cvd");
    EXPECT_EQ(JoinPath(japanese, "C:\\" + jp, "a.cvd"), "C:\\" + jp + "\\a.cvd");
    EXPECT_EQ(WithoutTrailingBackslash(ascii, "C:\\fav\\"), "C:\\fav");
    // The final byte here is the second half of a character, so there is nothing to remove. In the
    // next case a real backslash follows it, and just that one goes.
    EXPECT_EQ(WithoutTrailingBackslash(japanese, "C:\\" + jp), "C:\\" + jp);
    EXPECT_EQ(WithoutTrailingBackslash(japanese, "C:\\" + jp + "\\"), "C:\\" + jp);
}

TEST(FavoriteNames, DocumentsEndInCvdInAnyCase) {
    const struct {
        const char* name;
        bool document;
    } cases[] = {{"a.cvd", true},      {"A.CVD", true},  {".cvd", true}, {"a.Cvd", true},
                 {"a.cvd.bak", false}, {"a.cv", false},  {"cvd", false}, {"a_cvd", false},
                 {"", false},          {"a.cvdx", false}};
    // Only the ending is looked at: ".cvd" with nothing before it counts as a document, while
    // "a_cvd" lacks the dot and "a.cvdx" goes on past it.
    for (const auto& c : cases) {
        EXPECT_EQ(HasDocumentExtension(c.name), c.document) << c.name;
    }
}

TEST(FavoriteNames, APlainNameCannotLeaveItsFolder) {
    const CodePageText ascii = AsciiCodePageText();
    const CodePageText japanese = JapaneseCodePage();
    const std::string jp = kTrailBackslash;
    const struct {
        const CodePageText* cp;
        std::string text;
        bool plain;
    } cases[] = {
        {&ascii, "Sweeps", true},    {&ascii, "Copy of a.cvd", true},
        {&ascii, "\xC9t\xE9", true}, {&japanese, jp, true},
        {&japanese, jp + "x", true}, {&ascii, jp, false},
        {&ascii, "", false},         {&ascii, ".", false},
        {&ascii, "..", false},       {&ascii, "..\\x", false},
        {&ascii, "a/b", false},      {&ascii, "C:x", false},
        {&ascii, "a*", false},       {&ascii, "a?", false},
        {&ascii, "\"a\"", false},    {&ascii, "<a>", false},
        {&ascii, "a|b", false},      {&ascii, "tab\there", false},
    };
    // Refused are the empty name, "." and "..", both slashes, the colon, wildcards, quotes, angle
    // brackets, the bar and control characters such as a tab. The same two bytes are plain under
    // the Japanese code page but refused under ASCII, where the second one reads as a separator.
    for (const auto& c : cases) {
        EXPECT_EQ(IsPlainFileName(*c.cp, c.text), c.plain) << c.text;
    }
}

} // namespace
} // namespace curvio
