/*
 * Checks the geometry of the tracker rectangle: handle size, outer bounds, hit testing, cursors
 * and dragging. A rectangle may be inverted, with left beyond right or top beyond bottom. Drawing
 * bounds are put in order first, while hits are translated back to the edges as stored, so that
 * dragging moves the edge under the mouse.
 */
#include "core/editor/tracker_geometry.h"

#include <gtest/gtest.h>

namespace curvio {
namespace {

using namespace tracker;

// Handles lie outside the tracked rectangle, with a hatched border between them.
constexpr unsigned kSelectionFrame = kHatchedBorder | kResizeOutside;

TEST(TrackerGeometry, HandleSizeIsTheProfileValueForTheFrameAndShrinksForSmallBands) {
    const struct {
        unsigned style;
        PixelRect rect;
        int size;
    } cases[] = {
        {kSelectionFrame, {0, 0, 2, 2}, 4}, // the frame keeps the profile size
        {kDottedLine, {0, 0, 100, 100}, 4}, // a large band too
        {kDottedLine, {0, 0, 10, 5}, 2},    // half the shorter side
        {kDottedLine, {10, 5, 0, 0}, 2},    // inverted: the same
        {kDottedLine, {3, 3, 3, 3}, 0},
    };
    for (const auto& c : cases) {
        // The last member is the profile's handle size. Without the frame styles it is limited to
        // half the shorter side: a band of 10 by 5 gives 5 / 2 = 2, and one without area gives 0.
        const TrackerGeometry t{c.style, c.rect, 4};
        EXPECT_EQ(t.HandleSize(), c.size)
            << c.rect.left << "," << c.rect.top << "," << c.rect.right << "," << c.rect.bottom;
    }
}

TEST(TrackerGeometry, TrueRectGrowsByTheBorderAndTheLine) {
    const PixelRect r{10, 20, 50, 60};
    // The hatched border adds handle size less one, here 3 pixels on each side. A dotted or solid
    // line adds one more, so the frame with a solid line grows by 4.
    EXPECT_EQ((TrackerGeometry{kSelectionFrame, r, 4}.TrueRect()), (PixelRect{7, 17, 53, 63}));
    EXPECT_EQ((TrackerGeometry{kSelectionFrame, {50, 60, 10, 20}, 4}.TrueRect()),
              (PixelRect{7, 17, 53, 63}));
    EXPECT_EQ((TrackerGeometry{kDottedLine, r, 4}.TrueRect()), (PixelRect{9, 19, 51, 61}));
    EXPECT_EQ((TrackerGeometry{kSelectionFrame | kSolidLine, r, 4}.TrueRect()),
              (PixelRect{6, 16, 54, 64}));
}

// The selection frame 100,100 - 160,140 with 4-pixel handles outside it.
TEST(TrackerGeometry, HitTestFindsHandlesTheBorderAndTheBody) {
    // The outer bounds are 97,97 to 163,143, with right and bottom exclusive. A corner handle
    // takes the first or last 4 pixels, so the top right one covers x 159 to 162. The left and
    // right handles are centred at y 118 to 121.
    const struct {
        PixelRect rect;
        PixelPoint at;
        int hit;
    } cases[] = {
        {{100, 100, 160, 140}, {97, 97}, kHitTopLeft},
        {{100, 100, 160, 140}, {100, 100}, kHitTopLeft}, // the handle covers the outermost pixel
        {{100, 100, 160, 140}, {101, 101}, kHitMiddle},
        {{100, 100, 160, 140}, {96, 100}, kHitNothing}, // left of the true rectangle
        {{100, 100, 160, 140}, {162, 97}, kHitTopRight},
        {{100, 100, 160, 140}, {163, 97}, kHitNothing},
        {{100, 100, 160, 140}, {159, 139}, kHitBottomRight},
        {{100, 100, 160, 140}, {97, 142}, kHitBottomLeft},
        {{100, 100, 160, 140}, {129, 98}, kHitTop},    // 128..131 around the middle 130
        {{100, 100, 160, 140}, {127, 98}, kHitMiddle}, // the hatched border between handles
        {{100, 100, 160, 140}, {161, 119}, kHitRight},
        {{100, 100, 160, 140}, {130, 141}, kHitBottom},
        {{100, 100, 160, 140}, {98, 121}, kHitLeft},
        // Inverted both ways: the handle on screen at the top left is the one at the tracked
        // rectangle's right and bottom edges.
        {{160, 140, 100, 100}, {97, 97}, kHitBottomRight},
        {{160, 140, 100, 100}, {129, 98}, kHitBottom},
        // Too narrow for top and bottom handles: the border there is body.
        {{100, 100, 110, 140}, {105, 98}, kHitMiddle},
        {{100, 100, 110, 140}, {98, 119}, kHitLeft},
    };
    for (const auto& c : cases) {
        // HitTest already returns the hit for the stored edges, so the inverted cases expect the
        // opposite handle from the one seen on screen.
        const TrackerGeometry t{kSelectionFrame, c.rect, 4};
        EXPECT_EQ(t.HitTest(c.at), c.hit)
            << "rect " << c.rect.left << "," << c.rect.top << "," << c.rect.right << ","
            << c.rect.bottom << " at " << c.at.x << "," << c.at.y;
    }
    // Without the hatched style only handles are hit.
    const TrackerGeometry band{kDottedLine | kResizeInside, {100, 100, 160, 140}, 4};
    // With inside handles the top left one starts at the rectangle's own corner, so 101,101 is a
    // handle here, while it was body for the selection frame.
    EXPECT_EQ(band.HitTest({101, 101}), kHitTopLeft);
    EXPECT_EQ(band.HitTest({130, 120}), kHitNothing);
}

TEST(TrackerGeometry, NormalizeHitSwapsSidesOfInvertedRectangles) {
    // Hits 0 to 3 are the corners clockwise from the top left, 4 to 7 the sides clockwise from the
    // top, and 8 is the body. Mirroring in x swaps 0 with 1, 2 with 3 and 5 with 7; top, bottom
    // and body stay.
    const int upright[9] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    const int mirroredX[9] = {1, 0, 3, 2, 4, 7, 6, 5, 8};
    const int mirroredY[9] = {3, 2, 1, 0, 6, 5, 4, 7, 8};
    // Inverted both ways, each handle becomes the one diagonally or directly opposite, for example
    // 0 becomes 2 and 4 becomes 6.
    const int both[9] = {2, 3, 0, 1, 6, 7, 4, 5, 8};
    const struct {
        PixelRect rect;
        const int* expected;
    } cases[] = {{{0, 0, 10, 10}, upright},
                 {{10, 0, 0, 10}, mirroredX},
                 {{0, 10, 10, 0}, mirroredY},
                 {{10, 10, 0, 0}, both}};
    for (const auto& c : cases) {
        const TrackerGeometry t{kSelectionFrame, c.rect, 4};
        for (int hit = 0; hit <= 8; ++hit) {
            EXPECT_EQ(t.NormalizeHit(hit), c.expected[hit]) << "hit " << hit;
        }
        // A miss is not an index into the handle order and must pass through unchanged, whichever
        // way the rectangle is inverted.
        EXPECT_EQ(t.NormalizeHit(kHitNothing), kHitNothing);
    }
}

TEST(CursorForHit, DiagonalsSidesAndBody) {
    // Opposite handles share a cursor, so the shape is the same whether or not the hit was swapped
    // for a rectangle inverted both ways.
    const TrackerCursor expected[] = {
        TrackerCursor::SizeNWSE, TrackerCursor::SizeNESW, TrackerCursor::SizeNWSE,
        TrackerCursor::SizeNESW, TrackerCursor::SizeNS,   TrackerCursor::SizeWE,
        TrackerCursor::SizeNS,   TrackerCursor::SizeWE,   TrackerCursor::SizeAll};
    for (int hit = 0; hit <= 8; ++hit) {
        EXPECT_EQ(CursorForHit(hit), expected[hit]) << hit;
    }
    EXPECT_EQ(CursorForHit(kHitNothing), TrackerCursor::Arrow);
}

TEST(DragHandle, MovesTheEdgesUnderTheHandleAndMayInvert) {
    const PixelRect start{100, 100, 160, 140};
    // The drag starts at the origin, so each target point is also the distance moved.
    const PixelPoint from{0, 0};
    // A handle moves just the edges it touches. For the bottom right, 160 - 80 = 80 puts the right
    // edge left of 100, and the result keeps that order instead of swapping the edges. The body
    // moves all four edges by the same distance.
    const struct {
        int hit;
        PixelPoint to;
        PixelRect result;
    } cases[] = {
        {kHitTopLeft, {5, -7}, {105, 93, 160, 140}},
        {kHitBottomRight, {-80, 3}, {100, 100, 80, 143}}, // dragged past the left edge
        {kHitTop, {9, 50}, {100, 150, 160, 140}},         // x ignored; past the bottom
        {kHitRight, {-60, 9}, {100, 100, 100, 140}},      // zero width is allowed
        {kHitLeft, {3, 3}, {103, 100, 160, 140}},
        {kHitBottomLeft, {1, 1}, {101, 100, 160, 141}},
        {kHitMiddle, {-30, 20}, {70, 120, 130, 160}}, // the body keeps its size
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DragHandle(start, c.hit, from, c.to), c.result) << "hit " << c.hit;
    }
}

TEST(TrackerGeometry, FrameIsDrawnOutsideTheSelection) {
    // The width is the handle size less one, but a handle size of 1 still gives a border of one
    // pixel instead of none.
    EXPECT_EQ((TrackerGeometry{kSelectionFrame, {100, 100, 160, 140}, 4}.FrameWidth()), 3);
    // The frame is computed from the ordered rectangle, so an inverted selection gets the same
    // frame as an upright one: 3 pixels beyond each side.
    EXPECT_EQ((TrackerGeometry{kSelectionFrame, {160, 140, 100, 100}, 4}.FrameRect()),
              (PixelRect{97, 97, 163, 143}));
    EXPECT_EQ((TrackerGeometry{kSelectionFrame, {100, 100, 160, 140}, 1}.FrameWidth()), 1);
}

} // namespace
} // namespace curvio
