/*
 * Checks how dragging the border of a tool window becomes a length for its bar and then a new
 * window rectangle. A FloatResize is built from the grabbed edge, the frame, the room the frame
 * adds and the start point. Request turns a pointer position into a length to fit, and Place then
 * puts the frame around the bar size that came out. The last test runs WrapToNarrowest between the
 * two, since the buttons settle the final size.
 */
#include "core/bars/float_resize.h"
#include "core/bars/toolbar_layout.h"

#include <gtest/gtest.h>

namespace curvio {
namespace {

// A tool window at (100, 100), 300 x 60, whose frame and caption add 8 x 24 to the bar.
constexpr BarRect kFrame{100, 100, 400, 160};
constexpr BarSize kExtra{8, 24};

TEST(FloatResize, EachEdgeAsksForItsLengthAndKeepsTheOppositeEdges) {
    struct Case {
        const char* name;
        SizingEdge edge;
        BarPoint start;
        BarPoint pointer;
        FitRequest request;
        BarRect placed; // around a bar of 120 x 50
    };
    // Request starts from the bar inside the frame and adds the pointer's travel since the start
    // point: for the right edge, 300 - 8 - 150 = 142. A corner follows the axis with the larger
    // travel, and a length below zero becomes 0. Place adds kExtra back, so every placed window is
    // 128 x 74 and only its position depends on the edge.
    const Case cases[] = {
        {"right edge in",
         SizingEdge::Right,
         {400, 130},
         {250, 135},
         {142, false},
         {100, 100, 228, 174}},
        {"left edge in",
         SizingEdge::Left,
         {100, 130},
         {250, 120},
         {142, false},
         {272, 100, 400, 174}},
        {"top edge up", SizingEdge::Top, {250, 100}, {260, 60}, {76, true}, {100, 86, 228, 160}},
        {"bottom edge down",
         SizingEdge::Bottom,
         {250, 160},
         {250, 200},
         {76, true},
         {100, 100, 228, 174}},
        {"corner moved mostly down",
         SizingEdge::BottomRight,
         {400, 160},
         {390, 220},
         {96, true},
         {100, 100, 228, 174}},
        {"corner moved mostly across",
         SizingEdge::TopLeft,
         {100, 100},
         {160, 110},
         {232, false},
         {272, 86, 400, 160}},
        {"far past the opposite edge",
         SizingEdge::Right,
         {400, 130},
         {-900, 130},
         {0, false},
         {100, 100, 228, 174}},
    };
    for (const Case& c : cases) {
        FloatResize resize(c.edge, kFrame, kExtra, c.start);
        EXPECT_EQ(resize.Request(c.pointer), c.request) << c.name;
        EXPECT_EQ(resize.Place({120, 50}), c.placed) << c.name;
    }
}

TEST(FloatResize, HalfTheWidthWrapsTheButtonsIntoTwoRowsAtTheNarrowestWidth) {
    constexpr BarSize button{23, 22};
    std::vector<ToolItem> items(6, ToolItem{});
    BarSize oneRow = WrapToNarrowest(items, 32767, button);
    ASSERT_EQ(oneRow, (BarSize{138, 22}));
    BarRect frame = BarRect::At({100, 100}, {oneRow.cx + kExtra.cx, oneRow.cy + kExtra.cy});
    FloatResize resize(SizingEdge::Right, frame, kExtra, {frame.right, 110});
    // Moving in by 69 pixels leaves 138 - 69 = 69 for the bar, just three buttons of 23.
    FitRequest request = resize.Request({frame.right - oneRow.cx / 2, 110});
    ASSERT_FALSE(request.byHeight);
    BarSize wrapped = WrapToNarrowest(items, request.length, button);
    // Half the row holds three buttons: two rows, the window as narrow as they are.
    EXPECT_EQ(request.length, 69);
    EXPECT_EQ(wrapped, (BarSize{69, 44}));
    EXPECT_EQ(resize.Place(wrapped), (BarRect{100, 100, 177, 168}));
}

} // namespace
} // namespace curvio
