#include "core/bars/dock_drag.h"

#include <gtest/gtest.h>

namespace curvio {
namespace {

constexpr BarSize kHorz{110, 26};
constexpr BarSize kVert{27, 120};
constexpr BarSize kFloating{120, 60};

// A 640 x 400 client area with one row docked at the top and three empty dock bars.
const std::vector<DockArea> kAreas{
    {DockSide::Top, {0, 0, 640, 26}},
    {DockSide::Bottom, {0, 400, 640, 400}},
    {DockSide::Left, {0, 26, 0, 400}},
    {DockSide::Right, {640, 26, 640, 400}},
};

TEST(DockDrag, ShapesKeepThePointerOffsetTurnedForTheOtherOrientation) {
    // Grabbed at the gripper of a horizontal bar, 4 right of and 10 below its corner.
    DragShapes fromHorz =
        PlaceDragShapes({104, 60}, {100, 50, 210, 76}, false, kHorz, kVert, kFloating);
    EXPECT_EQ(fromHorz.horz, (BarRect{100, 50, 210, 76}));
    EXPECT_EQ(fromHorz.vert, (BarRect{94, 56, 121, 176}));
    EXPECT_EQ(fromHorz.floating, (BarRect{100, 50, 220, 110}));

    // Grabbed at the gripper of a vertical bar, 10 right of and 4 below its corner.
    DragShapes fromVert =
        PlaceDragShapes({10, 104}, {0, 100, 27, 220}, true, kHorz, kVert, kFloating);
    EXPECT_EQ(fromVert.vert, (BarRect{0, 100, 27, 220}));
    EXPECT_EQ(fromVert.horz, (BarRect{6, 94, 116, 120}));
    EXPECT_EQ(fromVert.floating, (BarRect{6, 94, 126, 154}));

    // Far along a long bar: the pointer stays inside the narrower shapes.
    DragShapes far =
        PlaceDragShapes({300, 60}, {100, 50, 400, 76}, false, {300, 26}, kVert, {50, 40});
    EXPECT_EQ(far.floating, (BarRect{251, 50, 301, 90}));
    EXPECT_EQ(far.vert, (BarRect{290, -59, 317, 61}));
}

TEST(DockDrag, TheShapeOfEachSidesOrientationDecidesAndEmptyDockBarsCatchOnTheirEdge) {
    struct Case {
        const char* name;
        BarRect horz;
        BarRect vert;
        bool preferVertical;
        std::optional<DockSide> expected;
    };
    const BarRect middleHorz{200, 150, 310, 176};
    const BarRect middleVert{250, 150, 277, 270};
    const Case cases[] = {
        {"over the top row", {200, 10, 310, 36}, middleVert, false, DockSide::Top},
        {"in the middle", middleHorz, middleVert, false, std::nullopt},
        {"on the left edge line", middleHorz, {0, 150, 27, 270}, false, DockSide::Left},
        {"one pixel inside the left edge", middleHorz, {1, 150, 28, 270}, false, std::nullopt},
        {"across the left edge", middleHorz, {-10, 150, 17, 270}, false, DockSide::Left},
        {"across the right edge", middleHorz, {630, 150, 657, 270}, false, DockSide::Right},
        {"on the bottom edge line", {200, 375, 310, 401}, middleVert, false, DockSide::Bottom},
        {"just above the bottom edge", {200, 374, 310, 400}, middleVert, false, std::nullopt},
        // Only a horizontal shape docks at the top, only a vertical one at the side.
        {"vertical shape over the top row", middleHorz, {250, 0, 277, 120}, false, std::nullopt},
        {"horizontal shape over the left edge",
         {-50, 150, 60, 176},
         middleVert,
         false,
         std::nullopt},
        {"both touch, horizontal preferred",
         {0, 10, 110, 36},
         {0, 20, 27, 140},
         false,
         DockSide::Top},
        {"both touch, vertical preferred",
         {0, 10, 110, 36},
         {0, 20, 27, 140},
         true,
         DockSide::Left},
    };
    for (const Case& c : cases) {
        DragShapes shapes{c.horz, c.vert, {}};
        EXPECT_EQ(FindDockSide(kAreas, shapes, c.preferVertical), c.expected) << c.name;
    }
    // A side the bar may not dock on is simply not among the areas.
    DragShapes overTop{{200, 10, 310, 36}, middleVert, {}};
    EXPECT_EQ(FindDockSide({kAreas[1], kAreas[2]}, overTop, false), std::nullopt);
}

TEST(DockDrag, TheTargetFollowsThePointerKeepsItsOrientationAndCtrlFloats) {
    // The bar lies at the left of the top row; the pointer holds its gripper.
    const BarPoint start{104, 10};
    DragShapes shapes = PlaceDragShapes(start, {100, 0, 210, 26}, false, kHorz, kVert, kFloating);
    BarDrag drag(start, shapes, kAreas, false);
    EXPECT_FALSE(drag.Moved());
    drag.Move(start, false);
    EXPECT_FALSE(drag.Moved());
    EXPECT_EQ(drag.Target(), DockSide::Top);

    struct Step {
        const char* name;
        BarPoint pointer;
        bool ctrl;
        std::optional<DockSide> target;
        BarRect shape;
    };
    // Vertical shape: pointer 10 right of and 4 below its corner; floating: 4 and 10.
    const Step steps[] = {
        {"along the top row", {300, 12}, false, DockSide::Top, {296, 2, 406, 28}},
        {"into the middle", {300, 200}, false, std::nullopt, {296, 190, 416, 250}},
        {"to the left edge", {5, 200}, false, DockSide::Left, {-5, 196, 22, 316}},
        // Both shapes touch now: the vertical one wins as the last target was vertical.
        {"up into the corner", {5, 20}, false, DockSide::Left, {-5, 16, 22, 136}},
        {"with Ctrl held", {5, 20}, true, std::nullopt, {1, 10, 121, 70}},
        {"Ctrl released", {5, 20}, false, DockSide::Left, {-5, 16, 22, 136}},
        {"over the top row again", {300, 12}, false, DockSide::Top, {296, 2, 406, 28}},
    };
    for (const Step& step : steps) {
        drag.Move(step.pointer, step.ctrl);
        EXPECT_TRUE(drag.Moved()) << step.name;
        EXPECT_EQ(drag.Target(), step.target) << step.name;
        EXPECT_EQ(drag.Shape(), step.shape) << step.name;
    }
}

} // namespace
} // namespace curvio
