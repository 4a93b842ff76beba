// The scroll view in a plain parent (its own scroll bars) and in a parent that shares its bars
// with its panes, driven by scroll bar messages and the mouse wheel.
#include "framework/docview/scroll_view.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const char kParentClass[] = "ScrollViewTestParent";

// Adds nothing to the default handling, so any scrolling seen in the tests comes from the view.
LRESULT CALLBACK ParentProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(wnd, msg, wParam, lParam);
}

class ScrollViewTest : public ::testing::Test {
protected:
    // A parent of the given style with a 300 x 200 client area filled by the view.
    void Make(DWORD parentStyle) {
        WNDCLASSA wc{};
        wc.lpfnWndProc = ParentProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = kParentClass;
        // From the second test on this fails because the class already exists. The result is
        // ignored, since the first registration still serves.
        RegisterClassA(&wc);
        m_parent = CreateWindowExA(0, kParentClass, "", WS_POPUP | WS_VISIBLE | parentStyle, 0, 0,
                                   300, 200, nullptr, nullptr, wc.hInstance, nullptr);
        ASSERT_NE(m_parent, nullptr);
        m_view = new CScrollView;
        ASSERT_TRUE(m_view->Create(m_parent, 1, nullptr));
        // The client area is read back instead of assumed, because scroll bars in the parent's
        // style take room away from the 300 x 200.
        RECT client;
        GetClientRect(m_parent, &client);
        MoveWindow(m_view->m_hWnd, 0, 0, client.right, client.bottom, TRUE);
        m_view->SetScrollSizes({2000, 1000});
    }
    // The parent is null if a test stopped before its window was made.
    void TearDown() override {
        if (m_parent)
            DestroyWindow(m_parent); // the view deletes itself with its window
    }
    // The view's own scroll bars reduce this area, so the tests work out the scroll limits from it
    // and not from the parent's size.
    SIZE Client() const {
        RECT r;
        GetClientRect(m_view->m_hWnd, &r);
        return {r.right, r.bottom};
    }
    // A zero lParam marks the message as coming from a window's standard scroll bar and not from a
    // separate control.
    void Scroll(UINT msg, UINT code) { m_view->SendMessage(msg, code, 0); }

    HWND m_parent = nullptr;
    CScrollView* m_view = nullptr;
};

TEST_F(ScrollViewTest, DefaultStepsAreTenthsOfTheTotalAndOfThePage) {
    Make(0);
    // The picture is 2000 x 1000, so a page is 200 x 100 and a line, a tenth of that, is 20 x 10.
    EXPECT_EQ(m_view->GetPageSize().cx, 200);
    EXPECT_EQ(m_view->GetPageSize().cy, 100);
    EXPECT_EQ(m_view->GetLineSize().cx, 20);
    EXPECT_EQ(m_view->GetLineSize().cy, 10);
}

TEST_F(ScrollViewTest, ScrollCodesMoveThePositionWithinThePictureAndTheOwnBars) {
    Make(0);
    EXPECT_TRUE(m_view->HasScrollBar(SB_HORZ));
    EXPECT_TRUE(m_view->HasScrollBar(SB_VERT));
    const SIZE client = Client();
    // The furthest position still fills the window with picture: a client height of 180 would give
    // 820.
    const LONG maxY = 1000 - client.cy;
    const LONG maxX = 2000 - client.cx;
    struct Case {
        UINT msg;
        UINT code;
        POINT expected;
    } const cases[] = {
        {WM_VSCROLL, SB_LINEDOWN, {0, 10}},      {WM_VSCROLL, SB_PAGEDOWN, {0, 110}},
        {WM_VSCROLL, SB_LINEUP, {0, 100}},       {WM_VSCROLL, SB_PAGEUP, {0, 0}},
        {WM_VSCROLL, SB_LINEUP, {0, 0}},         {WM_VSCROLL, SB_BOTTOM, {0, maxY}},
        {WM_VSCROLL, SB_LINEDOWN, {0, maxY}},    {WM_HSCROLL, SB_LINERIGHT, {20, maxY}},
        {WM_HSCROLL, SB_PAGERIGHT, {220, maxY}}, {WM_HSCROLL, SB_RIGHT, {maxX, maxY}},
        {WM_HSCROLL, SB_LEFT, {0, maxY}},        {WM_VSCROLL, SB_TOP, {0, 0}},
    };
    int step = 0;
    // The cases form one continuous run, each starting where the last one ended: down a line to
    // 10, down a page to 110, up a line to 100, up a page to 0. Changing their order would make
    // the expected positions wrong.
    for (const Case& c : cases) {
        Scroll(c.msg, c.code);
        const POINT p = m_view->GetScrollPosition();
        EXPECT_EQ(p.x, c.expected.x) << "step " << step;
        EXPECT_EQ(p.y, c.expected.y) << "step " << step;
        EXPECT_EQ(GetScrollPos(m_view->m_hWnd, SB_HORZ), c.expected.x) << "step " << step;
        EXPECT_EQ(GetScrollPos(m_view->m_hWnd, SB_VERT), c.expected.y) << "step " << step;
        ++step;
    }
}

