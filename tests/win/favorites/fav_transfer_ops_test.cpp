/*
 * Exercises renaming and dropping of favorites on real files in temporary folders. Renames are
 * judged by the returned path and by the disk, since a refused one must leave the old file in
 * place. Drops run in two steps: PlanFileDrop decides from the effect, the target folder and the
 * dragged files what is to happen, and RunFileDrop carries the plan out.
 */
#include "fav_test_support.h"

#include "favorites/fav_transfer_ops.h"
#include "favorites/system_code_page.h"

#include <gtest/gtest.h>

#include <string>

namespace curvio {
namespace {

using test::FileContent;
using test::FileExists;
using test::TempFolder;

// The steps build on each other: Bass becomes "Low end" first, and the later renames work on the
// files in that folder.
TEST(RenameFavorite, RenamesOnDiskAndRefusesAClashOrAPathOutsideTheFolder) {
    TempFolder disk;
    disk.MakeFolder("Bass");
    disk.MakeFolder("Leads");
    disk.MakeFile("Bass\\wobble.cvd", "w");
    disk.MakeFile("Bass\\sweep.cvd", "s");
    const CodePageText cp = SystemCodePageText();

    EXPECT_EQ(RenameFavoriteFolder(nullptr, cp, disk / "Bass", "Low end"), disk / "Low end");
    EXPECT_EQ(FileContent(disk / "Low end\\wobble.cvd"), "w");
    EXPECT_FALSE(FileExists(disk / "Bass"));

    const struct {
        const char* name;
    } refused[] = {{"Leads"}, {"LEADS"}, {"..\\Escaped"}, {""}, {"a:b"}};
    for (const auto& c : refused) {
        EXPECT_FALSE(RenameFavoriteFolder(nullptr, cp, disk / "Low end", c.name)) << c.name;
        EXPECT_TRUE(FileExists(disk / "Low end\\wobble.cvd")) << c.name;
    }
    // The path leads to a neighbour of the temporary folder, where "..\Escaped" would have ended
    // up.
    EXPECT_FALSE(FileExists(disk.Path() + "\\..\\Escaped"));

    // The extension is added to whatever name is given, even if the name already has one: "Wobble
    // 2.cvd" becomes "Wobble 2.cvd.cvd".
    EXPECT_EQ(RenameFavoriteDocument(nullptr, cp, disk / "Low end\\wobble.cvd", "Wobble 2.cvd"),
              disk / "Low end\\Wobble 2.cvd.cvd");
    // Refused because the added extension leads to "Wobble 2.cvd.cvd" again, which the rename
    // before has just created.
    EXPECT_FALSE(RenameFavoriteDocument(nullptr, cp, disk / "Low end\\sweep.cvd", "Wobble 2.cvd"));
    EXPECT_FALSE(RenameFavoriteDocument(nullptr, cp, disk / "Low end\\sweep.cvd", ""));
    EXPECT_EQ(FileContent(disk / "Low end\\sweep.cvd"), "s");
}

// Files dragged in from outside: copied with Ctrl, moved without; the document list takes only
// the documents of a mixed list, a folder of the tree takes everything.
TEST(RunFileDrop, CopiesOrMovesTheDroppedFilesIntoTheFolder) {
    const CodePageText cp = SystemCodePageText();
    // The last two columns follow from the first two: sources stay when copying, and the text file
    // arrives when the target is not limited to documents.
    const struct {
        DropEffect effect;
        bool documentsOnly;
        bool notesArrive;
        bool sourcesStay;
    } cases[] = {{DropEffect::Copy, true, false, true},
                 {DropEffect::Move, true, false, false},
                 {DropEffect::Copy, false, true, true},
                 {DropEffect::Move, false, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.effect == DropEffect::Copy ? "copy" : "move")
                                        << (c.documentsOnly ? " into the list" : " into the tree"));
        // New folders for each row, because a move takes the source files away and a second drop
        // would meet names that already exist.
        TempFolder outside;
        TempFolder favorites;
        outside.MakeFile("sweep.cvd", "curve bytes");
        outside.MakeFile("notes.txt", "text");
        // nullopt in second place means no mapped names, so the files keep their own.
        const DraggedFiles dropped{{outside / "sweep.cvd", outside / "notes.txt"}, std::nullopt};
        const auto plan = PlanFileDrop(cp, c.effect, favorites.Path(), dropped, c.documentsOnly);
        // The plan is optional and dereferenced below, so the test has to stop here without one.
        ASSERT_TRUE(plan);
        EXPECT_EQ(RunFileDrop(nullptr, *plan, cp), 0);
        EXPECT_EQ(FileContent(favorites / "sweep.cvd"), "curve bytes");
        EXPECT_EQ(FileExists(favorites / "notes.txt"), c.notesArrive);
        EXPECT_EQ(FileExists(outside / "sweep.cvd"), c.sourcesStay);
        // A text file that the list did not take must still be at its source, above all after a
        // move; otherwise it would be lost. Where it did arrive, this line asks nothing more.
        EXPECT_TRUE(FileExists(outside / "notes.txt") || c.notesArrive);
    }
}

TEST(RunFileDrop, MappedNamesGiveEachFileItsDestination) {
    const CodePageText cp = SystemCodePageText();
    TempFolder outside;
    TempFolder favorites;
    outside.MakeFile("a.cvd", "A");
    outside.MakeFile("b.cvd", "B");
    // The names belong to the paths by position: a.cvd arrives as "Copy of a.cvd". The different
    // contents A and B would reveal a swap.
    const DraggedFiles dropped{{outside / "a.cvd", outside / "b.cvd"},
                               std::vector<std::string>{"Copy of a.cvd", "Copy of b.cvd"}};
    const auto plan = PlanFileDrop(cp, DropEffect::Copy, favorites.Path(), dropped, false);
    ASSERT_TRUE(plan);
    EXPECT_EQ(RunFileDrop(nullptr, *plan, cp), 0);
    EXPECT_EQ(FileContent(favorites / "Copy of a.cvd"), "A");
    EXPECT_EQ(FileContent(favorites / "Copy of b.cvd"), "B");
}

} // namespace
} // namespace curvio
