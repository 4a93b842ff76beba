/*
 * Checks the 44-byte window layout: two window rectangles with their flags, and the width of the
 * favourites tree. A short value gives the defaults as a whole, and an unusable tree width is
 * replaced by itself. The rectangles are read as stored, so whether one can place a window is a
 * separate question, answered by IsPlacement.
 */
#include "core/settings/window_layout.h"
#include "record_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace curvio {
namespace {

using test::Bytes;
using test::Of;

// A stored layout with every field set apart from its default and the unused bytes non-zero.
const Bytes kStored{0x10, 0, 0,    0,    0x20, 0,    0,    0,    0x30, 0x02, 0,    0, 0x40, 0x01, 0,
                    0,    1, 1,    0xAB, 0xCD, 0xF6, 0xFF, 0xFF, 0xFF, 5,    0,    0, 0,    0x2C, 1,
                    0,    0, 0x90, 1,    0,    0,    1,    0,    0x12, 0x34, 0xC8, 0, 0,    0};

TEST(WindowLayout, DefaultsAndTheirBytes) {
    // Both rectangles are all zero by default, which IsPlacement refuses as empty.
    Bytes expected(WindowLayout::kSize, 0);
    expected[37] = 1;   // m_bFavInfoBar
    expected[40] = 170; // m_cxFavTree
    EXPECT_EQ(Of(WindowLayout{}), expected);
    EXPECT_EQ(WindowLayout::FromStored({}), WindowLayout{});
}

TEST(WindowLayout, FieldsSitAtTheirOffsetsAndUnusedBytesComeBackAsFound) {
    const WindowLayout w = WindowLayout::FromStored(kStored);
    EXPECT_EQ(w.m_rcMainFrame, (LayoutRect{0x10, 0x20, 0x230, 0x140}));
    EXPECT_TRUE(w.m_bMaximized);
    EXPECT_TRUE(w.m_bAlwaysOnTop);
    // Coordinates are signed: 0xF6, 0xFF, 0xFF, 0xFF is -10.
    EXPECT_EQ(w.m_rcFavorites, (LayoutRect{-10, 5, 300, 400}));
    EXPECT_TRUE(w.m_bFavoritesMaximized);
    EXPECT_FALSE(w.m_bFavInfoBar);
    EXPECT_EQ(w.m_cxFavTree, 200);
    // Includes the unused bytes 18, 19, 38 and 39, which belong to no field.
    EXPECT_EQ(Of(w), kStored);
}

TEST(WindowLayout, ShortValueIsIgnoredAndLongValueGivesItsFirst44Bytes) {
    const Bytes shortValue(kStored.begin(), kStored.end() - 1);
    EXPECT_EQ(WindowLayout::FromStored(shortValue), WindowLayout{});

    Bytes longValue = kStored;
    longValue.insert(longValue.end(), {9, 9, 9});
    EXPECT_EQ(Of(WindowLayout::FromStored(longValue)), kStored);
}

TEST(WindowLayout, TreeWidthOutsideZeroTo32767ReadsAsDefault) {
    const struct {
        std::int32_t stored;
        std::int32_t read;
    } cases[] = {{0, 0}, {32767, 32767}, {-1, 170}, {32768, 170}, {INT32_MIN, 170}};
    for (const auto& c : cases) {
        Bytes b = kStored;
        // Shifting the unsigned form is well defined for negative widths too: -1 becomes four
        // bytes of 0xFF.
        const auto v = static_cast<std::uint32_t>(c.stored);
        for (int i = 0; i < 4; ++i) {
            b[40 + i] = static_cast<std::uint8_t>(v >> (8 * i));
        }
        EXPECT_EQ(WindowLayout::FromStored(b).m_cxFavTree, c.read) << c.stored;
    }
}

// Negative positions are accepted, as only the size counts, up to 32767 each way. From INT32_MIN
// to 100 the width is 2147483748, too large for a 32-bit integer, and the answer must still be no.
TEST(LayoutRect, OnlyANonEmptyRectangleOfScreenSizeIsAPlacement) {
    const struct {
        LayoutRect rc;
        bool placement;
    } cases[] = {
        {{0, 0, 0, 0}, false},           {{10, 10, 800, 600}, true},
        {{-1920, -50, -100, 900}, true}, {{100, 10, 100, 600}, false},
        {{100, 600, 800, 10}, false},    {{0, 0, 32767, 32767}, true},
        {{0, 0, 32768, 600}, false},     {{INT32_MIN, 0, 100, 100}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.rc.IsPlacement(), c.placement)
            << c.rc.left << "," << c.rc.top << "," << c.rc.right << "," << c.rc.bottom;
    }
}

} // namespace
} // namespace curvio
