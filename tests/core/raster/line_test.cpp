/*
 * Pins down exactly which pixels DrawLine and DrawPolyline set, by comparing small pictures with
 * literal rows, with an unclipped drawing or with a formula. A line paints its start and leaves
 * out its end, so chained lines meet without painting a joint twice. Dots are counted from the
 * start of the line, which makes direction matter, and clipping must disturb neither the path nor
 * the dots.
 */
#include "core/raster/line.h"
#include "raster_test_util.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace curvio {
namespace {

using test::PictureRows;

// Swapping the ends can change the path, because halves round away from the start. From (0,0) to
// (4,2) the second pixel is (1,1), but from (4,2) back it is (3,1), and (1,0) comes last.
TEST(DrawLine, SetsTheStartButNotTheEndPixelInEveryDirection) {
    const struct {
        PixelPoint from, to;
        std::vector<std::string> rows;
    } cases[] = {
        {{1, 1}, {5, 1}, {"......", ".XXXX.", "......", "......"}},
        {{5, 1}, {1, 1}, {"......", "..XXXX", "......", "......"}},
        {{0, 0}, {0, 3}, {"X.....", "X.....", "X.....", "......"}},
        {{0, 0}, {3, 3}, {"X.....", ".X....", "..X...", "......"}},
        // Shallow: offsets round(i/2) with halves away from the start.
        {{0, 0}, {4, 2}, {"X.....", ".XX...", "...X..", "......"}},
        {{4, 2}, {0, 0}, {".X....", "..XX..", "....X.", "......"}},
        // Steep, going up to the right.
        {{1, 3}, {2, 0}, {"......", "..X...", ".X....", ".X...."}},
        {{2, 2}, {2, 2}, {"......", "......", "......", "......"}},
    };
    for (const auto& c : cases) {
        PictureBuffer buffer(6, 4);
        DrawLine(buffer.Get(), buffer.Get().Bounds(), c.from, c.to, Pen{5});
        std::vector<std::string> rows = PictureRows(buffer.Get());
        for (std::string& row : rows) {
            for (char& ch : row) {
                // Any slot other than the pen's or the empty background becomes '?', which no
                // expected row contains, so a stray colour fails the comparison.
                ch = ch == '5' ? 'X' : ch == '0' ? '.' : '?';
            }
        }
        EXPECT_EQ(rows, c.rows) << c.from.x << "," << c.from.y << " -> " << c.to.x << "," << c.to.y;
    }
}

TEST(DrawLine, DottedPenPaintsItsGapsInTheBackgroundSlot) {
    PictureBuffer buffer(16, 2);
    // Slot 1 marks untouched pixels, so gaps painted in slot 0 can be told from pixels the line
    // skipped. The pattern is three on, three off: the first line covers columns 1 to 14, and the
    // second counts its dots from column 14 leftwards.
    buffer.Get().Fill(buffer.Get().Bounds(), 1);
    DrawLine(buffer.Get(), buffer.Get().Bounds(), {1, 0}, {15, 0}, Pen{5, true, 0});
    DrawLine(buffer.Get(), buffer.Get().Bounds(), {14, 1}, {1, 1}, Pen{5, true, 0});
    EXPECT_EQ(PictureRows(buffer.Get()),
              (std::vector<std::string>{"1555000555000551", "1150005550005551"}));
}

// Clipping may only leave pixels out; it must never move the ones it keeps.
TEST(DrawLine, ClippedLineIsTheUnclippedLineCutToTheClip) {
    const PixelRect clips[] = {{3, 2, 9, 7}, {0, 0, 1, 12}, {10, 0, 13, 12}, {4, 11, 13, 12}};
    // Many of these lines start outside the picture, so the dot count has to include the pixels
    // cut off before the first visible one. The grid also includes the zero-length line from (1,1)
    // to (1,1).
    for (int fx = -4; fx <= 16; fx += 5) {
        for (int fy = -3; fy <= 14; fy += 4) {
            for (int tx = -6; tx <= 18; tx += 7) {
                for (int ty = -5; ty <= 16; ty += 6) {
                    PictureBuffer whole(13, 12);
                    // Gap slot 2 differs from the empty 0, so a shifted dot pattern shows up as
                    // well as a shifted path.
                    DrawLine(whole.Get(), whole.Get().Bounds(), {fx, fy}, {tx, ty},
                             Pen{5, true, 2});
                    for (const PixelRect& clip : clips) {
                        PictureBuffer cut(13, 12);
                        DrawLine(cut.Get(), clip, {fx, fy}, {tx, ty}, Pen{5, true, 2});
                        for (int y = 0; y < 12; ++y) {
                            for (int x = 0; x < 13; ++x) {
                                const bool in = x >= clip.left && x < clip.right && y >= clip.top &&
                                                y < clip.bottom;
                                ASSERT_EQ(cut.Get().Pixel(x, y), in ? whole.Get().Pixel(x, y) : 0)
                                    << fx << "," << fy << " -> " << tx << "," << ty;
                            }
                        }
                    }
                }
            }
        }
    }
}

// Lines between far-away points cross a small picture at the places their slope gives, without
// overflow and without walking the whole length.
TEST(DrawLine, LinesFromFarOutsideLandWhereTheirSlopeSays) {
    PictureBuffer buffer(16, 16);
    // The two ends are 2^32 - 1 apart on each axis, more than a 32-bit int can hold.
    DrawLine(buffer.Get(), buffer.Get().Bounds(), {INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, Pen{5});
    DrawLine(buffer.Get(), buffer.Get().Bounds(), {-(1 << 30), -(1 << 29)}, {1 << 30, 1 << 29},
             Pen{6});
    for (int x = 0; x < 16; ++x) {
        for (int y = 0; y < 16; ++y) {
            const int slot = buffer.Get().Pixel(x, y);
            // The slope is one half through the origin, and halves round down the picture: x = 3
            // gives y = 2. This test comes first because both lines pass (0,0) and (1,1), where
            // the later one, slot 6, shows.
            if (y == (x + 1) / 2) {
                EXPECT_EQ(slot, 6) << x << "," << y;
            } else if (y == x) {
                EXPECT_EQ(slot, 5) << x << "," << y;
            } else {
                EXPECT_EQ(slot, 0) << x << "," << y;
            }
        }
    }
}

TEST(DrawPolyline, SetsEachJointOnceAndLeavesTheLastVertexOut) {
    PictureBuffer buffer(8, 3);
    // Three lines are drawn: (0,0) to (5,0), on to (5,2), then to (7,2). The first paints 55511;
    // the joint (5,0) would be a gap as its sixth pixel, but is the first dot of the second line.
    const PixelPoint vertices[] = {{5, 0}, {5, 2}, {7, 2}};
    DrawPolyline(buffer.Get(), buffer.Get().Bounds(), {0, 0}, vertices, Pen{5, true, 1});
    // The dotted pattern starts again with each line.
    EXPECT_EQ(PictureRows(buffer.Get()),
              (std::vector<std::string>{"55511500", "00000500", "00000550"}));
}

} // namespace
} // namespace curvio
