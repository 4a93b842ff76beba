#include "core/core_error.h"
#include "core/raster/picture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace curvio {
namespace {

TEST(RowStride4, RoundsUpToWholeWords) {
    const struct {
        int width;
        std::size_t stride;
    } cases[] = {{0, 0}, {1, 4}, {8, 4}, {9, 8}, {16, 8}, {17, 12}, {9600, 4800}, {1921, 964}};
    for (const auto& c : cases) {
        EXPECT_EQ(RowStride4(c.width), c.stride) << "width " << c.width;
    }
}

TEST(Picture, RowsAreStoredBottomUpWithTheLeftPixelInTheHighNibble) {
    PictureBuffer buffer(9, 3); // 8 bytes per row, 4 of them padding
    Picture& p = buffer.Get();
    ASSERT_EQ(p.Stride(), 8u);
    ASSERT_EQ(p.SizeBytes(), 24u);
    p.SetPixel(0, 0, 0xA);
    p.SetPixel(1, 2, 0xB);
    p.SetPixel(8, 1, 0xC);
    const std::uint8_t* bits = p.Bits();
    EXPECT_EQ(bits[2 * 8 + 0], 0xA0); // top row is stored last
    EXPECT_EQ(bits[0 * 8 + 0], 0x0B); // bottom row first, odd column in the low nibble
    EXPECT_EQ(bits[1 * 8 + 4], 0xC0);
    EXPECT_EQ(p.Pixel(0, 0), 0xA);
    EXPECT_EQ(p.Pixel(1, 2), 0xB);
    EXPECT_EQ(p.Pixel(8, 1), 0xC);
    p.SetPixel(-1, 0, 1); // outside: ignored
    p.SetPixel(9, 0, 1);
    p.SetPixel(0, 3, 1);
    int set = 0;
    for (std::size_t i = 0; i < p.SizeBytes(); ++i) {
        set += bits[i] != 0;
    }
    EXPECT_EQ(set, 3);
}

TEST(Picture, RejectsNegativeSizes) {
    std::uint8_t byte = 0;
    EXPECT_THROW(Picture(&byte, -1, 1), CoreError);
    EXPECT_THROW(Picture(&byte, 1, -1), CoreError);
}

// Every pixel and every padding byte is checked against a per-pixel model of the fill, over a
// background whose neighbouring nibbles differ, so a fill that touches one nibble too many or
// too few shows up.
TEST(Picture, FillIsNibbleExactNormalisedAndClipped) {
    constexpr int kWidth = 11;
    constexpr int kHeight = 4;
    const struct {
        PixelRect rect;
        PixelRect covered; // expected pixels after normalising and clipping
    } cases[] = {
        {{0, 0, 11, 4}, {0, 0, 11, 4}}, // whole picture, odd width
        {{1, 1, 2, 2}, {1, 1, 2, 2}},   // one pixel on an odd column
        {{2, 1, 3, 2}, {2, 1, 3, 2}},   // one pixel on an even column
        {{1, 0, 4, 4}, {1, 0, 4, 4}},   // odd left, even right
        {{3, 2, 10, 3}, {3, 2, 10, 3}}, // odd left, odd right... both partial bytes
        {{2, 0, 8, 1}, {2, 0, 8, 1}},   // whole bytes only
        {{7, 3, 2, 1}, {2, 1, 7, 3}},   // corners given the other way round
        {{-5, -2, 3, 2}, {0, 0, 3, 2}}, // clipped at the top left
        {{9, 2, 40, 9}, {9, 2, 11, 4}}, // clipped at the bottom right
        {{-9, 0, -1, 4}, {0, 0, 0, 0}}, // wholly outside
        {{4, 1, 4, 3}, {0, 0, 0, 0}},   // empty
    };
    for (const auto& c : cases) {
        PictureBuffer buffer(kWidth, kHeight);
        Picture& p = buffer.Get();
        std::vector<std::uint8_t> before(p.SizeBytes());
        for (std::size_t i = 0; i < before.size(); ++i) {
            before[i] = static_cast<std::uint8_t>(0x12 + 0x22 * (i % 7)); // 0x12, 0x34, ...
            p.Bits()[i] = before[i];
        }
        p.Fill(c.rect, 0xF);
        for (int y = 0; y < kHeight; ++y) {
            const std::size_t row = static_cast<std::size_t>(kHeight - 1 - y) * p.Stride();
            for (int x = 0; x < kWidth; ++x) {
                const bool inside = x >= c.covered.left && x < c.covered.right &&
                                    y >= c.covered.top && y < c.covered.bottom;
                const std::uint8_t old = before[row + x / 2];
                const int expected = inside ? 0xF : (x % 2 == 0 ? old >> 4 : old & 0xF);
                EXPECT_EQ(p.Pixel(x, y), expected)
                    << "rect " << c.rect.left << "," << c.rect.top << "," << c.rect.right << ","
                    << c.rect.bottom << " pixel " << x << "," << y;
            }
            // The unused low nibble after the last (even-indexed) column, then the padding.
            EXPECT_EQ(p.Bits()[row + kWidth / 2] & 0xF, before[row + kWidth / 2] & 0xF);
            for (std::size_t pad = (kWidth + 1) / 2; pad < p.Stride(); ++pad) {
                EXPECT_EQ(p.Bits()[row + pad], before[row + pad]) << "padding touched";
            }
        }
    }
}

TEST(Picture, FrameSetsOnlyTheOutermostRowsAndColumns) {
    PictureBuffer buffer(10, 10);
    Picture& p = buffer.Get();
    p.Frame({8, 7, 2, 1}, 7, p.Bounds()); // 6 x 6, corners reversed
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            const bool inside = x >= 2 && x < 8 && y >= 1 && y < 7;
            const bool border = inside && (x == 2 || x == 7 || y == 1 || y == 6);
            EXPECT_EQ(p.Pixel(x, y), border ? 7 : 0) << x << "," << y;
        }
    }
}

