#include "bar_test_frame.h"

#include "support/mouse_drag.h"
#include "support/toolbar_rows.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

RECT ScreenRect(HWND wnd) {
    RECT rect{};
    GetWindowRect(wnd, &rect);
    return rect;
}

// The middle of the gripper of a docked bar (its leading 4 to 10 pixels).
POINT Gripper(const CControlBar& bar) {
    RECT rect = ScreenRect(bar.m_hWnd);
    if (bar.IsHorz())
        return POINT{rect.left + 6, (rect.top + rect.bottom) / 2};
    return POINT{(rect.left + rect.right) / 2, rect.top + 6};
}

// Two of the tests' toolbars in the top row of a shown 600 x 300 client area.
struct DockedBars {
    CBarTestFrame frame;
    std::unique_ptr<CToolBarEx> a;
    std::unique_ptr<CToolBarEx> b;
    std::unique_ptr<CToolBarEx> c;
    RECT client{};
    DockedBars() {
        frame.m_site->EnableDocking();
        a = MakeToolBar(frame, 0xE800);
        b = MakeToolBar(frame, 120);
        c = MakeToolBar(frame, 121);
        frame.m_site->GetDockBar(CBRS_ALIGN_TOP)->SetRows({{a.get(), b.get(), c.get()}});
        frame.SetClientSize(600, 300);
        ShowWindow(frame.m_hWnd, SW_SHOWNA);
        GetClientRect(frame.m_hWnd, &client);
        MapWindowPoints(frame.m_hWnd, nullptr, reinterpret_cast<POINT*>(&client), 2);
    }
    CDockBar* Dock(DWORD side) const { return frame.m_site->GetDockBar(side); }
    CMiniDockFrame* Mini(const CControlBar& bar) const { return frame.m_site->GetMiniFrame(&bar); }
    // Drags `bar` by its gripper along the path and releases it at the path's end.
    void DragByGripper(CControlBar& bar, std::vector<POINT> path, WPARAM keys = 0) {
        test::Drag(bar.m_hWnd, bar.m_hWnd, Gripper(bar), path, keys);
    }
};

TEST(BarDrag, AGripperDragDocksOnTheSideItTouchesInThatSidesOrientationAndFloatsElsewhere) {
    struct Case {
        const char* name;
        // The drop point, from the client area's corner.
        POINT at;
        std::optional<DWORD> side; // none: floating
    };
    const Case cases[] = {
        {"left edge", {3, 150}, CBRS_ALIGN_LEFT},
        {"right edge", {597, 150}, CBRS_ALIGN_RIGHT},
        {"bottom edge", {300, 297}, CBRS_ALIGN_BOTTOM},
        {"middle", {300, 150}, std::nullopt},
    };
    for (const Case& c : cases) {
        DockedBars bars;
        POINT grip = Gripper(*bars.a);
        RECT window = ScreenRect(bars.a->m_hWnd);
        POINT drop{bars.client.left + c.at.x, bars.client.top + c.at.y};
        bars.DragByGripper(*bars.a, {POINT{grip.x + 40, grip.y + 40}, drop});
        if (!c.side) {
            ASSERT_TRUE(bars.a->IsFloating()) << c.name;
            ASSERT_NE(bars.Mini(*bars.a), nullptr) << c.name;
            // The tool window keeps the pointer where it held the bar.
            RECT mini = ScreenRect(bars.Mini(*bars.a)->m_hWnd);
            EXPECT_EQ(mini.left, drop.x - (grip.x - window.left)) << c.name;
            EXPECT_EQ(mini.top, drop.y - (grip.y - window.top)) << c.name;
            EXPECT_TRUE(IsWindowVisible(bars.Mini(*bars.a)->m_hWnd)) << c.name;
            continue;
        }
        CDockBar* dock = bars.Dock(*c.side);
        EXPECT_EQ(bars.a->m_pDockBar, dock) << c.name;
        EXPECT_FALSE(bars.a->IsFloating()) << c.name;
        EXPECT_EQ(bars.Mini(*bars.a), nullptr) << c.name;
        bool horz = (*c.side & CBRS_ORIENT_HORZ) != 0;
        EXPECT_EQ(bars.a->IsHorz(), horz) << c.name;
        RECT placed = ScreenRect(bars.a->m_hWnd);
        EXPECT_EQ(placed.right - placed.left > placed.bottom - placed.top, horz) << c.name;
        EXPECT_EQ(GetParent(bars.a->m_hWnd), dock->m_hWnd) << c.name;
        // The top row closed up behind it.
        EXPECT_EQ(bars.Dock(CBRS_ALIGN_TOP)->Rows()[0],
                  (std::vector<CControlBar*>{bars.b.get(), bars.c.get()}))
            << c.name;
    }
}

