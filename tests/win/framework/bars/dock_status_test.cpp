/*
 * Lays out real bars in the test frame and compares their window rectangles with positions worked
 * out by hand. A change of size or visibility makes the frame run its layout, which places the
 * bars and records the remaining client area; the tests then read both. Toolbars sit in rows
 * inside dock bars, while status and dialog bars are registered with the site as fixed bars. The
 * pane test needs no frame layout and compares pane widths with measured text.
 */
#include "bar_test_frame.h"

#include "framework/bars/dialog_bar.h"
#include "framework/bars/status_bar.h"

#include <gtest/gtest.h>

#include <commctrl.h>

namespace {

// MapWindowPoints treats the rectangle as two points and, with a null source, converts from screen
// coordinates. The result is relative to the parent's client area, so a bar that overlaps the edge
// has a negative left or top.
RECT RectIn(HWND wnd, HWND parent) {
    RECT rect{};
    GetWindowRect(wnd, &rect);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

TEST(DockBar, ShrinkingNeverWrapsAndPushesTheLastBarBackToTwoPixelsPastTheEdge) {
    CBarTestFrame frame;
    ASSERT_TRUE(frame.m_site->EnableDocking());
    auto a = MakeToolBar(frame, 0xE800);
    auto b = MakeToolBar(frame, 120);
    auto c = MakeToolBar(frame, 121);
    ASSERT_TRUE(a && b && c);
    CDockBar* top = frame.m_site->GetDockBar(CBRS_ALIGN_TOP);
    // Puts all three bars into one row, so the offsets below do not depend on how docking arranged
    // them.
    top->SetRows({{a.get(), b.get(), c.get()}});
    // Four buttons of 23, a separator of 6 and 12 for borders and gripper make 110.
    const int width = a->CalcFixedLayout(false, true).cx; // 110
    ASSERT_EQ(width, 110);

    frame.SetClientSize(600, 300);
    // Packed from (-2, -2), each overlapping the one before by 2 pixels.
    EXPECT_EQ(RectIn(a->m_hWnd, top->m_hWnd).left, -2);
    EXPECT_EQ(RectIn(a->m_hWnd, top->m_hWnd).top, -2);
    // With a width of 110 the second bar starts at 106 and the third at 214.
    EXPECT_EQ(RectIn(b->m_hWnd, top->m_hWnd).left, -2 + width - 2);
    EXPECT_EQ(RectIn(c->m_hWnd, top->m_hWnd).left, -2 + 2 * (width - 2));
    const int rowDepth = RectIn(top->m_hWnd, frame.m_hWnd).bottom;
    // A bar 26 high that starts at -2 ends at 24, which is the depth of the row and the top of the
    // client area.
    EXPECT_EQ(rowDepth, 26 - 2);
    EXPECT_EQ(frame.m_rcClient.top, rowDepth);

    // The last bar dropped further right keeps its place while there is room.
    RECT drop{450, 0, 450 + width, 26};
    // The drop rectangle is written in dock bar coordinates, but DockControlBar takes it in screen
    // coordinates.
    MapWindowPoints(top->m_hWnd, nullptr, reinterpret_cast<POINT*>(&drop), 2);
    frame.m_site->DockControlBar(c.get(), CBRS_ALIGN_TOP, &drop);
    frame.SetClientSize(600, 300);
    ASSERT_EQ(top->Rows().size(), 1u);
    // The bar ends at 560, well inside the 600 pixels, so nothing pushes it back.
    EXPECT_EQ(RectIn(c->m_hWnd, top->m_hWnd).left, 450);

    struct Case {
        int clientWidth;
        int expectedLeft;
    };
    // At 500 the bar moves back to 392. At 250 the same sum gives 142, which is less than the 214
    // where the bar before it ends, so 214 wins; at 120 it is 12 and 214 wins again.
    const Case cases[] = {
        {500, 500 + 2 - width},      // pushed back to end 2 pixels past the edge
        {250, -2 + 2 * (width - 2)}, // never before the end of the bar before it
        {120, -2 + 2 * (width - 2)}, // nor into a new row
    };
    // The widths are applied in turn to the same bars, so each step starts from the positions the
    // one before left behind.
    for (const Case& step : cases) {
        frame.SetClientSize(step.clientWidth, 300);
        EXPECT_EQ(RectIn(c->m_hWnd, top->m_hWnd).left, step.expectedLeft) << step.clientWidth;
        EXPECT_EQ(top->Rows().size(), 1u);
        EXPECT_EQ(RectIn(top->m_hWnd, frame.m_hWnd).bottom, rowDepth) << step.clientWidth;
    }
}

TEST(DockBar, BarsOnEverySideAndFixedBarsShareTheClientArea) {
    CBarTestFrame frame;
    CStatusBarEx status;
    ASSERT_TRUE(status.Create(frame.m_hWnd, 0xE801));
    // Registered before the dock bars are made, and expected outermost: the bottom dock bar must
    // end where the status bar begins.
    frame.m_site->AddFixedBar(&status);
    ASSERT_TRUE(status.SetIndicators({0, IDS_TEST_PANE_SIZE}));
    ASSERT_TRUE(frame.m_site->EnableDocking());
    auto top = MakeToolBar(frame, 0xE800);
    auto left = MakeToolBar(frame, 120, CBRS_ALIGN_LEFT);
    auto bottom = MakeToolBar(frame, 121, CBRS_ALIGN_BOTTOM);
    ASSERT_TRUE(top && left && bottom);
    frame.SetClientSize(500, 400);

    RECT statusRect = RectIn(status.m_hWnd, frame.m_hWnd);
    RECT bottomDock = RectIn(frame.m_site->GetDockBar(CBRS_ALIGN_BOTTOM)->m_hWnd, frame.m_hWnd);
    RECT leftDock = RectIn(frame.m_site->GetDockBar(CBRS_ALIGN_LEFT)->m_hWnd, frame.m_hWnd);
    EXPECT_EQ(statusRect.bottom, 400);
    EXPECT_EQ(bottomDock.bottom, statusRect.top);
    EXPECT_EQ(frame.m_rcClient.bottom, bottomDock.top);
    EXPECT_EQ(frame.m_rcClient.top, 24);
    // The left dock bar starts below the top one, whose single row is 24 deep.
    EXPECT_EQ(leftDock.top, 24);
    EXPECT_EQ(frame.m_rcClient.left, leftDock.right);
    EXPECT_EQ(frame.m_rcClient.right, 500);
    EXPECT_GT(frame.m_rcClient.right - frame.m_rcClient.left, 300);

    // A hidden bar gives its room back.
    frame.m_site->ShowControlBar(left.get(), false);
    // The frame updates m_rcClient only in Layout, so hiding the bar must have caused a new layout
    // without the test asking for one.
    EXPECT_EQ(frame.m_rcClient.left, 0);
}

TEST(StatusBar, PaneOneOnlyGrowsAndLaterPanesFitTheirTextUntilReset) {
    CBarTestFrame frame;
    CStatusBarEx status;
    ASSERT_TRUE(status.Create(frame.m_hWnd, 0xE801));
    ASSERT_TRUE(status.SetIndicators({0, IDS_TEST_PANE_SIZE, IDS_TEST_PANE_SIZE}));
    auto width = [&](int pane) {
        UINT id = 0;
        UINT style = 0;
        int cx = 0;
        status.GetPaneInfo(pane, id, style, cx);
        return cx;
    };
    // A pane starts with the width of its indicator string, which is expected to measure the same
    // as "00000".
    const int sized = status.TextWidth("00000");
    ASSERT_GT(sized, 0);
    EXPECT_EQ(width(1), sized);

    // The last field names the text whose measured width the pane should have, which differs from
    // the shown text when a pane keeps an earlier, wider size.
    struct Step {
        int pane;
        const char* text;
        const char* widthOf;
    };
    const Step steps[] = {
        {1, "1:01:000 123", "1:01:000 123"}, // wider: grows
        {1, "1", "1:01:000 123"},            // narrower: keeps its width
        {1, "1:01:000 123456", "1:01:000 123456"},
        {2, "4/4", "4/4"}, // later panes fit exactly, both ways
        {2, "12/16 extra", "12/16 extra"},
        {2, "2/2", "2/2"},
    };
    // The order of the steps matters, because pane 1 remembers the widest text it has had so far.
    for (const Step& step : steps) {
        status.SetPaneText(step.pane, step.text);
        EXPECT_EQ(width(step.pane), status.TextWidth(step.widthOf)) << step.text;
        char shown[64] = {};
        // SB_GETTEXTA is given no buffer size, so any text added to the steps has to stay below 64
        // characters.
        SendMessageA(status.m_hWnd, SB_GETTEXTA, static_cast<WPARAM>(step.pane),
                     reinterpret_cast<LPARAM>(shown));
        EXPECT_STREQ(shown, step.text);
    }
    // Forgets the remembered width, so even the short text now sets the width of pane 1.
    status.ResetWidths();
    status.SetPaneText(1, "1");
    EXPECT_EQ(width(1), status.TextWidth("1"));
    // The message pane takes any text without changing widths.
    status.SetPaneText(0, "Ready and a very long message that changes no width");
    EXPECT_EQ(width(1), status.TextWidth("1"));
    EXPECT_EQ(status.GetPaneText(0), "Ready and a very long message that changes no width");
}

} // namespace

namespace {

TEST(DialogBar, SitsAboveTheStatusBarAtItsTemplateHeightAndItsCommandsReachTheFrame) {
    CBarTestFrame frame;
    CStatusBarEx status;
    ASSERT_TRUE(status.Create(frame.m_hWnd, 0xE801));
    ASSERT_TRUE(status.SetIndicators({0}));
    frame.m_site->AddFixedBar(&status);
    // Declared after the frame, so it is destroyed first, while its parent window still exists.
    CDialogBar bar;
    bar.m_pSite = frame.m_site.get();
    ASSERT_TRUE(bar.Create(frame.m_hWnd, IDD_TEST_DIALOG_BAR, CBRS_ALIGN_BOTTOM, 130));
    // Added after the status bar and therefore placed further in, directly above it.
    frame.m_site->AddFixedBar(&bar);
    EXPECT_EQ(bar.GetBarId(), 130u);
    frame.SetClientSize(500, 300);

    RECT statusRect = RectIn(status.m_hWnd, frame.m_hWnd);
    RECT barRect = RectIn(bar.m_hWnd, frame.m_hWnd);
    EXPECT_EQ(barRect.bottom, statusRect.top);
    EXPECT_EQ(barRect.left, 0);
    EXPECT_EQ(barRect.right, 500);
    EXPECT_EQ(barRect.bottom - barRect.top, bar.CalcFixedLayout(false, true).cy);
    EXPECT_GT(barRect.bottom - barRect.top, 10);
    EXPECT_EQ(frame.m_rcClient.bottom, barRect.top);

    int runs = 0;
    frame.MapCommand(ID_TEST_THIRD, [&] { ++runs; });
    // BM_CLICK makes the button notify its parent, the dialog bar, so the handler mapped on the
    // frame runs only if the bar passes the command on. SendMessageA returns after that, so the
    // count can be checked at once.
    SendMessageA(GetDlgItem(bar.m_hWnd, ID_TEST_THIRD), BM_CLICK, 0, 0);
    EXPECT_EQ(runs, 1);
    // Hidden, it gives its room back.
    frame.m_site->ShowControlBar(&bar, false);
    EXPECT_EQ(frame.m_rcClient.bottom, statusRect.top);
}

} // namespace
