#include "core/bars/toolbar_layout.h"

#include <algorithm>

namespace curvio {

BarSize CalcToolSize(const std::vector<ToolItem>& items, BarSize button) {
    int x = 0;
    int y = 0;
    BarSize extent;
    for (const ToolItem& item : items) {
        if (item.hidden)
            continue;
        if (item.separator && item.wrap) {
            extent.cy = std::max(extent.cy, y + button.cy + item.width);
            y += button.cy + item.width;
            x = 0;
            continue;
        }
        if (item.separator) {
            x += item.width;
            extent.cx = std::max(extent.cx, x);
        } else {
            x += button.cx;
            extent.cx = std::max(extent.cx, x);
            extent.cy = std::max(extent.cy, y + button.cy);
        }
        if (item.wrap) {
            y += button.cy;
            x = 0;
        }
    }
    return extent;
}

int WrapTools(std::vector<ToolItem>& items, int width, BarSize button) {
    for (ToolItem& item : items)
        item.wrap = false;
    auto itemWidth = [&](const ToolItem& item) { return item.separator ? item.width : button.cx; };
    int rows = 1;
    int x = 0;
    size_t rowStart = 0;
    int lastVisible = -1;
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].hidden)
            continue;
        int dx = itemWidth(items[i]);
        if (x > 0 && x + dx > width && !items[i].separator && lastVisible >= 0) {
            // Break at the row's last separator, carrying the items after it to the new row.
            size_t breakAt = static_cast<size_t>(lastVisible);
            for (size_t j = i; j-- > rowStart;) {
                if (!items[j].hidden && items[j].separator) {
                    breakAt = j;
                    break;
                }
            }
            items[breakAt].wrap = true;
            ++rows;
            rowStart = breakAt + 1;
            x = 0;
            for (size_t j = rowStart; j < i; ++j)
                if (!items[j].hidden)
                    x += itemWidth(items[j]);
        }
        x += dx;
        lastVisible = static_cast<int>(i);
    }
    return rows;
}

BarSize WrapToNarrowest(std::vector<ToolItem>& items, int width, BarSize button) {
    int rows = WrapTools(items, width, button);
    int narrowest = CalcToolSize(items, button).cx;
    // Shrink while the row count holds; each step removes at least one pixel.
    for (int candidate = narrowest - 1; candidate > 0; --candidate) {
        if (WrapTools(items, candidate, button) != rows)
            break;
        narrowest = std::min(candidate, CalcToolSize(items, button).cx);
        candidate = narrowest;
    }
    WrapTools(items, narrowest, button);
    return CalcToolSize(items, button);
}

BarSize WrapToHeight(std::vector<ToolItem>& items, int height, BarSize button) {
    WrapTools(items, 32767, button);
    int widest = CalcToolSize(items, button).cx;
    for (int candidate = 1; candidate <= widest; ++candidate) {
        WrapTools(items, candidate, button);
        BarSize size = CalcToolSize(items, button);
        if (size.cy <= height)
            return size;
        candidate = std::max(candidate, size.cx);
    }
    WrapTools(items, widest, button);
    return CalcToolSize(items, button);
}

} // namespace curvio