TEST(BarDrag, TheFrameIsThinOverADockBarThickElsewhereCtrlKeepsItFloatingAndEscapeMovesNothing) {
    DockedBars bars;
    RECT before = ScreenRect(bars.a->m_hWnd);
    POINT middle{bars.client.left + 300, bars.client.top + 150};
    POINT leftEdge{bars.client.left + 3, bars.client.top + 150};
    std::vector<std::optional<TrackedFrame>> seen;
    bars.frame.m_probe = [&] { seen.push_back(bars.frame.m_site->DragFrame().Shown()); };
    HWND wnd = bars.a->m_hWnd;
    test::QueueMove(wnd, middle);
    PostMessageA(bars.frame.m_hWnd, WM_TEST_PROBE, 0, 0);
    test::QueueMove(wnd, leftEdge);
    PostMessageA(bars.frame.m_hWnd, WM_TEST_PROBE, 0, 0);
    test::QueueMove(wnd, leftEdge, MK_CONTROL);
    PostMessageA(bars.frame.m_hWnd, WM_TEST_PROBE, 0, 0);
    test::QueueKey(wnd, VK_ESCAPE);
    // Were Escape missed, this release would float the bar.
    test::QueueRelease(wnd, middle);
    SendMessageA(wnd, WM_LBUTTONDOWN, MK_LBUTTON, test::ClientPoint(wnd, Gripper(*bars.a)));

    ASSERT_EQ(seen.size(), 3u);
    ASSERT_TRUE(seen[0] && seen[1] && seen[2]);
    EXPECT_TRUE(seen[0]->thick);
    EXPECT_TRUE(PtInRect(&seen[0]->rect, middle));
    EXPECT_FALSE(seen[1]->thick);
    // The vertical shape, across the left edge.
    EXPECT_LT(seen[1]->rect.right - seen[1]->rect.left, seen[1]->rect.bottom - seen[1]->rect.top);
    EXPECT_LE(seen[1]->rect.left, bars.client.left);
    EXPECT_TRUE(seen[2]->thick);

    EXPECT_FALSE(bars.frame.m_site->DragFrame().Shown());
    EXPECT_EQ(GetCapture(), nullptr);
    // The drag ended at Escape: the release after it is still waiting.
    MSG waiting{};
    ASSERT_TRUE(PeekMessageA(&waiting, wnd, WM_LBUTTONUP, WM_LBUTTONUP, PM_REMOVE));
    EXPECT_EQ(bars.a->m_pDockBar, bars.Dock(CBRS_ALIGN_TOP));
    RECT after = ScreenRect(bars.a->m_hWnd);
    EXPECT_TRUE(EqualRect(&before, &after));
    EXPECT_EQ(bars.Dock(CBRS_ALIGN_TOP)->Rows()[0],
              (std::vector<CControlBar*>{bars.a.get(), bars.b.get(), bars.c.get()}));

    // With Ctrl held to the release the bar floats though it lies over the left dock bar.
    bars.DragByGripper(*bars.a, {leftEdge}, MK_CONTROL);
    EXPECT_TRUE(bars.a->IsFloating());

    // A press and release without a move changes nothing.
    bars.DragByGripper(*bars.b, {});
    EXPECT_EQ(bars.b->m_pDockBar, bars.Dock(CBRS_ALIGN_TOP));
    EXPECT_EQ(bars.Dock(CBRS_ALIGN_TOP)->Rows().size(), 1u);
    EXPECT_FALSE(bars.frame.m_site->DragFrame().Shown());
}

