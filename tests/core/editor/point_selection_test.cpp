/*
 * Checks selecting curve points with a rubber band and then moving or stretching them through the
 * selection frame. Selecting stores each point's index and its relative place in the frame;
 * stretching maps those relative places onto two new corners and writes ticks, screen positions
 * and markers back to the document. The selection itself is not updated by a stretch, so it can be
 * applied again or has to be taken anew, as the last test shows.
 */
#include "core/document/curve_ops.h"
#include "core/editor/point_selection.h"

#include <gtest/gtest.h>

#include <vector>

namespace curvio {
namespace {

// Screen y of the top of the value band. The curve's y values are written as offsets from it, so
// the expected numbers do not depend on where the band starts.
constexpr int kBandTop = 36;

// A line and a Bezier segment: points at x 100, 148 (handle), 196 (handle), 244, 292.
CCurvioDocData Curve() {
    // The points lie 48 pixels apart, which is 120 whole ticks, so converting pixels to ticks and
    // back loses nothing and the tests can compare positions exactly. The start point has to come
    // first because the segments continue from the last point.
    CCurvioDocData doc;
    doc.m_zoom = 0.4; // 48 pixels to a quarter note, 120 ticks to a quarter: 2.5 ticks a pixel
    AppendPoint(doc, {100, kBandTop + 100}, PF_FIRST, MK_START, kBandTop);
    AddBezierSegment(doc, {148, kBandTop + 10}, {196, kBandTop + 120}, {244, kBandTop + 40},
                     kBandTop);
    AddLinePoint(doc, {292, kBandTop + 64}, kBandTop);
    return doc;
}

std::vector<int> Indexes(const PointSelection& s) {
    std::vector<int> out;
    for (const SelectedPoint& p : s.points) {
        out.push_back(p.index);
    }
    return out;
}

TEST(SelectPointsInside, TakesPointsInsideWithExclusiveRightAndBottomEdges) {
    const CCurvioDocData doc = Curve();
    // A band needs at least two points inside to select anything. In the fifth case the y range 40
    // to 101 below the band top takes the points at 100, 40 and 64; narrowed to 41 to 100 it loses
    // the first two, and the one left is dropped.
    const struct {
        PixelRect band;
        std::vector<int> selected;
    } cases[] = {
        {{0, 0, 1000, 1000}, {0, 1, 2, 3, 4}},
        {{148, 0, 245, 1000}, {1, 2, 3}},    // left inclusive: the handle at 148
        {{149, 0, 244, 1000}, {}},           // only point 2: one point selects nothing
        {{245, 1000, 100, 0}, {0, 1, 2, 3}}, // corners the other way round
        {{0, kBandTop + 40, 1000, kBandTop + 101}, {0, 3, 4}},
        {{0, kBandTop + 41, 1000, kBandTop + 100}, {}}, // only point 4 inside
    };
    for (const auto& c : cases) {
        const PointSelection s = SelectPointsInside(doc, c.band, kBandTop);
        EXPECT_EQ(Indexes(s), c.selected)
            << c.band.left << "," << c.band.top << "," << c.band.right << "," << c.band.bottom;
        // An empty selection must also have the all-zero frame, so no frame from a single rejected
        // point is left behind.
        EXPECT_EQ(s.frame.IsEmpty() && s.frame == PixelRect{}, c.selected.empty());
    }
}

TEST(SelectPointsInside, FrameIsTheBoundingBoxAndPlacesEachPointInIt) {
    const CCurvioDocData doc = Curve();
    const PointSelection s = SelectPointsInside(doc, {140, 0, 300, 1000}, kBandTop);
    ASSERT_EQ(Indexes(s), (std::vector<int>{1, 2, 3, 4}));
    // The right and bottom edges are the coordinates of the outermost points themselves, not one
    // pixel beyond, so those points get exactly 1 as their relative place.
    EXPECT_EQ(s.frame, (PixelRect{148, kBandTop + 10, 292, kBandTop + 120}));
    // The frame is 144 wide and 110 high. The third selected point lies at 244 and 40 below the
    // band top: (244 - 148) / 144 and (40 - 10) / 110.
    const double expected[][2] = {
        {0, 0}, {48.0 / 144, 1}, {96.0 / 144, 30.0 / 110}, {1, 54.0 / 110}};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_DOUBLE_EQ(s.points[k].relativeX, expected[k][0]) << k;
        EXPECT_DOUBLE_EQ(s.points[k].relativeY, expected[k][1]) << k;
    }
}

TEST(StretchSelection, MovesScalesMirrorsAndCollapsesTheSelection) {
    // Corner a receives relative place 0 and corner b receives 1, so swapping a coordinate between
    // them mirrors the points. Mirrored in value, the point at 30/110 goes to 120 - 30 = 90 below
    // the band top.
    const struct {
        const char* what;
        PixelPoint a, b;
        // Expected (x, y) of points 1..4 afterwards.
        std::vector<ScreenPoint> positions;
    } cases[] = {
        {"unchanged",
         {148, kBandTop + 10},
         {292, kBandTop + 120},
         {{148, kBandTop + 10}, {196, kBandTop + 120}, {244, kBandTop + 40}, {292, kBandTop + 64}}},
        {"moved right by 100 and up by 5",
         {248, kBandTop + 5},
         {392, kBandTop + 115},
         {{248, kBandTop + 5}, {296, kBandTop + 115}, {344, kBandTop + 35}, {392, kBandTop + 59}}},
        {"mirrored in time",
         {292, kBandTop + 10},
         {148, kBandTop + 120},
         {{292, kBandTop + 10}, {244, kBandTop + 120}, {196, kBandTop + 40}, {148, kBandTop + 64}}},
        {"mirrored in value",
         {148, kBandTop + 120},
         {292, kBandTop + 10},
         {{148, kBandTop + 120}, {196, kBandTop + 10}, {244, kBandTop + 90}, {292, kBandTop + 66}}},
        {"zero width: one tick",
         {200, kBandTop + 10},
         {200, kBandTop + 120},
         {{200, kBandTop + 10}, {200, kBandTop + 120}, {200, kBandTop + 40}, {200, kBandTop + 64}}},
    };
    for (const auto& c : cases) {
        // Stretching changes the document, so each case starts from a fresh curve.
        CCurvioDocData doc = Curve();
        const PointSelection s = SelectPointsInside(doc, {140, 0, 300, 1000}, kBandTop);
        StretchSelection(doc, s.points, c.a, c.b, kBandTop);
        for (std::size_t k = 0; k < 4; ++k) {
            EXPECT_EQ(doc.m_points.m_screen[k + 1], c.positions[k])
                << c.what << ", point " << k + 1;
            // The marker rectangles have to move along with the points. Handles are compared with
            // an anchor's rectangle too, so both kinds must cover the same area.
            EXPECT_EQ(doc.m_points.m_markers[k + 1].rect, MarkerFor(c.positions[k], MK_ANCHOR).rect)
                << c.what;
        }
        // The start point lies left of the band and was not selected, so it must stay where it
        // was.
        EXPECT_EQ(doc.m_points.m_screen[0], (ScreenPoint{100, kBandTop + 100})) << c.what;
    }
}

TEST(StretchSelection, TicksStopAtZeroAndAFrameOfZeroWidthGivesRelativeZero) {
    CCurvioDocData doc = Curve();
    PointSelection s = SelectPointsInside(doc, {140, 0, 300, 1000}, kBandTop);
    // Dragging the frame's left edge past the canvas start: ticks left of 0 become 0.
    StretchSelection(doc, s.points, {-200, kBandTop + 10}, {292, kBandTop + 120}, kBandTop);
    // Ticks are unsigned; a negative position that was not stopped at zero would wrap to a huge
    // tick.
    EXPECT_EQ(doc.m_times[1].tick, 0u);
    EXPECT_EQ(doc.m_times[4].tick, PixelToMusic(doc, {292, 0}, kBandTop).tick);
    // Now collapse and select again: all on one column, so every relative x is 0.
    StretchSelection(doc, s.points, {200, kBandTop + 10}, {200, kBandTop + 120}, kBandTop);
    // The collapsed points at x 200 are inside the band and the start point at 100 is not, so the
    // same four are found again.
    s = SelectPointsInside(doc, {140, 0, 300, 1000}, kBandTop);
    ASSERT_EQ(s.points.size(), 4u);
    EXPECT_EQ(s.frame.left, s.frame.right);
    for (const SelectedPoint& p : s.points) {
        // Dividing by the frame's zero width would give NaN, which does not equal 0.0 and would
        // fail here.
        EXPECT_EQ(p.relativeX, 0.0);
    }
}

} // namespace
} // namespace curvio
