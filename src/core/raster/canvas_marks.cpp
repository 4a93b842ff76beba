/*
 * Composes each mark from clipped Fill and Frame calls on the picture; nothing is kept between
 * calls.
 */
#include "core/raster/canvas_marks.h"

#include "core/document/curve_data.h"

namespace curvio {

void DrawZeroMark(Picture& picture, const PixelRect& clip, int x, int row) {
    picture.Fill({x - 2, row - 1, x + 3, row + 2}, slot::kZeroMark, clip);
    picture.Fill({x - 1, row - 2, x + 2, row + 3}, slot::kZeroMark, clip);
    // Has to come last, since both blocks above cover the centre pixel.
    picture.Fill({x, row, x + 1, row + 1}, slot::kBackground, clip);
}

void DrawPointMarker(Picture& picture, const PixelRect& clip, const PixelRect& square,
                     std::uint8_t kind, bool lastPoint) {
    // Tested before the kind, so a last point that is an anchor is filled, not framed.
    if (lastPoint) {
        picture.Fill(square, slot::kLastMarker, clip);
    } else if (kind == MK_START) {
        picture.Fill(square, slot::kFirstMarker, clip);
    } else if (kind == MK_ANCHOR) {
        picture.Frame(square, slot::kAnchorFrame, clip);
    } else {
        picture.Fill(square, slot::kHandleMarker, clip);
    }
}

} // namespace curvio
