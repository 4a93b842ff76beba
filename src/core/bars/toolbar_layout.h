#pragma once
// The geometry of a toolbar's buttons: how much room they take and where the rows break.
// Buttons all have the toolbar's button size; a separator is as wide as its own width value
// and, when it ends a row, becomes a gap of that height between the rows.
#include "core/bars/bar_geometry.h"

#include <vector>

namespace curvio {

struct ToolItem {
    bool separator = false;
    bool hidden = false;
    // The row ends after this item.
    bool wrap = false;
    // Width of a separator (a placeholder for an embedded control is a wide separator).
    int width = 0;
};

// The extent of the items with their current row breaks: the largest x and y reached.
BarSize CalcToolSize(const std::vector<ToolItem>& items, BarSize button);

// Sets the row breaks so that no row is wider than `width` where that can be helped: a row
// breaks at its last separator before the item that does not fit, else just before that item.
// Returns the number of rows.
int WrapTools(std::vector<ToolItem>& items, int width, BarSize button);

// The narrowest wrap width that keeps the number of rows that `width` gives, with the row
// breaks set for it.
BarSize WrapToNarrowest(std::vector<ToolItem>& items, int width, BarSize button);

// The narrowest wrap whose extent is at most `height` high (the widest single row when none
// is), with the row breaks set for it.
BarSize WrapToHeight(std::vector<ToolItem>& items, int height, BarSize button);

} // namespace curvio
