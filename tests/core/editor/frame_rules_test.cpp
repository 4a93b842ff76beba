/*
 * Checks the rules behind the frame windows: child titles, the state of system menu commands, tab
 * widths and the layout of the splitter panes. The rules take plain numbers, strings and
 * rectangles, so no window is needed; the tab strip is replaced by a fake that computes its
 * rectangles from the last width it was given.
 */
#include "core/editor/frame_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace curvio {
namespace {

TEST(ChildFrameTitle, WindowNumberOnlyFromTheSecondWindowThenTheModifiedMark) {
    struct Case {
        int number;
        bool modified;
        const char* title;
    };
    // Numbers of zero or below add no suffix, and the modified mark follows the window number when
    // both are present.
    const Case cases[] = {
        {0, false, "Curve1"},    {0, true, "Curve1 *"}, {2, false, "Curve1:2"},
        {3, true, "Curve1:3 *"}, {-1, false, "Curve1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChildFrameTitle("Curve1", c.number, c.modified), c.title);
    }
}

TEST(ChildFrameTitle, SetOnlyWhenItDiffersOrIsTooLongToCompare) {
    // 256 characters are still compared, while 257 count as changed even when both titles are
    // equal, so an overlong title is set again on each check.
    const std::string longTitle(257, 'a');
    EXPECT_FALSE(ChildFrameTitleNeedsUpdate("Curve1 *", "Curve1 *"));
    EXPECT_TRUE(ChildFrameTitleNeedsUpdate("Curve1", "Curve1 *"));
    EXPECT_FALSE(ChildFrameTitleNeedsUpdate(std::string(256, 'a'), std::string(256, 'a')));
    EXPECT_TRUE(ChildFrameTitleNeedsUpdate(longTitle, longTitle));
}

TEST(SystemMenuItemEnabled, TableForNormalMaximisedAndMinimisedFrames) {
    struct Row {
        unsigned command;
        bool normal;
        bool maximized;
        bool minimized;
    };
    const Row rows[] = {
        {kScSize, true, false, false},     {kScMove, true, false, true},
        {kScMaximize, true, false, true},  {kScMinimize, true, true, false},
        {kScNextWindow, true, true, true}, {kScPrevWindow, true, true, true},
        {kScClose, true, true, true},      {kScRestore, false, true, true},
    };
    // The two flags are maximised, then minimised. The result is an optional, and an empty one
    // does not equal false, so the false entries here also require that the command is known.
    for (const Row& r : rows) {
        EXPECT_EQ(SystemMenuItemEnabled(r.command, false, false), r.normal) << r.command;
        EXPECT_EQ(SystemMenuItemEnabled(r.command, true, false), r.maximized) << r.command;
        EXPECT_EQ(SystemMenuItemEnabled(r.command, false, true), r.minimized) << r.command;
    }
    // A command outside the table gives no answer rather than "disabled", which lets a caller tell
    // the two apart.
    EXPECT_FALSE(SystemMenuItemEnabled(0xF100, false, false).has_value()); // SC_KEYMENU
}

// Fixed-width tabs in one row, scrolled by `offset` tabs, with a 2-pixel gap as button tabs
// have; records every width set.
class FakeTabs : public TabStrip {
public:
    FakeTabs(int count, int offset) : m_count(count), m_offset(offset) {}
    int Count() const override { return m_count; }
    void SetItemWidth(int width) override { m_widths.push_back(width); }
    PixelRect ItemRect(int index) const override {
        // A width must have been set before a rectangle is asked for, since back() on an empty
        // vector is undefined. FitTabWidths therefore has to set a width before it measures.
        const int w = m_widths.back();
        const int left = (index - m_offset) * (w + 2);
        return {left, 0, left + w, 20};
    }
    std::vector<int> m_widths;

private:
    int m_count;
    int m_offset;
};

TEST(FitTabWidths, ShrinksOnePixelAtATimeUntilTheTabsFitAndNeverBelowTwentyTwo) {
    struct Case {
        int count;
        int offset;
        int clientRight;
        int finalWidth;
    };
    // With eight tabs the last right edge is 7 * 95 + 93 = 758 at width 93 and 7 * 94 + 92 = 750
    // at width 92, where the shrinking stops. With three tabs scrolled by one, the right edge is
    // only 202 at width 100, but the first tab starts at -102, so the width still runs down to 22.
    const Case cases[] = {
        {1, 0, 800, 100},                   // fits at once
        {8, 0, 800, 92},                    // 8 x 94 = 752 < 800 - 48
        {40, 0, 800, 22},                   // would need 16: stops at 22, the control scrolls
        {200, 0, 800, 22}, {3, 1, 800, 22}, // scrolled: the first tab's left edge stays negative
    };
    for (const Case& c : cases) {
        FakeTabs tabs(c.count, c.offset);
        FitTabWidths(tabs, c.clientRight, 16);
        ASSERT_FALSE(tabs.m_widths.empty());
        EXPECT_EQ(tabs.m_widths.front(), 100);
        EXPECT_EQ(tabs.m_widths.back(), c.finalWidth) << c.count << " tabs";
        // The widths must fall by exactly one, so a direct jump to the final width would fail here
        // even if that width were right.
        for (std::size_t i = 1; i < tabs.m_widths.size(); ++i) {
            EXPECT_EQ(tabs.m_widths[i], tabs.m_widths[i - 1] - 1);
        }
    }
}

TEST(FitTabWidths, NoTabsNothingSet) {
    // With no tabs there is no rectangle to measure, so the function has to return before it sets
    // a width.
    FakeTabs tabs(0, 0);
    FitTabWidths(tabs, 800, 16);
    EXPECT_TRUE(tabs.m_widths.empty());
}

TEST(SplitterPaneRect, FixedRulerRowAndColumnWithOnePixelGaps) {
    // The first column is 40 wide and the first row 12 high. After a gap of one pixel the second
    // pane starts at 41 and 13, and it takes the rest of the client area.
    const SplitterMetrics m{40, 12, 1, 1, 0, 0};
    struct Case {
        int row, column;
        PixelRect rect;
    };
    const Case cases[] = {
        {0, 0, {0, 0, 40, 12}},
        {0, 1, {41, 0, 300, 12}},
        {1, 0, {0, 13, 40, 200}},
        {1, 1, {41, 13, 300, 200}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SplitterPaneRect(m, 300, 200, c.row, c.column), c.rect)
            << c.row << "," << c.column;
    }
}

TEST(SplitterPaneRect, TinyClientGivesEmptyPanesNotNegativeOnes) {
    // The fixed sizes alone exceed the 10 by 5 client, so the edges have to be limited to the
    // client and to each other.
    const SplitterMetrics m{40, 12, 1, 1, 2, 2};
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 2; ++column) {
            const PixelRect r = SplitterPaneRect(m, 10, 5, row, column);
            EXPECT_GE(r.right, r.left);
            EXPECT_GE(r.bottom, r.top);
            EXPECT_LE(r.right, 10);
            EXPECT_LE(r.bottom, 5);
        }
    }
    // With a border of 2 the last pane starts at 2 + 40 + 1 = 43 and 2 + 12 + 1 = 15, and it ends
    // 2 pixels before the client's right and bottom edges.
    EXPECT_EQ(SplitterPaneRect(m, 300, 200, 1, 1), (PixelRect{43, 15, 298, 198}));
}

} // namespace
} // namespace curvio
