#pragma once
// The folder tree control's items over the favorites model: the root item and the model's
// folders below it, rebuilt from a new model with the expanded folders, the selection and the
// scroll positions kept where the folders are still there.
#include "common/tree_item_text.h"
#include "core/favorites/fav_model.h"

#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

// Image list positions of the tree's pictures.
inline constexpr int kFavTreeFolderImage = 1;
inline constexpr int kFavTreeOpenFolderImage = 2;

// The tree's 16x16 pictures: the program's icon, then the system's small closed and open
// folder icons of `folder`. The caller destroys the list.
HIMAGELIST CreateFavTreeImageList(HICON programIcon, const std::string& folder);

// Replaces every item of `tree` by the root item (labelled rootLabel, expanded) and the
// model's folders in model order, restores the recorded state and selects the folder that was
// selected, or the root item. The caller holds the model lock.
void RebuildFolderTree(HWND tree, const curvio::CFavNode& root, const std::string& rootLabel,
                       const curvio::CodePageText& cp);

// The labels from the root item's child down to `item`; empty for the root item.
std::vector<std::string> LabelsBelowRoot(HWND tree, HTREEITEM item);