TEST_F(ScrollViewTest, OnScrollByClampsAndReportsWhetherItMoved) {
    Make(0);
    // The view is already at the origin, so both negative steps are clamped to nothing and the
    // answer is false.
    EXPECT_FALSE(m_view->OnScrollBy({-5, -5}));
    EXPECT_TRUE(m_view->OnScrollBy({30, 0}, false));
    EXPECT_EQ(m_view->GetScrollPosition().x, 0); // asked only
    // One call can move freely on one axis and be clamped on the other: x takes the full 30, y
    // stops at its limit.
    EXPECT_TRUE(m_view->OnScrollBy({30, 100000}));
    EXPECT_EQ(m_view->GetScrollPosition().x, 30);
    EXPECT_EQ(m_view->GetScrollPosition().y, 1000 - Client().cy);
    m_view->ScrollToPosition({-10, 40});
    EXPECT_EQ(m_view->GetScrollPosition().x, 0);
    EXPECT_EQ(m_view->GetScrollPosition().y, 40);
}

TEST_F(ScrollViewTest, AParentWithScrollBarsLendsThemToTheView) {
    Make(WS_HSCROLL | WS_VSCROLL);
    EXPECT_EQ(m_view->GetScrollBarOwner(SB_VERT), m_parent);
    EXPECT_EQ(m_view->GetScrollBarOwner(SB_HORZ), m_parent);
    // The view must not show a second pair of bars next to those of the parent.
    const LONG_PTR ownStyle = GetWindowLongPtrA(m_view->m_hWnd, GWL_STYLE);
    EXPECT_EQ(ownStyle & (WS_HSCROLL | WS_VSCROLL), 0);
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    ASSERT_TRUE(GetScrollInfo(m_parent, SB_VERT, &info));
    // The range counts from 0, so 1000 units end at 999. With the page set to the visible height,
    // the bar's last position is 999 - page + 1, the same limit as the view's own.
    EXPECT_EQ(info.nMax, 999);
    EXPECT_EQ(static_cast<LONG>(info.nPage), Client().cy);
    Scroll(WM_VSCROLL, SB_PAGEDOWN);
    EXPECT_EQ(GetScrollPos(m_parent, SB_VERT), 100);
    EXPECT_EQ(m_view->GetScrollPosition().y, 100);
}

TEST_F(ScrollViewTest, TheWheelScrollsTheSystemsLinesAtMostAPage) {
    Make(0);
    // The value 3 stays in place if the system cannot be asked.
    UINT lines = 3;
    SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    // A line is 10 units, so three lines give 30, and more than ten are cut to the page of 100.
    // The whole-page setting is tested first because it is the largest UINT and would turn
    // negative in the cast.
    const LONG expected =
        lines == WHEEL_PAGESCROLL ? 100 : std::min<LONG>(static_cast<LONG>(lines) * 10, 100);
    // The distance sits in the high word as a signed value, and a negative one scrolls down.
    m_view->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)), 0);
    EXPECT_EQ(m_view->GetScrollPosition().y, expected);
    // Twenty notches in one message would be 600 units at three lines each, but one message moves
    // at most a page.
    m_view->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-20 * WHEEL_DELTA)), 0);
    EXPECT_EQ(m_view->GetScrollPosition().y, expected + 100); // one page at most
    // One notch back cancels the first one, which leaves just the page of 100.
    m_view->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0);
    EXPECT_EQ(m_view->GetScrollPosition().y, 100);
}

} // namespace
