#include "core/bars/dock_rows.h"

#include <gtest/gtest.h>

namespace curvio {
namespace {

TEST(DockRows, TheDropMiddlePicksTheRowAndTheLeadingEdgeThePlaceInIt) {
    // Two rows from -2, overlapping by 2: two bars in the first, one in the second.
    const std::vector<RowSpan> spans{{-2, 26}, {22, 26}};
    const std::vector<std::vector<int>> leads{{-2, 106}, {-2}};
    struct Case {
        const char* name;
        BarRect drop;
        DockInsert expected;
    };
    const Case cases[] = {
        {"first row, before the first bar", {-10, 0, 100, 26}, {0, false, 0}},
        {"first row, between the bars", {50, -2, 160, 24}, {0, false, 1}},
        {"first row, on the second bar's edge", {106, -2, 216, 24}, {0, false, 2}},
        {"first row, after the last bar", {300, 5, 410, 31}, {0, false, 2}},
        // The middle (y 23) lies in both rows' overlap: the first row takes it.
        {"row overlap", {300, 10, 410, 36}, {0, false, 2}},
        {"second row", {300, 20, 410, 46}, {1, false, 1}},
        {"above every row", {0, -40, 110, -14}, {0, true, 0}},
        {"below the last row", {0, 40, 110, 66}, {2, true, 0}},
    };
    for (const Case& c : cases) {
        DockInsert insert = FindDockInsert(spans, leads, c.drop, true);
        EXPECT_EQ(insert.row, c.expected.row) << c.name;
        EXPECT_EQ(insert.newRow, c.expected.newRow) << c.name;
        if (!c.expected.newRow) {
            EXPECT_EQ(insert.index, c.expected.index) << c.name;
        }
    }
}

TEST(DockRows, VerticalDockBarsReadAcrossAsXAndRowsWithoutASpanAreNeverJoined) {
    const std::vector<RowSpan> spans{{-2, 27}};
    const std::vector<std::vector<int>> leads{{-2, 150}};
    DockInsert inColumn = FindDockInsert(spans, leads, {-2, 100, 25, 220}, false);
    EXPECT_FALSE(inColumn.newRow);
    EXPECT_EQ(inColumn.row, 0u);
    EXPECT_EQ(inColumn.index, 1u);
    DockInsert outside = FindDockInsert(spans, leads, {20, 100, 47, 220}, false);
    EXPECT_TRUE(outside.newRow);
    EXPECT_EQ(outside.row, 1u);

    // A row laid out after the spans were taken: a drop below the known rows ends up last.
    DockInsert unknown = FindDockInsert(spans, {{-2}, {-2}}, {40, 100, 67, 220}, false);
    EXPECT_TRUE(unknown.newRow);
    EXPECT_EQ(unknown.row, 2u);
}

} // namespace
} // namespace curvio