TEST(BarDrag, TheDropPointPicksTheRowAndThePlaceInItAndTheRowRulesStillHold) {
    DockedBars bars;
    CDockBar* top = bars.Dock(CBRS_ALIGN_TOP);
    using Row = std::vector<CControlBar*>;
    // Past the last bar of the row: the bar goes last, at the drop point.
    RECT c = ScreenRect(bars.c->m_hWnd);
    POINT afterC{c.right + 30, (c.top + c.bottom) / 2};
    bars.DragByGripper(*bars.a, {afterC});
    ASSERT_EQ(top->Rows().size(), 1u);
    EXPECT_EQ(top->Rows()[0], (Row{bars.b.get(), bars.c.get(), bars.a.get()}));
    RECT a = ScreenRect(bars.a->m_hWnd);
    EXPECT_EQ(a.left, afterC.x - 6);

    // Just below the row, still touching the dock bar: a new row under it.
    RECT b = ScreenRect(bars.b->m_hWnd);
    bars.DragByGripper(*bars.b, {POINT{b.left + 6, b.bottom + 4}});
    ASSERT_EQ(top->Rows().size(), 2u);
    EXPECT_EQ(top->Rows()[0], (Row{bars.c.get(), bars.a.get()}));
    EXPECT_EQ(top->Rows()[1], (Row{bars.b.get()}));

    // Dropped far past the right edge, a bar is pushed back to end 2 pixels beyond it and
    // never wraps into a new row.
    bars.DragByGripper(*bars.b, {POINT{bars.client.right - 20, (c.top + c.bottom) / 2}});
    ASSERT_EQ(top->Rows().size(), 1u);
    EXPECT_EQ(top->Rows()[0], (Row{bars.c.get(), bars.a.get(), bars.b.get()}));
    EXPECT_EQ(ScreenRect(bars.b->m_hWnd).right, bars.client.right + 2);
    EXPECT_EQ(ScreenRect(bars.b->m_hWnd).top, ScreenRect(bars.c->m_hWnd).top);
}

TEST(BarDrag, AFloatingBarDragsByItsCaptionDocksOverADockBarAndDoubleClicksToggleItsPlace) {
    DockedBars bars;
    RECT b = ScreenRect(bars.b->m_hWnd);
    RECT bDock = b;
    MapWindowPoints(nullptr, bars.Dock(CBRS_ALIGN_TOP)->m_hWnd, reinterpret_cast<POINT*>(&bDock),
                    2);
    bars.frame.m_site->FloatControlBar(bars.b.get(), POINT{200, 250});
    CMiniDockFrame* mini = bars.Mini(*bars.b);
    ASSERT_NE(mini, nullptr);

    // Moved by the caption within the client area it stays floating, at the new place.
    RECT frame = ScreenRect(mini->m_hWnd);
    POINT caption{frame.left + 20, frame.top + GetSystemMetrics(SM_CYFRAME) + 4};
    test::DragFrame(mini->m_hWnd, HTCAPTION, bars.b->m_hWnd, caption,
                    {POINT{caption.x + 30, caption.y + 20}});
    ASSERT_EQ(bars.Mini(*bars.b), mini);
    EXPECT_EQ(ScreenRect(mini->m_hWnd).left, frame.left + 30);
    EXPECT_EQ(ScreenRect(mini->m_hWnd).top, frame.top + 20);
    // And by its background (the separator) the same way.
    RECT separator = bars.b->GetItemRect(2);
    POINT background{(separator.left + separator.right) / 2, separator.top + 5};
    ClientToScreen(bars.b->m_hWnd, &background);
    test::Drag(bars.b->m_hWnd, bars.b->m_hWnd, background,
               {POINT{background.x - 10, background.y + 15}});
    ASSERT_EQ(bars.Mini(*bars.b), mini);
    EXPECT_EQ(ScreenRect(mini->m_hWnd).left, frame.left + 20);
    EXPECT_EQ(ScreenRect(mini->m_hWnd).top, frame.top + 35);

    // Onto the bottom edge: docked there, horizontal, the tool window gone.
    frame = ScreenRect(mini->m_hWnd);
    caption = POINT{frame.left + 20, frame.top + GetSystemMetrics(SM_CYFRAME) + 4};
    test::DragFrame(mini->m_hWnd, HTCAPTION, bars.b->m_hWnd, caption,
                    {POINT{bars.client.left + 200, bars.client.bottom - 2}});
    EXPECT_EQ(bars.b->m_pDockBar, bars.Dock(CBRS_ALIGN_BOTTOM));
    EXPECT_TRUE(bars.b->IsHorz());
    EXPECT_EQ(bars.Mini(*bars.b), nullptr);
    // The bottom dock bar took its room from the client area.
    RECT bottom = ScreenRect(bars.Dock(CBRS_ALIGN_BOTTOM)->m_hWnd);
    EXPECT_EQ(bars.client.top + bars.frame.m_rcClient.bottom, bottom.top);
    EXPECT_LT(bottom.top, bars.client.bottom - 20);

    // A double click on the gripper floats it where it floated last.
    POINT grip = Gripper(*bars.b);
    SendMessageA(bars.b->m_hWnd, WM_LBUTTONDBLCLK, MK_LBUTTON,
                 test::ClientPoint(bars.b->m_hWnd, grip));
    ASSERT_TRUE(bars.b->IsFloating());
    mini = bars.Mini(*bars.b);
    ASSERT_NE(mini, nullptr);
    EXPECT_EQ(ScreenRect(mini->m_hWnd).left, frame.left);
    EXPECT_EQ(ScreenRect(mini->m_hWnd).top, frame.top);

    // One on the caption docks it back in its row and place.
    bars.frame.m_site->DockControlBar(bars.b.get(), CBRS_ALIGN_TOP, &b);
    bars.frame.Layout();
    SendMessageA(bars.b->m_hWnd, WM_LBUTTONDBLCLK, MK_LBUTTON,
                 test::ClientPoint(bars.b->m_hWnd, Gripper(*bars.b)));
    mini = bars.Mini(*bars.b);
    ASSERT_NE(mini, nullptr);
    SendMessageA(mini->m_hWnd, WM_NCLBUTTONDBLCLK, HTCAPTION, 0);
    EXPECT_EQ(bars.b->m_pDockBar, bars.Dock(CBRS_ALIGN_TOP));
    EXPECT_EQ(bars.Dock(CBRS_ALIGN_TOP)->Rows(),
              (std::vector<std::vector<CControlBar*>>{{bars.a.get(), bars.b.get(), bars.c.get()}}));
    RECT back = ScreenRect(bars.b->m_hWnd);
    MapWindowPoints(nullptr, bars.Dock(CBRS_ALIGN_TOP)->m_hWnd, reinterpret_cast<POINT*>(&back), 2);
    EXPECT_TRUE(EqualRect(&back, &bDock));
}

