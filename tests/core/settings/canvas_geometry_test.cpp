#include "core/settings/canvas_geometry.h"

#include <gtest/gtest.h>

#include <vector>

namespace curvio {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(CanvasGeometry, SizesFollowScreenAndFactors) {
    const struct {
        std::int32_t screenW, screenH;
        std::uint8_t wf, hf;
        CanvasGeometry g;
    } cases[] = {
        // 1280/2*2 = 1280 wide, 4 bits: 640 bytes a row; 1024/2*2 = 1024 high.
        {1280, 1024, 1, 1, {1280, 1024, 448, 640, 640 * 1024}},
        // Odd screen sizes divide first: 1365/2 = 682, x 4 = 2728; 767/2 = 383, x 10 = 3830.
        {1365, 767, 3, 9, {2728, 3830, 1851, 1364, 1364 * 3830}},
        // 9/2 x 2 = 8 pixels of 4 bits fill exactly one 32-bit word.
        {9, 300, 1, 1, {8, 300, 86, 4, 1200}},
        // 10 pixels are 40 bits: rounded up to two words, 8 bytes.
        {10, 300, 1, 1, {10, 300, 86, 8, 2400}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ComputeCanvasGeometry(c.screenW, c.screenH, c.wf, c.hf), c.g)
            << c.screenW << "x" << c.screenH;
    }
}

TEST(CanvasGeometry, BitmapInfoIsTheBottomUpFourBitHeaderWithTenColours) {
    const CanvasGeometry g = ComputeCanvasGeometry(1280, 1024, 1, 1);
    Palette palette{};
    for (std::size_t i = 0; i < palette.size(); ++i) {
        palette[i] = static_cast<std::uint8_t>(i + 1);
    }
    const CanvasBitmapInfo info = BuildCanvasBitmapInfo(g, palette);
    const Bytes header(info.begin(), info.begin() + 40);
    const Bytes expected{40,   0,    0,    0,               // header size
                         0x00, 0x05, 0,    0,               // width 1280
                         0x00, 0x04, 0,    0,               // height 1024, positive: bottom-up
                         1,    0,    4,    0,               // planes, bits per pixel
                         0,    0,    0,    0,               // uncompressed
                         0x00, 0x00, 0x0A, 0,               // image size 640 x 1024
                         0,    0,    0,    0, 0,  0, 0, 0,  // resolution
                         10,   0,    0,    0, 10, 0, 0, 0}; // colours used, important
    EXPECT_EQ(header, expected);
    EXPECT_EQ(Bytes(info.begin() + 40, info.end()), Bytes(palette.begin(), palette.end()));
}

} // namespace
} // namespace curvio
