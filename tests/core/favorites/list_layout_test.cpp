/*
 * Checks the geometry of the favorites list: zoom steps, entry heights, the parts of an entry and
 * the point where a keyboard menu opens. All of it is arithmetic on plain values, so expected
 * pixels are written out and no window is needed.
 */
#include "core/favorites/list_layout.h"

#include <gtest/gtest.h>

namespace curvio {
namespace {

TEST(FavZoom, EverySizeIndexSurvivesTheTripThroughItsFactor) {
    EXPECT_EQ(FavZoom{}.index, 10);
    EXPECT_DOUBLE_EQ(FavZoom{}.Factor(), 1.0);
    // A factor such as 0.3 has no exact double, so the way back must still land on index 3 and not
    // one below.
    for (int index = FavZoom::kMinIndex; index <= FavZoom::kMaxIndex; ++index) {
        EXPECT_EQ(SizeIndexOfFactor(FavZoom{index}.Factor()), index) << index;
    }
}

TEST(FavEntryHeight, IsTheCaptionAboveTheScaledValueBand) {
    const struct {
        int index;
        int height;
    } cases[] = {{1, 16 + 12}, {3, 16 + 38}, {4, 16 + 51}, {7, 16 + 89}, {10, 16 + 128}};
    // The band is 128 pixels high at full size and its fraction is dropped: at index 7 it is 89.6,
    // so 89 and not 90.
    for (const auto& c : cases) {
        EXPECT_EQ(FavEntryHeight(16, FavZoom{c.index}.Factor()), c.height) << c.index;
    }
}

TEST(LayoutFavEntry, NameLineOnTopPictureBelowBackgroundBesideIt) {
    const struct {
        PixelRect entry;
        int index;
        FavEntryLayout layout;
    } cases[] = {
        {{0, 0, 1200, 144}, 10, {{0, 0, 1200, 16}, {0, 16}, {960, 16, 1200, 144}, {1, 1}}},
        {{0, 144, 1200, 211}, 4, {{0, 144, 1200, 160}, {0, 160}, {384, 160, 1200, 211}, {1, 145}}},
        // Scrolled sideways the entry starts left of the client area and everything moves along.
        {{-50, 28, 1150, 56}, 1, {{-50, 28, 1150, 44}, {-50, 44}, {46, 44, 1150, 56}, {-49, 29}}},
    };
    // The background starts where the scaled picture ends: 960 * 0.4 = 384, or -50 + 96 = 46 for
    // the scrolled entry.
    for (const auto& c : cases) {
        const FavEntryLayout got = LayoutFavEntry(c.entry, 16, 960, FavZoom{c.index}.Factor());
        EXPECT_EQ(got.caption, c.layout.caption) << c.index;
        EXPECT_EQ(got.picture, c.layout.picture) << c.index;
        EXPECT_EQ(got.background, c.layout.background) << c.index;
        EXPECT_EQ(got.nameOrigin, c.layout.nameOrigin) << c.index;
    }
}

TEST(FirstHorizontalExtent, IsTheScaledCanvasWidth) {
    EXPECT_EQ(FirstHorizontalExtent(960, 10), 960);
    EXPECT_EQ(FirstHorizontalExtent(960, 3), 288);
    EXPECT_EQ(FirstHorizontalExtent(1921, 1), 192);
}

TEST(KeyboardMenuPoint, CentresOnTheSelectedEntryOrTakesTheTopLeftCorner) {
    const PixelRect client{0, 0, 401, 600};
    // The x comes from the visible client area, 401 / 2 = 200, since the entry's own middle at 600
    // lies outside it. The y is the entry's middle, (144 + 288) / 2 = 216.
    EXPECT_EQ(KeyboardMenuPoint(client, PixelRect{0, 144, 1200, 288}), (PixelPoint{200, 216}));
    EXPECT_EQ(KeyboardMenuPoint(client, std::nullopt), (PixelPoint{0, 0}));
}

} // namespace
} // namespace curvio
