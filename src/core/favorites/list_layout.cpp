/*
 * Computes pixel positions for one list entry and for the list around it, keeping no state.
 * LayoutFavEntry puts the picture one caption height below the entry's top, so the caller has to
 * pass the same caption height and factor to it as to FavEntryHeight. Fractions are cut off, not
 * rounded.
 */
#include "core/favorites/list_layout.h"

#include "core/raster/thumbnail_render.h"

#include <cmath>

namespace curvio {

namespace {

// Full-size thumbnails show the value band's 128 rows.
constexpr int kFullPictureRows = 128;

} // namespace

int SizeIndexOfFactor(double factor) {
    return static_cast<int>(std::trunc(factor * 10));
}

int FavEntryHeight(int captionHeight, double factor) {
    // With a caption of 16, factor 0.3 gives 38.4, cut to 38, so the entry is 54 high.
    return captionHeight + static_cast<int>(std::trunc(factor * kFullPictureRows));
}

FavEntryLayout LayoutFavEntry(const PixelRect& entry, int captionHeight, int canvasWidth,
                              double factor) {
    const int pictureTop = entry.top + captionHeight;
    const int pictureRight = entry.left + ThumbnailSizeFor(factor, canvasWidth).width;
    return {{entry.left, entry.top, entry.right, pictureTop},
            {entry.left, pictureTop},
            {pictureRight, pictureTop, entry.right, entry.bottom},
            {entry.left + 1, entry.top + 1}};
}

int FirstHorizontalExtent(int canvasWidth, int sizeIndex) {
    // Width 205 at index 5 gives 102.5, cut to 102.
    return static_cast<int>(std::trunc(canvasWidth * sizeIndex * 0.1));
}

PixelPoint KeyboardMenuPoint(const PixelRect& client, const std::optional<PixelRect>& selected) {
    if (!selected) {
        return {client.left, client.top};
    }
    return {(client.left + client.right) / 2, (selected->top + selected->bottom) / 2};
}

} // namespace curvio
