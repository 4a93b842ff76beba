/*
 * Checks how a folder tree is rebuilt without losing what was open and selected. FolderItemsOf
 * makes fresh, unmarked items from the favorites model, and RestoreTreeState then copies the
 * expanded and selected bits of the earlier records onto them in place. It also returns the index
 * path to the selected item, one index per level, or nothing when no selection survives.
 */
#include "core/favorites/tree_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace curvio {
namespace {

using Items = std::vector<TreeItemState>;

// The two bits after the label are expanded and selected, in that order; the three helpers differ
// only in them.
TreeItemState Item(std::string label, Items children = {}) {
    return {std::move(label), false, false, std::move(children)};
}
TreeItemState Expanded(std::string label, Items children = {}) {
    return {std::move(label), true, false, std::move(children)};
}
TreeItemState Selected(std::string label, Items children = {}) {
    return {std::move(label), false, true, std::move(children)};
}

// Nodes added with false, such as slap.cvd, are left out at both levels, and a folder without
// subfolders still gives an item.
TEST(FolderItemsOf, ShowsTheFoldersOfTheModelInItsOrder) {
    CFavNode root;
    CFavNode& bass = root.AddChild("Bass", true);
    bass.AddChild("Fretless", true);
    bass.AddChild("slap.cvd", false);
    root.AddChild("Strings", true);
    root.AddChild("lead.cvd", false);
    EXPECT_EQ(FolderItemsOf(root), (Items{Item("Bass", {Item("Fretless")}), Item("Strings")}));
    EXPECT_TRUE(FolderItemsOf(CFavNode{}).empty());
}

// Matching runs forward only, level by level. A record that does not fit the current item is
// dropped, so a removed Arps is skipped and Bass still matches. A new Arps in front finds no
// partner, uses up the records for Bass and Strings, and leaves both unmarked. Items keep their
// own label spelling when only the case differs.
TEST(RestoreTreeState, RecordsGiveTheirBitsToTheItemsTheyMatchInOrder) {
    const struct {
        const char* what;
        Items records;
        Items items;
        Items restored;
        // Indexes from the top level down: {0, 1} is the second child of the first item, even if
        // that parent is collapsed. With two selected records both items keep the bit, but the
        // path names the first.
        std::optional<std::vector<std::size_t>> selected;
    } cases[] = {
        {"the same folders",
         {Expanded("Bass", {Selected("Fretless")}), Item("Strings")},
         {Item("Bass", {Item("Fretless")}), Item("Strings")},
         {Expanded("Bass", {Selected("Fretless")}), Item("Strings")},
         std::vector<std::size_t>{0, 0}},
        {"a folder added after the others",
         {Expanded("Bass", {Item("Fretless")}), Selected("Strings")},
         {Item("Bass", {Item("Fretless")}), Item("Strings"), Item("Winds")},
         {Expanded("Bass", {Item("Fretless")}), Selected("Strings"), Item("Winds")},
         std::vector<std::size_t>{1}},
        {"a folder added before the others drops their records",
         {Expanded("Bass", {Item("Fretless")}), Selected("Strings")},
         {Item("Arps"), Item("Bass", {Item("Fretless")}), Item("Strings")},
         {Item("Arps"), Item("Bass", {Item("Fretless")}), Item("Strings")},
         std::nullopt},
        {"a removed folder's record is dropped",
         {Item("Arps"), Expanded("Bass"), Selected("Strings")},
         {Item("Bass"), Item("Strings")},
         {Expanded("Bass"), Selected("Strings")},
         std::vector<std::size_t>{1}},
        {"labels match without regard to case",
         {Expanded("bass", {Selected("FRETLESS")})},
         {Item("Bass", {Item("Fretless")})},
         {Expanded("Bass", {Selected("Fretless")})},
         std::vector<std::size_t>{0, 0}},
        {"a selected folder inside a collapsed one",
         {Item("Bass", {Item("A"), Selected("B")})},
         {Item("Bass", {Item("A"), Item("B")})},
         {Item("Bass", {Item("A"), Selected("B")})},
         std::vector<std::size_t>{0, 1}},
        {"the selected folder is gone",
         {Expanded("Bass", {Selected("Fretless")})},
         {Item("Bass")},
         {Expanded("Bass")},
         std::nullopt},
        {"the first selected record wins",
         {Selected("A"), Selected("B")},
         {Item("A"), Item("B")},
         {Selected("A"), Selected("B")},
         std::vector<std::size_t>{0}},
        {"an empty tree before the rebuild",
         {},
         {Item("A", {Item("B")})},
         {Item("A", {Item("B")})},
         std::nullopt},
    };
    // Supplies the text rules needed to match labels such as FRETLESS and Fretless.
    const CodePageText cp = AsciiCodePageText();
    for (const auto& c : cases) {
        // The restore writes into the items, so it works on a copy of the constant case.
        Items items = c.items;
        EXPECT_EQ(RestoreTreeState(cp, items, c.records), c.selected) << c.what;
        // Compares whole subtrees, so a bit set on a wrong item fails even when the returned path
        // is right.
        EXPECT_EQ(items, c.restored) << c.what;
    }
}

} // namespace
} // namespace curvio