TEST(BarDrag, TheFloatingBordersSizeTheBarToTheWidthsItsButtonsWrapTo) {
    DockedBars bars;
    bars.frame.m_site->FloatControlBar(bars.a.get(), POINT{150, 200});
    CMiniDockFrame* mini = bars.Mini(*bars.a);
    ASSERT_NE(mini, nullptr);
    auto rows = [&] { return test::ToolbarRows(bars.a->m_hWnd); };
    RECT start = ScreenRect(mini->m_hWnd);
    const int extra = (start.right - start.left) - (4 * 23 + 6 + 4);
    ASSERT_EQ(rows(), 1);

    // The right edge in by 40 pixels: the last button goes to a second row, and the window
    // snaps to the wider row.
    int middle = (start.top + start.bottom) / 2;
    test::DragFrame(mini->m_hWnd, HTRIGHT, bars.a->m_hWnd, POINT{start.right - 1, middle},
                    {POINT{start.right - 41, middle}});
    EXPECT_EQ(rows(), 2);
    RECT halved = ScreenRect(mini->m_hWnd);
    EXPECT_EQ(halved.left, start.left);
    EXPECT_EQ(halved.top, start.top);
    EXPECT_EQ(halved.right - halved.left, 2 * 23 + 4 + extra);
    EXPECT_EQ(bars.a->m_nMRUWidth, 2 * 23 + 4);
    EXPECT_EQ(bars.frame.m_site->DragFrame().Shown(), std::nullopt);

    // The bottom edge down: one button a row, the top edge where it was.
    test::DragFrame(mini->m_hWnd, HTBOTTOM, bars.a->m_hWnd,
                    POINT{halved.left + 10, halved.bottom - 1},
                    {POINT{halved.left + 10, halved.bottom + 80}});
    RECT column = ScreenRect(mini->m_hWnd);
    EXPECT_EQ(column.right - column.left, 23 + 4 + extra);
    EXPECT_EQ(column.top, halved.top);
    EXPECT_EQ(bars.a->m_nMRUWidth, 23 + 4);

    // The left edge out again: the right edge stays, one row.
    test::DragFrame(mini->m_hWnd, HTLEFT, bars.a->m_hWnd, POINT{column.left, column.top + 30},
                    {POINT{column.left - 200, column.top + 30}});
    EXPECT_EQ(rows(), 1);
    RECT wide = ScreenRect(mini->m_hWnd);
    EXPECT_EQ(wide.right, column.right);
    EXPECT_EQ(wide.right - wide.left, 4 * 23 + 6 + 4 + extra);
}

} // namespace
