#include "core/settings/canvas_geometry.h"

#include "core/document/curve_data.h"
#include "core/raster/picture.h"
#include "core/settings/byte_io.h"

#include <algorithm>

namespace curvio {

namespace {

constexpr std::uint16_t kBitsPerPixel = 4;

} // namespace

CanvasGeometry ComputeCanvasGeometry(std::int32_t screenWidth, std::int32_t screenHeight,
                                     std::uint8_t widthFactor, std::uint8_t heightFactor) {
    CanvasGeometry g;
    g.width = (screenWidth / 2) * (widthFactor + 1);
    g.height = (screenHeight / 2) * (heightFactor + 1);
    g.bandTop = BandTopForCanvasHeight(g.height);
    g.rowStride = static_cast<std::int32_t>(RowStride4(g.width));
    g.imageSize = static_cast<std::uint32_t>(g.rowStride) * static_cast<std::uint32_t>(g.height);
    return g;
}

CanvasBitmapInfo BuildCanvasBitmapInfo(const CanvasGeometry& geometry, const Palette& palette) {
    CanvasBitmapInfo b{};
    bytes::PutU32(b, 0, kBitmapInfoHeaderSize);
    bytes::PutI32(b, 4, geometry.width);
    bytes::PutI32(b, 8, geometry.height); // positive: rows bottom-up
    bytes::PutU16(b, 12, 1);              // planes
    bytes::PutU16(b, 14, kBitsPerPixel);
    bytes::PutU32(b, 16, 0); // uncompressed
    bytes::PutU32(b, 20, geometry.imageSize);
    bytes::PutU32(b, 32, kColorSlotCount); // colours used
    bytes::PutU32(b, 36, kColorSlotCount); // colours important
    std::copy(palette.begin(), palette.end(), b.begin() + kBitmapInfoHeaderSize);
    return b;
}

} // namespace curvio
