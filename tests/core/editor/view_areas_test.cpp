#include "core/document/curve_ops.h"
#include "core/editor/view_areas.h"

#include <gtest/gtest.h>

namespace curvio {
namespace {

TEST(MarkerArea, UnitesTheMarkersAndCoversTheValueBand) {
    CCurvioDocData doc;
    constexpr int kBandTop = 50;
    AppendPoint(doc, {10, 100}, PF_FIRST, MK_START, kBandTop);
    AddLinePoint(doc, {40, 120}, kBandTop);
    // Inside the band vertically: the band decides top and bottom.
    EXPECT_EQ(MarkerArea(doc.m_points, kBandTop), (PixelRect{7, 50, 43, 178}));
    // Markers above and below the band widen it.
    AddBezierSegment(doc, {60, 20}, {80, 300}, {90, 100}, kBandTop);
    EXPECT_EQ(MarkerArea(doc.m_points, kBandTop), (PixelRect{7, 17, 93, 303}));
}

TEST(DragConfinement, KeepsTheDraggedEdgesOnTheCanvas) {
    const PixelRect canvas{0, 0, 1000, 800};
    const PixelRect frame{100, 200, 300, 400};
    const PixelPoint cursor{103, 198}; // near the top-left corner
    const struct {
        int hit;
        PixelRect frame;
        PixelPoint cursor;
        PixelRect confinement;
    } cases[] = {
        {0, frame, cursor, {3, -2, 1003, 798}},     // both edges under the corner
        {4, frame, {150, 202}, {0, 2, 1000, 802}},  // top side: only y
        {5, frame, {298, 250}, {-2, 0, 998, 800}},  // right side: only x
        {2, frame, {301, 397}, {1, -3, 1001, 797}}, // bottom-right corner
        {8, frame, {150, 250}, {50, 50, 850, 650}}, // body: the whole frame stays on
        // Inverted frame: the left handle sits on the frame's left value, 300.
        {7, {300, 200, 100, 400}, {302, 300}, {2, 0, 1002, 800}},
        {8, {300, 400, 100, 200}, {150, 250}, {50, 50, 850, 650}},
        {-1, frame, cursor, canvas},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DragConfinement(canvas, c.frame, c.cursor, c.hit), c.confinement)
            << "hit " << c.hit;
    }
}

} // namespace
} // namespace curvio
