/*
 * Measures how far a pointer's picture reaches from its hot spot, then places a popup clear of it.
 * PlacePreview first settles on below or above, and only then clamps the corner to the work area.
 * The upward flag records that first choice and isn't revised by the clamp.
 */
#include "core/favorites/preview_placement.h"

#include <algorithm>
#include <cstddef>
#include <optional>

namespace curvio {

namespace {

bool RowDraws(std::span<const std::uint8_t> row, int width) {
    // Stops at the width, so padding bits after the last pixel are never read.
    for (int x = 0; x < width; ++x)
        if ((row[static_cast<std::size_t>(x / 8)] & (0x80 >> (x % 8))) == 0)
            return true;
    return false;
}

bool Contains(const PixelRect& r, PixelPoint p) {
    // The right and bottom edges lie outside.
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

} // namespace

PointerExtent PointerExtentFromMask(std::span<const std::uint8_t> mask, int stride, int width,
                                    int rows, int hotSpotY, int fallbackHeight) {
    const PointerExtent unknown{0, fallbackHeight};
    // Passing this test guarantees that every row slice taken below lies within the mask.
    if (width <= 0 || rows <= 0 || stride < (width + 7) / 8 ||
        mask.size() < static_cast<std::size_t>(stride) * static_cast<std::size_t>(rows))
        return unknown;
    std::optional<int> first;
    int last = 0;
    for (int y = 0; y < rows; ++y) {
        if (!RowDraws(mask.subspan(static_cast<std::size_t>(y) * static_cast<std::size_t>(stride),
                                   static_cast<std::size_t>(stride)),
                      width))
            continue;
        if (!first)
            first = y;
        last = y;
    }
    if (!first)
        return unknown;
    // With drawn rows 3 to 18 and the hot spot in row 5, above is 2 and below is 14.
    return {hotSpotY - *first, last + 1 - hotSpotY};
}

PreviewPlacement PlacePreview(const PixelRect& workArea, PixelPoint pointer,
                              const PixelRect& anchor, ThumbnailSize size, PointerExtent extent) {
    PreviewPlacement placement;
    PixelPoint& at = placement.topLeft;
    // Reads the corner through a reference, so it has to be called after the corner is set.
    const auto reachesBelow = [&] { return at.y + size.height > workArea.bottom; };
    if (anchor.IsEmpty() || Contains(anchor, pointer)) {
        at = {pointer.x, pointer.y + extent.below};
        if (reachesBelow()) {
            at.y = pointer.y - size.height - extent.above;
            placement.upward = true;
        }
    } else {
        at = {(anchor.left + anchor.right) / 2, anchor.bottom};
        if (reachesBelow()) {
            at.y = anchor.top - size.height;
            placement.upward = true;
        }
    }
    // The top edge is applied last, so it wins for a popup taller than the work area: height 700
    // in 0..600 gives -100, then 0.
    at.y = std::max(std::min(at.y, workArea.bottom - size.height), workArea.top);
    at.x = std::max(std::min(at.x, workArea.right - size.width), workArea.left);
    return placement;
}

} // namespace curvio
