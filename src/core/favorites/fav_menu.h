#pragma once
// The entries of the main window's Favorites menu, made from the favorites model: every folder
// and document under the root, in model order, each with its own command in a fixed range.
#include "core/favorites/fav_model.h"

#include <cstdint>
#include <string>
#include <vector>

namespace curvio {

struct FavMenuEntry {
    std::uint32_t id = 0;
    // What the menu shows: a folder's name, a document's file name without ".cvd".
    std::string text;
    std::string path;
    bool folder = false;
    // A folder with anything in it opens a submenu of these; an empty one is a plain item.
    std::vector<FavMenuEntry> children;
};

// The entries for the root's children and, recursively, theirs, numbered from firstId in the
// order the menu shows them (a folder before what it holds). Entries that would need a number
// past lastId are left out: the range bounds the menu.
std::vector<FavMenuEntry> BuildFavMenuEntries(const CFavNode& root, const std::string& rootPath,
                                              const CodePageText& cp, std::uint32_t firstId,
                                              std::uint32_t lastId);

} // namespace curvio
