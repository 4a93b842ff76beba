/*
 * Checks, row by row, that ScrollForKey turns a virtual key into a scroll message and its code, or
 * into nothing for a key that does not scroll.
 */
#include "editor/view_keys.h"

#include <gtest/gtest.h>

namespace curvio {
namespace {

TEST(ScrollForKey, EachScrollingKeyAndItsCode) {
    const struct {
        WPARAM key;
        UINT message;
        int code;
    } cases[] = {
        {VK_PRIOR, WM_VSCROLL, 2}, {VK_NEXT, WM_VSCROLL, 3},  {VK_END, WM_VSCROLL, 7},
        {VK_HOME, WM_VSCROLL, 6},  {VK_UP, WM_VSCROLL, 0},    {VK_DOWN, WM_VSCROLL, 1},
        {VK_LEFT, WM_HSCROLL, 0},  {VK_RIGHT, WM_HSCROLL, 1}, {'E', WM_HSCROLL, 7},
        {'W', WM_HSCROLL, 6},
    };
    for (const auto& c : cases) {
        const auto scroll = ScrollForKey(c.key);
        ASSERT_TRUE(scroll.has_value()) << c.key;
        EXPECT_EQ(scroll->message, c.message) << c.key;
        EXPECT_EQ(scroll->code, c.code) << c.key;
    }
    // Virtual-key codes of letters equal the capitals, so 'E' above scrolls while 'e' (0x65) is a
    // different key, the numeric pad's 5.
    for (WPARAM other : {WPARAM{'T'}, WPARAM{'e'}, WPARAM{VK_APPS}, WPARAM{VK_ESCAPE}}) {
        EXPECT_FALSE(ScrollForKey(other).has_value()) << other;
    }
}

} // namespace
} // namespace curvio
