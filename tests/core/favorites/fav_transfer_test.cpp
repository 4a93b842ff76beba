/*
 * Checks the data that favorites exchange through the clipboard and by drag and drop, and the
 * choice of target paths for them. Documents, path lists and name mappings are built or parsed as
 * raw bytes, which the tests compare byte for byte. Pasting then looks for a free name, asking a
 * callback whether a path exists, and dropping turns an effect and a file list into a plan.
 * Nothing here touches a real disk: the functions return paths and plans, and an empty optional
 * stands for a refusal.
 */
#include "code_pages.h"

#include "core/favorites/fav_transfer.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace curvio {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes BytesOf(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

// Wide characters of an ASCII text, little-endian.
Bytes WideBytesOf(std::string_view text) {
    Bytes out;
    for (const char c : text) {
        out.push_back(static_cast<std::uint8_t>(c));
        out.push_back(0);
    }
    return out;
}

TEST(DocumentClipBlock, PathFieldOf260BytesThenTheFileUnchanged) {
    const ClipboardDocument doc{"C:\\fav\\a.cvd", {0x00, 0xFF, 0x10}};
    const std::optional<Bytes> block = BuildDocumentClipBlock(doc);
    ASSERT_TRUE(block);
    // 260 bytes of path field plus 3 bytes of file. The vector starts out as zeros, so the
    // comparison also demands that the field is zero from the end of the path up to byte 260.
    Bytes expected(263, 0);
    std::copy(doc.path.begin(), doc.path.end(), expected.begin());
    expected[260] = 0x00;
    expected[261] = 0xFF;
    expected[262] = 0x10;
    EXPECT_EQ(*block, expected);
    EXPECT_EQ(ParseDocumentClipBlock(*block), doc);

    // The longest path that still has room for its NUL, and the first that has not.
    const ClipboardDocument longest{std::string(259, 'p'), {1}};
    // 259 characters and the NUL fill the field exactly. With 260 there would be no room for the
    // NUL, and the parser refuses a field without one, so the builder gives nothing.
    EXPECT_EQ(ParseDocumentClipBlock(*BuildDocumentClipBlock(longest)), longest);
    EXPECT_FALSE(BuildDocumentClipBlock({std::string(260, 'p'), {1}}));
}

TEST(DocumentClipBlock, ABlockShorterThanItsPathFieldOrWithoutNulIsRefused) {
    // Long enough at 300 bytes, but without a NUL in the path field the path has no end.
    Bytes noNul(300, 'x');
    Bytes emptyFile(260, 0);
    EXPECT_FALSE(ParseDocumentClipBlock(Bytes{}));
    EXPECT_FALSE(ParseDocumentClipBlock(Bytes(259, 0)));
    EXPECT_FALSE(ParseDocumentClipBlock(noNul));
    // A block of exactly 260 bytes is complete: it holds an empty path and an empty file. The
    // parser lets it through, and it is PasteTargetPath that turns down a document without bytes.
    EXPECT_EQ(ParseDocumentClipBlock(emptyFile), (ClipboardDocument{"", {}}));
}

