#pragma once
// The size of the canvas picture that every editor view shares, derived from the primary
// screen and the two canvas factors, and the bitmap header that describes it.
#include "core/settings/colors.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace curvio {

struct CanvasGeometry {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t bandTop = 0;   // canvas row of the top of the value band
    std::int32_t rowStride = 0; // bytes per 4-bit row, whole 32-bit words
    std::uint32_t imageSize = 0;

    bool operator==(const CanvasGeometry&) const = default;
};

// Width (screen width / 2) x (width factor + 1), height likewise, integer division throughout.
// The factors are expected in 1..9 as the general options keep them.
CanvasGeometry ComputeCanvasGeometry(std::int32_t screenWidth, std::int32_t screenHeight,
                                     std::uint8_t widthFactor, std::uint8_t heightFactor);

inline constexpr std::size_t kBitmapInfoHeaderSize = 40;
using CanvasBitmapInfo = std::array<std::uint8_t, kBitmapInfoHeaderSize + sizeof(Palette)>;

// The 40-byte bitmap-info header of the bottom-up 4-bit canvas (1 plane, no compression,
// 10 colours used and important) followed by its 10-entry colour table.
CanvasBitmapInfo BuildCanvasBitmapInfo(const CanvasGeometry& geometry, const Palette& palette);

} // namespace curvio
