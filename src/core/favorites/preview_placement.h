#pragma once
// Where the document preview opens on the screen: below the pointer or below the menu item or
// tab it rests on, above them when there is no room below, and always inside the work area.
#include "core/raster/picture.h"
#include "core/raster/thumbnail_render.h"

#include <cstdint>
#include <span>

namespace curvio {

// How far the pointer's picture reaches above and below its hot spot, in rows.
struct PointerExtent {
    int above = 0;
    int below = 0;
    friend bool operator==(const PointerExtent&, const PointerExtent&) = default;
};

// The extent of a pointer from its AND mask: `rows` rows of `width` pixels from the top, one
// bit per pixel (most significant first), `stride` bytes a row; a clear bit is a pixel the
// pointer draws. The first and last rows that draw anything give above = hotSpotY - first and
// below = last + 1 - hotSpotY. A mask too short for its rows, or one that draws nothing, gives
// 0 above and `fallbackHeight` below, as a pointer that cannot be looked at.
PointerExtent PointerExtentFromMask(std::span<const std::uint8_t> mask, int stride, int width,
                                    int rows, int hotSpotY, int fallbackHeight);

struct PreviewPlacement {
    PixelPoint topLeft;
    // The popup opens above its anchor, so it slides in upwards.
    bool upward = false;
    friend bool operator==(const PreviewPlacement&, const PreviewPlacement&) = default;
};

// The popup's place. With the pointer inside `anchor` (the item or tab that started the
// preview; an empty one counts as holding the pointer), it opens at the pointer, below the
// pointer's picture, or above it when it would reach below the work area. Otherwise it opens
// at the anchor's horizontal centre below the anchor, or above it. In every case it is then
// moved back inside the work area: up and left off the bottom and right edges, then right and
// down off the left and top edges.
PreviewPlacement PlacePreview(const PixelRect& workArea, PixelPoint pointer,
                              const PixelRect& anchor, ThumbnailSize size, PointerExtent extent);

} // namespace curvio
