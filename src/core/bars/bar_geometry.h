#pragma once
// Points, sizes and rectangles of the control bar geometry, in whatever pixel coordinates the
// caller uses (screen or a dock bar's client area). Rectangles exclude their right and bottom
// edges, as window rectangles do.
#include <algorithm>

namespace curvio {

struct BarSize {
    int cx = 0;
    int cy = 0;
    bool operator==(const BarSize&) const = default;
};

struct BarPoint {
    int x = 0;
    int y = 0;
    bool operator==(const BarPoint&) const = default;
};

struct BarRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const BarRect&) const = default;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    BarRect Offset(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    bool Intersects(const BarRect& other) const {
        return std::max(left, other.left) < std::min(right, other.right) &&
               std::max(top, other.top) < std::min(bottom, other.bottom);
    }
    static BarRect At(BarPoint topLeft, BarSize size) {
        return {topLeft.x, topLeft.y, topLeft.x + size.cx, topLeft.y + size.cy};
    }
};

} // namespace curvio
