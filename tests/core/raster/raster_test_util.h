#pragma once
// Small helpers for the raster tests: pictures as text, one hex digit per pixel, top row first.
#include "core/raster/picture.h"

#include <string>
#include <vector>

namespace curvio::test {

inline std::vector<std::string> PictureRows(const Picture& p) {
    std::vector<std::string> rows;
    for (int y = 0; y < p.Height(); ++y) {
        std::string row;
        for (int x = 0; x < p.Width(); ++x) {
            row += "0123456789ABCDEF"[p.Pixel(x, y)];
        }
        rows.push_back(row);
    }
    return rows;
}

inline std::vector<PixelPoint> PixelsOfSlot(const Picture& p, int slot) {
    std::vector<PixelPoint> found;
    for (int y = 0; y < p.Height(); ++y) {
        for (int x = 0; x < p.Width(); ++x) {
            if (p.Pixel(x, y) == slot) {
                found.push_back({x, y});
            }
        }
    }
    return found;
}

} // namespace curvio::test
