#pragma once
// Where a bar dropped on a dock bar goes among the dock bar's rows.
#include "core/bars/bar_geometry.h"

#include <cstddef>
#include <vector>

namespace curvio {

// A row's place across the dock bar (top and height of a horizontal dock bar's row, left and
// width of a vertical one's) at the last layout.
struct RowSpan {
    int start = 0;
    int thickness = 0;
};

struct DockInsert {
    // The row the bar joins, or before which a new row starts (the row count: a new last row).
    size_t row = 0;
    bool newRow = false;
    // The bar's place in a joined row.
    size_t index = 0;
};

// `spans` are the rows' places and `leads` the leading edges (left, or top) of each row's bars
// in order, in the coordinates of `drop`. The middle of the drop rectangle across the dock bar
// picks the row: before a row's start a new row begins there, inside a row the bar joins it
// before the first bar whose leading edge lies beyond the drop's, and past the last row it
// starts a new last row. Rows without a span are never joined.
DockInsert FindDockInsert(const std::vector<RowSpan>& spans,
                          const std::vector<std::vector<int>>& leads, BarRect drop, bool horz);

} // namespace curvio