// Column runs against a per-pixel model, over a patterned background: runs that start left of
// the picture or at an odd column, reach past its edges, are empty, share a byte with a run of
// other rows, and span more rows and byte columns than are written in one pass.
TEST(Picture, FillColumnRunsSetsExactlyTheClippedRuns) {
    constexpr int kWidth = 71;
    constexpr int kHeight = 190;
    const auto pattern = [](int from, int count, int seed) {
        std::vector<ColumnRun> runs;
        for (int i = 0; i < count; ++i) {
            const int top = (i * 37 + seed) % (kHeight + 40) - 20;
            runs.push_back({top, top + (i * 13 + seed) % 60 - 5}); // some empty, some reversed
        }
        return std::pair{from, runs};
    };
    const std::pair<int, std::vector<ColumnRun>> cases[] = {
        pattern(-3, 90, 0),                      // from left of the picture to past its right
        pattern(5, 40, 11),                      // odd first column
        {10, {{0, 5}, {7, 9}}},                  // one byte, its two nibbles on different rows
        {20, {{-10, kHeight + 10}, {100, 101}}}, // all rows, past the top and the bottom
        {kWidth - 1, {{3, 4}, {0, kHeight}}},    // the last column; the next is outside
        {kWidth, {{0, kHeight}}},                // wholly outside
    };
    for (const auto& [left, runs] : cases) {
        PictureBuffer buffer(kWidth, kHeight);
        Picture& p = buffer.Get();
        std::vector<std::uint8_t> before(p.SizeBytes());
        for (std::size_t i = 0; i < before.size(); ++i) {
            before[i] = static_cast<std::uint8_t>(0x12 + 0x22 * (i % 7));
            p.Bits()[i] = before[i];
        }
        p.FillColumnRuns(left, runs, 0xF);
        for (int y = 0; y < kHeight; ++y) {
            const std::size_t row = static_cast<std::size_t>(kHeight - 1 - y) * p.Stride();
            for (int x = 0; x < kWidth; ++x) {
                const int i = x - left;
                const bool inside =
                    i >= 0 && i < std::ssize(runs) && y >= runs[i].top && y < runs[i].bottom;
                const std::uint8_t old = before[row + x / 2];
                const int expected = inside ? 0xF : (x % 2 == 0 ? old >> 4 : old & 0xF);
                ASSERT_EQ(p.Pixel(x, y), expected)
                    << "runs from " << left << ", pixel " << x << "," << y;
            }
            ASSERT_EQ(p.Bits()[row + kWidth / 2] & 0xF, before[row + kWidth / 2] & 0xF);
            for (std::size_t pad = (kWidth + 1) / 2; pad < p.Stride(); ++pad) {
                ASSERT_EQ(p.Bits()[row + pad], before[row + pad]) << "padding touched";
            }
        }
    }
}

} // namespace
} // namespace curvio
