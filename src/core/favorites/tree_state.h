#pragma once
// The state of the folder tree's items across a rebuild: before the items are deleted, the
// label and the expanded and selected bits of each are recorded as a tree of records; the new
// items, made from the new model, then take the bits of the records they match.
#include "core/favorites/fav_model.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace curvio {

struct TreeItemState {
    std::string label;
    bool expanded = false;
    bool selected = false;
    std::vector<TreeItemState> children;

    friend bool operator==(const TreeItemState&, const TreeItemState&) = default;
};

// The items under the tree's root item for a model: its folders, recursively, in model order,
// collapsed and not selected. Documents have no items.
std::vector<TreeItemState> FolderItemsOf(const CFavNode& root);

// Gives the new items the bits of the records, walking both lists of each parent side by side
// in their order: a record whose label equals the item's (without regard to case) gives its
// bits to the item and the two children lists are walked alike; a record that differs is
// dropped and the next record is compared with the same item. Items left when the records run
// out keep their default state. Returns the position (child index at each level) of the first
// item that took a selected bit, or nothing, in which case the root item is to be selected.
std::optional<std::vector<std::size_t>> RestoreTreeState(const CodePageText& cp,
                                                         std::vector<TreeItemState>& items,
                                                         const std::vector<TreeItemState>& records);

} // namespace curvio
