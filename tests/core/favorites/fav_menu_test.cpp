/*
 * Checks how a tree of favorites becomes numbered menu entries. A hand-built CFavNode tree goes
 * through BuildFavMenuEntries, and the nested result is flattened to indented text lines, so one
 * vector comparison covers ids, names, folder marks, paths and nesting together. Both tests share
 * that tree: one gives it an id range with room to spare, the other gives it ranges that run out.
 */
#include "core/favorites/fav_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace curvio {
namespace {

// The entries as indented lines: "id text path", a folder's text followed by "/".
void Describe(const std::vector<FavMenuEntry>& entries, const std::string& indent,
              std::vector<std::string>& out) {
    for (const FavMenuEntry& entry : entries) {
        out.push_back(indent + std::to_string(entry.id) + " " + entry.text +
                      (entry.folder ? "/ " : " ") + entry.path);
        // The children follow their folder's own line at once, so the lines come out depth first,
        // which is also the order in which the ids rise.
        Describe(entry.children, indent + "  ", out);
    }
}

std::vector<std::string> Describe(const std::vector<FavMenuEntry>& entries) {
    std::vector<std::string> out;
    Describe(entries, "", out);
    return out;
}

// root: Bass/ (Deep.cvd, Empty/), Drums/ (empty), Rock&Roll.cvd, x.CVD
CFavNode Model() {
    CFavNode root;
    CFavNode& bass = root.AddChild("Bass", true);
    bass.AddChild("Deep.cvd", false);
    bass.AddChild("Empty", true);
    root.AddChild("Drums", true);
    root.AddChild("Rock&Roll.cvd", false);
    root.AddChild("x.CVD", false);
    return root;
}

TEST(BuildFavMenuEntries, NumbersEveryFolderAndDocumentInMenuOrderWithPathsAndNames) {
    const CFavNode root = Model();
    // A trailing backslash on the root must make no difference: both spellings give the same child
    // paths, with a single separator.
    for (const char* rootPath : {"C:\\prog\\favorite", "C:\\prog\\favorite\\"}) {
        const std::vector<FavMenuEntry> entries =
            BuildFavMenuEntries(root, rootPath, AsciiCodePageText(), 15000, 19999);
        EXPECT_EQ(Describe(entries), (std::vector<std::string>{
                                         "15000 Bass/ C:\\prog\\favorite\\Bass",
                                         "  15001 Deep C:\\prog\\favorite\\Bass\\Deep.cvd",
                                         "  15002 Empty/ C:\\prog\\favorite\\Bass\\Empty",
                                         "15003 Drums/ C:\\prog\\favorite\\Drums",
                                         "15004 Rock&Roll C:\\prog\\favorite\\Rock&Roll.cvd",
                                         "15005 x C:\\prog\\favorite\\x.CVD",
                                     }))
            << rootPath;
    }
}

TEST(BuildFavMenuEntries, LeavesOutWhatTheRangeCannotNumber) {
    const CFavNode root = Model();
    const struct {
        std::uint32_t last;
        std::vector<std::string> texts;
    } cases[] = {
        {15002,
         {"15000 Bass/ C:\\f\\Bass", "  15001 Deep C:\\f\\Bass\\Deep.cvd",
          "  15002 Empty/ C:\\f\\Bass\\Empty"}},
        {15000, {"15000 Bass/ C:\\f\\Bass"}}, // a folder whose children have no room is empty
        {14999, {}},
    };
    // The last id is inclusive. With 15002 the third entry, Empty, still gets a number, while
    // Drums would need 15003 and drops out with everything after it. 14999 lies below the first
    // id, so the range is empty.
    for (const auto& c : cases) {
        const std::vector<FavMenuEntry> entries =
            BuildFavMenuEntries(root, "C:\\f", AsciiCodePageText(), 15000, c.last);
        EXPECT_EQ(Describe(entries), c.texts) << c.last;
    }
    EXPECT_TRUE(
        BuildFavMenuEntries(CFavNode{}, "C:\\f", AsciiCodePageText(), 15000, 19999).empty());
}

} // namespace
} // namespace curvio
