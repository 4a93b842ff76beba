#pragma once
// The palette slots of canvas and thumbnail pictures and the small marks drawn into them.
// Palette index n of every such picture is the resolved colour of colour slot n.
#include "core/raster/picture.h"

#include <cstdint>

namespace curvio {

namespace slot {
inline constexpr int kBackground = 0;   // also the centre pixel of a zero mark
inline constexpr int kGrid = 1;         // beat lines and the five guide lines
inline constexpr int kMeasure = 2;      // measure lines
inline constexpr int kPreviewBar = 3;   // value preview bars
inline constexpr int kZeroMark = 4;     // preview value at its minimum or pitch near the centre
inline constexpr int kCurve = 5;        // the curve and the dotted Bezier handle lines
inline constexpr int kFirstMarker = 6;  // filled marker of the first point
inline constexpr int kAnchorFrame = 7;  // hollow marker of segment end points
inline constexpr int kHandleMarker = 8; // filled marker of Bezier handles and any other kind
inline constexpr int kLastMarker = 9;   // filled marker of the last point
} // namespace slot

// A plus-shaped mark centred on (x, row): a 5 x 3 and a 3 x 5 block in the zero-mark slot,
// with the centre pixel in the background slot.
void DrawZeroMark(Picture& picture, const PixelRect& clip, int x, int row);

// A point's marker square: the last point (when it is not also the first) filled in its own
// slot; else by marker kind the first point filled, a segment end point framed, a handle (or
// any other kind) filled.
void DrawPointMarker(Picture& picture, const PixelRect& clip, const PixelRect& square,
                     std::uint8_t kind, bool lastPoint);

} // namespace curvio
