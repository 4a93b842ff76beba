#include "core/bars/dock_rows.h"

namespace curvio {

DockInsert FindDockInsert(const std::vector<RowSpan>& spans,
                          const std::vector<std::vector<int>>& leads, BarRect drop, bool horz) {
    int across = horz ? (drop.top + drop.bottom) / 2 : (drop.left + drop.right) / 2;
    int along = horz ? drop.left : drop.top;
    size_t rows = std::min(spans.size(), leads.size());
    for (size_t row = 0; row < rows; ++row) {
        if (across < spans[row].start)
            return DockInsert{row, true, 0};
        if (across < spans[row].start + spans[row].thickness) {
            const std::vector<int>& bars = leads[row];
            size_t index = 0;
            while (index < bars.size() && bars[index] <= along)
                ++index;
            return DockInsert{row, false, index};
        }
    }
    return DockInsert{leads.size(), true, 0};
}

} // namespace curvio
