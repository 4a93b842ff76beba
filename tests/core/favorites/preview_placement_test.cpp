/*
 * Checks where a preview opens beside the mouse pointer. PointerExtentFromMask turns a monochrome
 * pointer mask into the distances the drawing reaches above and below its hot spot, and
 * PlacePreview takes such an extent with a work area, a pointer position and an anchor. Rectangles
 * read left, top, right, bottom. A placement is the top-left corner plus a flag that is true when
 * the preview went above.
 */
#include "core/favorites/preview_placement.h"

#include <gtest/gtest.h>

#include <vector>

namespace curvio {
namespace {

// A 16-pixel wide mask of `rows` rows (2 bytes a row, padded to 4), every pixel see-through
// except the rows from..to, which draw their left pixel.
std::vector<std::uint8_t> Mask(int rows, int from, int to) {
    std::vector<std::uint8_t> mask(static_cast<size_t>(rows) * 4, 0xFF);
    // A cleared bit draws: 0x7F clears only the top bit, the leftmost of the byte's eight pixels.
    for (int y = from; y <= to; ++y)
        mask[static_cast<size_t>(y) * 4] = 0x7F;
    return mask;
}

// The extent is the hot row minus the first drawn row, then the row after the last drawn one minus
// the hot row. For the cross that is 12 - 4 = 8 and 21 - 12 = 9.
TEST(PointerExtentFromMask, MeasuresTheDrawnRowsAroundTheHotSpot) {
    // An arrow: hot spot on its tip in row 0, drawn down to row 18.
    EXPECT_EQ(PointerExtentFromMask(Mask(32, 0, 18), 4, 16, 32, 0, 32), (PointerExtent{0, 19}));
    // A cross: hot spot in the middle of rows 4..20.
    EXPECT_EQ(PointerExtentFromMask(Mask(32, 4, 20), 4, 16, 32, 12, 32), (PointerExtent{8, 9}));
    // Only the last pixel of a row draws: it counts too.
    std::vector<std::uint8_t> edge(32 * 4, 0xFF);
    // Clears the bit of pixel 15. The hot spot in row 2 lies above the drawing, so the upper
    // extent is negative: 2 - 5 = -3 and 6 - 2 = 4.
    edge[5 * 4 + 1] = 0xFE;
    EXPECT_EQ(PointerExtentFromMask(edge, 4, 16, 32, 2, 32), (PointerExtent{-3, 4}));
    // Padding bits past the width are not pixels.
    std::vector<std::uint8_t> padded(32 * 4, 0xFF);
    // Byte 2 begins at pixel 16, outside the width of 16, so no drawn row is found and the system
    // height is used.
    padded[7 * 4 + 2] = 0x00;
    EXPECT_EQ(PointerExtentFromMask(padded, 4, 16, 32, 0, 32), (PointerExtent{0, 32}));
}

TEST(PointerExtentFromMask, APointerThatCannotBeReadGivesTheSystemHeightBelow) {
    const std::vector<std::uint8_t> clear(32 * 4, 0xFF);
    EXPECT_EQ(PointerExtentFromMask(clear, 4, 16, 32, 0, 32), (PointerExtent{0, 32}));
    const std::vector<std::uint8_t> mask = Mask(32, 0, 18);
    // 60 bytes hold 15 of the 32 rows. Those rows do draw, yet a partial mask is not measured.
    EXPECT_EQ(PointerExtentFromMask(std::span(mask).first(60), 4, 16, 32, 0, 27),
              (PointerExtent{0, 27}))
        << "shorter than its rows";
    // One byte a row covers 8 pixels where 16 are needed.
    EXPECT_EQ(PointerExtentFromMask(mask, 1, 16, 32, 0, 27), (PointerExtent{0, 27}))
        << "rows narrower than the width";
    EXPECT_EQ(PointerExtentFromMask({}, 4, 16, 0, 0, 27), (PointerExtent{0, 27}));
}

// Below is tried first: 200 + 19 = 219. From 940 the preview would end at 940 + 19 + 51 = 1010,
// past 1000, so it starts at 940 - 51 = 889. Off the item the anchor's edges replace the pointer
// and its centre, (250 + 450) / 2 = 350, gives the left side. The left and top edges win when the
// area is too small: 300 - 384 = -84 becomes 100.
TEST(PlacePreview, OpensBelowThePointerOrTheAnchorAndAboveWithoutRoomKeepingInsideTheWorkArea) {
    const PixelRect work{0, 0, 1280, 1000};
    const ThumbnailSize size{384, 51};
    const PointerExtent arrow{0, 19};
    const struct {
        const char* name;
        PixelRect work;
        PixelPoint pointer;
        PixelRect anchor;
        PreviewPlacement placement;
    } cases[] = {
        {"on the item: below the pointer's picture",
         work,
         {300, 200},
         {250, 190, 450, 210},
         {{300, 219}, false}},
        {"no anchor counts as on it", work, {300, 200}, {}, {{300, 219}, false}},
        {"on the item near the bottom: above the pointer",
         work,
         {300, 940},
         {250, 930, 450, 950},
         {{300, 889}, true}},
        {"off the item: below it from its centre",
         work,
         {10, 10},
         {250, 190, 450, 210},
         {{350, 210}, false}},
        {"off the item near the bottom: above it",
         work,
         {10, 10},
         {250, 960, 450, 980},
         {{350, 909}, true}},
        {"near the right edge: moved left to end there",
         work,
         {1200, 200},
         {1150, 190, 1280, 210},
         {{896, 219}, false}},
        {"no room below nor above: kept on the top edge",
         {0, 0, 1280, 60},
         {300, 30},
         {250, 20, 450, 40},
         {{300, 0}, true}},
        {"a work area right of a side bar: never left of it",
         {100, 0, 300, 1000},
         {120, 200},
         {110, 190, 200, 210},
         {{100, 219}, false}},
        {"a work area below a top bar: never above it",
         {0, 80, 1280, 160},
         {300, 100},
         {250, 90, 450, 110},
         {{300, 80}, true}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlacePreview(c.work, c.pointer, c.anchor, size, arrow), c.placement) << c.name;
}

} // namespace
} // namespace curvio
