#include "core/bars/toolbar_layout.h"

#include <gtest/gtest.h>

namespace curvio {
namespace {

constexpr BarSize kButton{23, 22};

ToolItem Button() {
    return ToolItem{};
}
ToolItem Separator(int width, bool wrap = false) {
    ToolItem item;
    item.separator = true;
    item.width = width;
    item.wrap = wrap;
    return item;
}

TEST(ToolbarLayout, SizeFollowsButtonsSeparatorsRowBreaksAndHiddenItems) {
    ToolItem hidden = Button();
    hidden.hidden = true;
    ToolItem wrappedButton = Button();
    wrappedButton.wrap = true;
    struct Case {
        const char* name;
        std::vector<ToolItem> items;
        BarSize expected;
    };
    const Case cases[] = {
        {"empty", {}, {0, 0}},
        {"one row", {Button(), Separator(6), Button()}, {52, 22}},
        {"hidden items take no room", {Button(), hidden, Button()}, {46, 22}},
        {"wide placeholder only: no height of its own", {Separator(150)}, {150, 0}},
        {"button ends a row", {wrappedButton, Button(), Button()}, {46, 44}},
        // A separator that ends a row is a gap of button height plus its width, not a column.
        {"separator ends a row", {Button(), Separator(6, true), Button()}, {23, 50}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CalcToolSize(c.items, kButton), c.expected) << c.name;
}

TEST(ToolbarLayout, WrappingBreaksAtTheLastSeparatorOfTheRow) {
    // b b | b b b  at 100 pixels: the last button does not fit; the row breaks at the separator.
    std::vector<ToolItem> items{Button(), Button(), Separator(6), Button(), Button(), Button()};
    EXPECT_EQ(WrapTools(items, 100, kButton), 2);
    EXPECT_TRUE(items[2].wrap);
    EXPECT_EQ(CalcToolSize(items, kButton), (BarSize{69, 50}));

    // Without a separator the row breaks just before the item that does not fit.
    std::vector<ToolItem> plain(5, Button());
    EXPECT_EQ(WrapTools(plain, 50, kButton), 3);
    EXPECT_TRUE(plain[1].wrap);
    EXPECT_TRUE(plain[3].wrap);
    EXPECT_FALSE(plain[4].wrap);

    // A width of 0 puts every button on its own row (vertical docking).
    std::vector<ToolItem> column{Button(), Separator(6), Button(), Button()};
    EXPECT_EQ(WrapTools(column, 0, kButton), 3);
    EXPECT_EQ(CalcToolSize(column, kButton), (BarSize{23, 22 + 28 + 22}));

    // Old row breaks are cleared first: a wide enough bar is one row again.
    EXPECT_EQ(WrapTools(items, 32767, kButton), 1);
    EXPECT_FALSE(items[2].wrap);
}

TEST(ToolbarLayout, NarrowestWidthKeepsTheRowCountAndHeightSearchFitsTheHeight) {
    std::vector<ToolItem> items(6, Button());
    // 100 pixels hold four buttons: two rows; three per row is the narrowest with two rows.
    EXPECT_EQ(WrapToNarrowest(items, 100, kButton), (BarSize{69, 44}));
    // At most 44 pixels high: two rows again; 22 high needs the single row.
    EXPECT_EQ(WrapToHeight(items, 44, kButton), (BarSize{69, 44}));
    EXPECT_EQ(WrapToHeight(items, 22, kButton), (BarSize{138, 22}));
    // A height no layout reaches gives the widest single row.
    EXPECT_EQ(WrapToHeight(items, 5, kButton), (BarSize{138, 22}));
}

} // namespace
} // namespace curvio
