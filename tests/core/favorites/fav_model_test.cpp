/*
 * Checks how folder listings become the tree of favorites, and how a position in that tree turns
 * back into a folder path. BuildFavModel reads folders only through the lister it is handed, so
 * the tests feed it a FakeDisk or a lambda and need no real files. The resulting tree is written
 * out as indented lines, which fixes the sort order, the filtering and the nesting in one
 * comparison. The code page passed in decides how names fold and where a two-byte character ends,
 * so the same bytes are tried under several.
 */
#include "code_pages.h"
#include "fake_disk.h"

#include "core/favorites/fav_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace curvio {
namespace {

using test::FakeDisk;

// The model as indented lines: a folder as "name/", a document as its name.
void Describe(const CFavNode& node, const std::string& indent, std::vector<std::string>& out) {
    for (const auto& child : node.m_children) {
        // Writing out a tree also checks its back pointers: each child must point to the very node
        // whose list holds it. A mismatch is reported with the child's name and the walk goes on.
        EXPECT_EQ(child->m_pParent, &node) << child->m_strName;
        out.push_back(indent + child->m_strName + (child->m_bFolder ? "/" : ""));
        Describe(*child, indent + "  ", out);
    }
}

std::vector<std::string> Describe(const CFavNode& root) {
    std::vector<std::string> out;
    Describe(root, "", out);
    return out;
}

TEST(BuildFavModel, FoldersComeFirstThenDocumentsEachByNameWithoutCase) {
    FakeDisk disk;
    const std::string root = "C:\\prog\\favorite";
    disk.AddFolder(root);
    for (const char* name : {"zeta.cvd", "Beta.CVD", "alpha.cvd", "_under.cvd", "notes.txt",
                             "sweep.cvd.bak", "x.Cvd"}) {
        disk.AddEntry(root, name, false);
    }
    // An entry in the parent's listing and the folder's own listing are set up separately, so each
    // subfolder takes both an AddEntry and an AddFolder.
    disk.AddEntry(root, "strings", true);
    disk.AddEntry(root, "Bass", true);
    disk.AddEntry(root, "a.cvd", true); // a folder named like a document stays a folder
    disk.AddFolder(root + "\\strings");
    disk.AddEntry(root + "\\strings", "Violin.cvd", false);
    disk.AddEntry(root + "\\strings", "cello.cvd", false);
    disk.AddEntry(root + "\\strings", "Solo", true);
    disk.AddFolder(root + "\\strings\\Solo");
    disk.AddFolder(root + "\\Bass");
    disk.AddFolder(root + "\\a.cvd");

    const auto model = BuildFavModel(root, disk.Lister(), AsciiCodePageText());
    EXPECT_EQ(model->m_strName, "");
    EXPECT_EQ(model->m_pParent, nullptr);
    // Folders lead at every level, so "Solo/" stands before "cello.cvd". Within a group the names
    // compare in lower case: '_' (0x5F) comes before 'a' (0x61), which puts "_under.cvd" first
    // among the documents. "notes.txt" and "sweep.cvd.bak" do not end in ".cvd" and are left out.
    EXPECT_EQ(Describe(*model),
              (std::vector<std::string>{"a.cvd/", "Bass/", "strings/", "  Solo/", "  cello.cvd",
                                        "  Violin.cvd", "_under.cvd", "alpha.cvd", "Beta.CVD",
                                        "x.Cvd", "zeta.cvd"}));
}

FakeDisk DiskWithDocuments(const std::string& root, const std::vector<std::string>& names) {
    FakeDisk disk;
    disk.AddFolder(root);
    for (const std::string& name : names) {
        disk.AddEntry(root, name, false);
    }
    return disk;
}

TEST(BuildFavModel, NamesSortByTheSystemCodePage) {
    const std::string root = "C:\\fav";
    const std::string jp = test::kTrailBackslash;
    // On a Western system the accented capital folds to its small letter, above 'z'; "\x82" is
    // a character of its own.
    const FakeDisk western = DiskWithDocuments(root, {"\xC9t\xE9.cvd", "eau.cvd", "zoo.cvd",
                                                      "\x82"
                                                      "A.cvd",
                                                      jp + ".cvd"});
    // After folding, the first bytes decide: 0x82, then 0x95, then 0xE9, all above 'z' (0x7A). The
    // capital 0xC9 counts as 0xE9 and so moves behind both others.
    EXPECT_EQ(Describe(*BuildFavModel(root, western.Lister(), test::WesternCodePage())),
              (std::vector<std::string>{"eau.cvd", "zoo.cvd",
                                        "\x82"
                                        "A.cvd",
                                        jp + ".cvd", "\xC9t\xE9.cvd"}));
    // On a Japanese system "\x82" starts a character with the byte after it, which is not
    // folded, and two-byte characters sort after every single byte.
    const FakeDisk japanese = DiskWithDocuments(root, {"\xC9t\xE9.cvd", "eau.cvd", "zoo.cvd",
                                                       "\x82"
                                                       "a.cvd",
                                                       "\x82"
                                                       "A.cvd",
                                                       jp + ".cvd"});
    // Here 0xC9 stays a single byte and sorts below the pairs, which compare as 0x8241, 0x8261 and
    // 0x955C. Folding the second byte would make the first two equal and leave their order open.
    EXPECT_EQ(Describe(*BuildFavModel(root, japanese.Lister(), test::JapaneseCodePage())),
              (std::vector<std::string>{"eau.cvd", "zoo.cvd", "\xC9t\xE9.cvd",
                                        "\x82"
                                        "A.cvd",
                                        "\x82"
                                        "a.cvd",
                                        jp + ".cvd"}));
}

TEST(BuildFavModel, AFolderThatCannotBeListedHasNoChildren) {
    FakeDisk disk;
    const std::string root = "C:\\fav";
    disk.AddFolder(root);
    disk.AddEntry(root, "gone", true); // removed between the two listings
    disk.AddEntry(root, "keep.cvd", false);
    const auto model = BuildFavModel(root, disk.Lister(), AsciiCodePageText());
    // A failed listing costs only the children: the folder keeps its place in the model, and its
    // siblings are still read.
    EXPECT_EQ(Describe(*model), (std::vector<std::string>{"gone/", "keep.cvd"}));

    // Even for a root that cannot be listed the builder returns a node, so the result can be used
    // without a null check.
    const auto missingRoot = BuildFavModel("C:\\nowhere", disk.Lister(), AsciiCodePageText());
    EXPECT_TRUE(missingRoot->m_children.empty());
}

// A folder that lists itself again (a junction pointing back up) ends where paths become too
// long for the system, instead of recursing without end.
TEST(BuildFavModel, TheDescentEndsAtTheLongestPath) {
    // The lister ignores the path it is asked for, so every folder seems to hold one more folder
    // and only the builder's own limit can stop the descent.
    const ListDirectory loop = [](const std::string&) {
        return std::optional<std::vector<DirectoryEntry>>{{{"loop", kDirectoryAttribute}}};
    };
    const std::string root = "C:\\fav";
    const auto model = BuildFavModel(root, loop, AsciiCodePageText());
    std::string path = root;
    const CFavNode* node = model.get();
    // Nodes hold just their own names, so the full path is put together again on the way down the
    // single chain.
    while (!node->m_children.empty()) {
        node = node->m_children.front().get();
        path += "\\" + node->m_strName;
    }
    // The folder that first passes the limit is still in the model but is not listed, so the
    // overshoot is at most one "\loop". From a root of 6 characters with 5 more per level, and a
    // limit of 259, the chain ends at 6 + 51 * 5 = 261.
    EXPECT_GT(path.size(), kMaxPathChars);
    EXPECT_LE(path.size(), kMaxPathChars + std::string("\\loop").size());
}

TEST(FolderPathOfItem, TheRootItemIsTheRootPathAndOthersJoinTheirLabels) {
    const CodePageText ascii = AsciiCodePageText();
    const CodePageText japanese = test::JapaneseCodePage();
    const std::string jp = test::kTrailBackslash;
    const struct {
        const CodePageText* cp;
        std::string root;
        std::vector<std::string> labels;
        std::string path;
    } cases[] = {
        {&ascii, "C:\\prog\\favorite", {}, "C:\\prog\\favorite"},
        {&ascii, "C:\\prog\\favorite\\", {}, "C:\\prog\\favorite\\"},
        {&ascii, "C:\\prog\\favorite", {"strings"}, "C:\\prog\\favorite\\strings"},
        {&ascii, "C:\\prog\\favorite\\", {"a", "b c"}, "C:\\prog\\favorite\\a\\b c"},
        {&ascii, "C:\\fav", {"a\\"}, "C:\\fav\\a"},
        {&japanese, "C:\\fav", {jp}, "C:\\fav\\" + jp},
        {&japanese, "C:\\fav", {jp, "x"}, "C:\\fav\\" + jp + "\\x"},
    };
    // Without labels the root comes back exactly as given, trailing backslash included. With
    // labels one separator goes between the parts, and a backslash at the end of a label is
    // dropped. The last byte of the Japanese name only looks like a backslash, so it stays and a
    // real separator still follows it.
    for (const auto& c : cases) {
        EXPECT_EQ(FolderPathOfItem(*c.cp, c.root, c.labels), c.path) << c.path;
    }
}

} // namespace
} // namespace curvio