TEST(FileDropList, HeaderOffsetTwentyThenNulTerminatedPathsAndOneMoreNul) {
    // The layout of the Windows DROPFILES header: a little-endian 32-bit offset of 20, where the
    // paths begin right after the header, then zeros. The last field being zero marks the paths as
    // single-byte text.
    const Bytes header{20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    Bytes expected = header;
    for (const char* path : {"C:\\fav\\a.cvd", "C:\\b"}) {
        const Bytes bytes = BytesOf(path);
        expected.insert(expected.end(), bytes.begin(), bytes.end());
        expected.push_back(0);
    }
    expected.push_back(0);
    EXPECT_EQ(BuildFileDropList({"C:\\fav\\a.cvd", "C:\\b"}), expected);
    Bytes empty = header;
    // Without paths two NULs still follow the header, whereas ShellPathList gives a single one for
    // an empty list.
    empty.insert(empty.end(), {0, 0});
    EXPECT_EQ(BuildFileDropList({}), empty);
}

TEST(ShellPathList, EachPathEndsWithANulAndTheListWithOneMore) {
    // The length is passed because a string built from the literal alone would stop at the first
    // NUL. It adds up as 8 + 1 for the first path, 4 + 1 for the second and 1 to end the list,
    // which makes 15.
    EXPECT_EQ(ShellPathList({"C:\\a.cvd", "C:\\b"}), std::string("C:\\a.cvd\0C:\\b\0\0", 15));
    EXPECT_EQ(ShellPathList({"C:\\fav"}), std::string("C:\\fav\0\0", 8));
    EXPECT_EQ(ShellPathList({}), std::string("\0", 1));
}

TEST(NameMapping, NamesUpToTheFirstEmptyOneInEitherWidth) {
    // The text up to "junk" has 25 characters, and the 26th is the literal's own closing NUL. So
    // "junk" is a properly ended name too, and only the empty name before it keeps it out of the
    // result.
    Bytes narrow = BytesOf(std::string("Copy of a.cvd\0b.cvd\0\0junk", 26));
    EXPECT_EQ(ParseNameMapping(narrow, false, Utf16ToCp1252),
              (std::vector<std::string>{"Copy of a.cvd", "b.cvd"}));
    Bytes wide = WideBytesOf("a.cvd");
    // These bytes are the NUL of "a.cvd", then the character 0xE9 with its NUL, then the empty
    // name that ends the list. Each character takes two bytes, low byte first.
    wide.insert(wide.end(), {0, 0, 0xE9, 0, 0, 0, 0, 0});
    EXPECT_EQ(ParseNameMapping(wide, true, Utf16ToCp1252),
              (std::vector<std::string>{"a.cvd", "\xE9"}));
    // A name counts only once its NUL has been found, so text that breaks off gives no name
    // instead of a shortened one.
    EXPECT_TRUE(ParseNameMapping(Bytes{'a'}, false, Utf16ToCp1252).empty());
    EXPECT_TRUE(ParseNameMapping(Bytes{'a', 0, 'b', 0}, true, Utf16ToCp1252).empty())
        << "a wide name without its NUL";
    EXPECT_EQ(ParseNameMapping(Bytes{'a', 0, 0, 0, 'b'}, true, Utf16ToCp1252),
              std::vector<std::string>{"a"})
        << "an odd byte at the end is no character";
}

struct PasteFixture {
    std::set<std::string> existing;
    PathExists Exists() const {
        // The returned function holds a pointer to this fixture, not a copy of the set, so it may
        // be called only while the fixture lives. A temporary fixture inside a call's arguments
        // lasts until that call has returned.
        return [this](const std::string& path) { return existing.count(path) != 0; };
    }
};

std::string NumberedPrefix(int n) {
    return "Copy (" + std::to_string(n) + ") of ";
}

TEST(PasteTargetPath, TakesTheFirstFreeNameOfTheCopySeries) {
    const CodePageText cp = AsciiCodePageText();
    const ClipboardDocument doc{"C:\\else\\Sweep.cvd", {1, 2}};
    const struct {
        std::set<std::string> existing;
        std::string folder;
        std::string target;
    } cases[] = {
        {{}, "C:\\fav", "C:\\fav\\Sweep.cvd"},
        {{}, "C:\\fav\\", "C:\\fav\\Sweep.cvd"},
        {{"C:\\fav\\Sweep.cvd"}, "C:\\fav", "C:\\fav\\Copy of Sweep.cvd"},
        {{"C:\\fav\\Sweep.cvd", "C:\\fav\\Copy of Sweep.cvd"},
         "C:\\fav",
         "C:\\fav\\Copy (1) of Sweep.cvd"},
        {{"C:\\fav\\Sweep.cvd", "C:\\fav\\Copy of Sweep.cvd", "C:\\fav\\Copy (1) of Sweep.cvd",
          "C:\\fav\\Copy (2) of Sweep.cvd"},
         "C:\\fav",
         "C:\\fav\\Copy (3) of Sweep.cvd"},
        // Only the first free name counts, not a gap further on.
        {{"C:\\fav\\Sweep.cvd", "C:\\fav\\Copy (1) of Sweep.cvd"},
         "C:\\fav",
         "C:\\fav\\Copy of Sweep.cvd"},
    };
    for (const auto& c : cases) {
        // The search tries the plain name, then the prefix "Copy of ", then the numbered prefixes
        // from 1 upwards, and takes the first path that does not exist. With the plain name and
        // "Copy of " both taken, the answer is "Copy (1) of Sweep.cvd".
        const PasteFixture disk{c.existing};
        EXPECT_EQ(PasteTargetPath(cp, c.folder, doc, "Copy of ", NumberedPrefix, disk.Exists()),
                  c.target)
            << c.target;
    }
}

TEST(PasteTargetPath, TheBaseNameLosesFolderAndExtensionAndTwoByteNamesStayWhole) {
    const CodePageText japanese = test::JapaneseCodePage();
    const std::string jp = test::kTrailBackslash;
    const PasteFixture disk;
    const struct {
        std::string stored;
        std::string target;
    } cases[] = {{"C:\\x\\notes.txt", "C:\\fav\\notes.cvd"},
                 {"C:\\x\\two.dots.cvd", "C:\\fav\\two.dots.cvd"},
                 {"C:\\x\\" + jp + ".cvd", "C:\\fav\\" + jp + ".cvd"},
                 {"plain", "C:\\fav\\plain.cvd"}};
    // The target keeps only the title of the stored path and always ends in ".cvd": "notes.txt"
    // becomes "notes.cvd", and "two.dots.cvd" loses just its last extension before getting it
    // back. A stored path with neither folder nor extension works as well.
    for (const auto& c : cases) {
        EXPECT_EQ(PasteTargetPath(japanese, "C:\\fav", {c.stored, {1}}, "Copy of ", NumberedPrefix,
                                  disk.Exists()),
                  c.target);
    }
}

TEST(PasteTargetPath, NothingIsWrittenForAnEmptyDocumentAPrefixWithoutNumberOrALongPath) {
    const CodePageText cp = AsciiCodePageText();
    // Every name the search can try with the prefix "Copy! " is taken, including the numbered one.
    const PasteFixture taken{{"C:\\fav\\a.cvd", "C:\\fav\\Copy of a.cvd", "C:\\fav\\Copy! a.cvd"}};
    const ClipboardDocument doc{"C:\\a.cvd", {1}};
    // No path exists here, so the name itself would be free; the missing bytes alone cause the
    // refusal.
    EXPECT_FALSE(PasteTargetPath(cp, "C:\\fav", {"C:\\a.cvd", {}}, "Copy of ", NumberedPrefix,
                                 PasteFixture{}.Exists()));
    // This prefix ignores its number, so each further attempt would give the same taken path. The
    // search has to end with nothing instead of counting on without end.
    EXPECT_FALSE(PasteTargetPath(
        cp, "C:\\fav", doc, "Copy of ", [](int) { return std::string("Copy! "); }, taken.Exists()));
    // The folder has 3 + 250 = 253 characters, and "\a.cvd" brings the path to 259, which just
    // fits. Once that name is taken, "Copy of " would add 8 more and pass the limit, so there is
    // no target.
    const std::string deep = "C:\\" + std::string(250, 'd');
    const PasteFixture deepTaken{{deep + "\\a.cvd"}};
    EXPECT_EQ(PasteTargetPath(cp, deep, doc, "Copy of ", NumberedPrefix, PasteFixture{}.Exists()),
              deep + "\\a.cvd");
    EXPECT_FALSE(PasteTargetPath(cp, deep, doc, "Copy of ", NumberedPrefix, deepTaken.Exists()));
}

TEST(ChildPathFor, APlainNameInsideTheFolderThatFitsTheSystemsPaths) {
    const CodePageText cp = AsciiCodePageText();
    EXPECT_EQ(ChildPathFor(cp, "C:\\fav", "Bass"), "C:\\fav\\Bass");
    EXPECT_EQ(ChildPathFor(cp, "C:\\fav\\", "x.cvd"), "C:\\fav\\x.cvd");
    EXPECT_FALSE(ChildPathFor(cp, "C:\\fav", "..\\..\\Windows"));
    EXPECT_FALSE(ChildPathFor(cp, "C:\\fav", ""));
    // 6 characters of folder, 1 separator and 252 of name make 259, the longest path allowed; one
    // more character is refused.
    EXPECT_EQ(ChildPathFor(cp, "C:\\fav", std::string(252, 'n'))->size(), kMaxPathChars);
    EXPECT_FALSE(ChildPathFor(cp, "C:\\fav", std::string(253, 'n')));
}

TEST(ListAcceptsDrop, OnlyAListWithAnExactlyLowerCaseCvdPath) {
    const CodePageText cp = AsciiCodePageText();
    const struct {
        std::vector<std::string> paths;
        bool accepted;
    } cases[] = {{{"C:\\a.cvd"}, true},
                 {{"C:\\notes.txt", "C:\\a.cvd"}, true},
                 {{"C:\\A.CVD"}, false},
                 {{"C:\\notes.txt"}, false},
                 {{"C:\\a.cvd.bak"}, false},
                 {{"C:\\folder.cvd\\x"}, false},
                 {{}, false}};
    // One matching path is enough for the whole list. Case matters here, unlike in
    // HasDocumentExtension, so "A.CVD" is not accepted. The extension is taken from the last part
    // of the path, which rules out "C:\folder.cvd\x".
    for (const auto& c : cases) {
        EXPECT_EQ(ListAcceptsDrop(cp, c.paths), c.accepted) << c.paths.size();
    }
    EXPECT_EQ(AcceptedDropEffect(true), DropEffect::Copy);
    EXPECT_EQ(AcceptedDropEffect(false), DropEffect::Move);
}

TEST(PlanFileDrop, CopiesOrMovesIntoTheFolderOrToTheMappedNames) {
    const CodePageText cp = AsciiCodePageText();
    // The first two flags are set in every plan. The third is set for a copy and clear for a move,
    // and the fourth is set when each source has a target path of its own.
    const FileOperationFlags copy{true, true, true, false};
    const FileOperationFlags move{true, true, false, false};
    const FileOperationFlags copyMapped{true, true, true, true};
    const FileOperationFlags moveMapped{true, true, false, true};
    // One document, one other file and one folder, with a new name for each at the same position.
    // When only documents are taken, sources and names must be filtered in step, or "a.cvd" could
    // end up with another file's name.
    const std::vector<std::string> mixed{"C:\\a.cvd", "C:\\notes.txt", "C:\\Sub"};
    const std::vector<std::string> mapped{"Copy of a.cvd", "n.txt", "Sub 2"};
    const struct {
        const char* what;
        DropEffect effect;
        DraggedFiles files;
        bool documentsOnly;
        std::optional<FileDropPlan> plan;
    } cases[] = {
        {"copy into the folder",
         DropEffect::Copy,
         {mixed, std::nullopt},
         false,
         FileDropPlan{FileOperation::Copy, copy, mixed, {"C:\\fav"}}},
        {"move into the folder",
         DropEffect::Move,
         {mixed, std::nullopt},
         false,
         FileDropPlan{FileOperation::Move, move, mixed, {"C:\\fav"}}},
        {"copy to mapped names",
         DropEffect::Copy,
         {mixed, mapped},
         false,
         FileDropPlan{FileOperation::Copy,
                      copyMapped,
                      mixed,
                      {"C:\\fav\\Copy of a.cvd", "C:\\fav\\n.txt", "C:\\fav\\Sub 2"}}},
        {"move to mapped names",
         DropEffect::Move,
         {mixed, mapped},
         false,
         FileDropPlan{FileOperation::Move,
                      moveMapped,
                      mixed,
                      {"C:\\fav\\Copy of a.cvd", "C:\\fav\\n.txt", "C:\\fav\\Sub 2"}}},
        {"the list takes only documents",
         DropEffect::Move,
         {mixed, std::nullopt},
         true,
         FileDropPlan{FileOperation::Move, move, {"C:\\a.cvd"}, {"C:\\fav"}}},
        {"the list keeps the documents' mapped names",
         DropEffect::Copy,
         {mixed, mapped},
         true,
         FileDropPlan{FileOperation::Copy, copyMapped, {"C:\\a.cvd"}, {"C:\\fav\\Copy of a.cvd"}}},
        {"a mapping of another length is ignored",
         DropEffect::Copy,
         {mixed, std::vector<std::string>{"x"}},
         false,
         FileDropPlan{FileOperation::Copy, copy, mixed, {"C:\\fav"}}},
        {"a mapped name that leaves the folder is ignored",
         DropEffect::Copy,
         {mixed, std::vector<std::string>{"a.cvd", "..\\..\\n.txt", "Sub"}},
         false,
         FileDropPlan{FileOperation::Copy, copy, mixed, {"C:\\fav"}}},
        {"no effect", DropEffect::None, {mixed, std::nullopt}, false, std::nullopt},
        {"a link", DropEffect::Link, {mixed, std::nullopt}, false, std::nullopt},
        {"an empty list", DropEffect::Copy, {{}, std::nullopt}, false, std::nullopt},
        {"no document for the list",
         DropEffect::Copy,
         {{"C:\\n.txt"}, std::nullopt},
         true,
         std::nullopt},
    };
    // A plan has either the folder as its single target or one target per source in the same
    // order. A mapping is used whole or not at all: a wrong count, or one name that would leave
    // the folder, sends everything to the folder under the original names. No plan comes back for
    // effects other than copy and move, or when no source remains.
    for (const auto& c : cases) {
        EXPECT_EQ(PlanFileDrop(cp, c.effect, "C:\\fav", c.files, c.documentsOnly), c.plan)
            << c.what;
    }
}

} // namespace
} // namespace curvio
