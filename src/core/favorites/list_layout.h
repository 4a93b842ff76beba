#pragma once
// The arithmetic of the favorites document list: the thumbnail size setting, the height of an
// entry, where an entry's name line, picture and background go, the list's first horizontal
// extent, and where a context menu asked for from the keyboard opens.
#include "core/raster/picture.h"

#include <optional>

namespace curvio {

// The thumbnail size of the list: an index 1..10 whose factor is index x 0.1. A run starts at
// full size; the setting is not stored.
struct FavZoom {
    static constexpr int kMinIndex = 1;
    static constexpr int kMaxIndex = 10;
    int index = kMaxIndex;
    double Factor() const { return index * 0.1; }
};

// The size index a fill is asked for with: trunc(factor x 10).
int SizeIndexOfFactor(double factor);

// An entry is a name line of the caption height above a picture trunc(factor x 128) rows high.
int FavEntryHeight(int captionHeight, double factor);

struct FavEntryLayout {
    PixelRect caption;     // the name line across the whole entry
    PixelPoint picture;    // where the thumbnail's top-left corner goes
    PixelRect background;  // the part beside the picture, below the name line
    PixelPoint nameOrigin; // where the name text starts
};

// The parts of an entry drawn in `entry` for a canvas `canvasWidth` pixels wide.
FavEntryLayout LayoutFavEntry(const PixelRect& entry, int captionHeight, int canvasWidth,
                              double factor);

// The horizontal extent a fill starts from, trunc(canvas width x size index x 0.1); it widens
// to the widest name afterwards.
int FirstHorizontalExtent(int canvasWidth, int sizeIndex);

// Where the list's context menu opens when asked for from the keyboard: at the horizontal
// centre of the list and the vertical centre of the selected entry, or at the list's top-left
// corner without a selection. Client coordinates.
PixelPoint KeyboardMenuPoint(const PixelRect& client, const std::optional<PixelRect>& selected);

} // namespace curvio
