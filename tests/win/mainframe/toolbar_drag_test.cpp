/*
 * Drives the main frame's tool bars with mouse drags and checks where they end up: docked at an
 * edge, floating in a mini frame, or unmoved after Escape. The helpers turn live window rectangles
 * into screen points to grab, and the fixture opens a shown frame of fixed size to drag within.
 * Docking a bar resizes the MDI client area, so that rectangle is read again before a later drop
 * aims at it. The second test also closes the frame and opens another, which must bring the same
 * layout back.
 */
#include "main_frame_fixture.h"

#include <algorithm>

#include "support/mouse_drag.h"
#include "support/toolbar_rows.h"

namespace {

RECT ScreenRect(HWND wnd) {
    RECT rect{};
    GetWindowRect(wnd, &rect);
    return rect;
}

POINT Middle(const RECT& rect) {
    return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

// The middle of a docked bar's gripper (its leading 4 to 10 pixels).
POINT Gripper(const CControlBar& bar) {
    RECT rect = ScreenRect(bar.m_hWnd);
    // The gripper is at the left end of a horizontal bar and at the top of a vertical one; 6
    // pixels in falls within its 4 to 10.
    if (bar.IsHorz())
        return POINT{rect.left + 6, (rect.top + rect.bottom) / 2};
    return POINT{(rect.left + rect.right) / 2, rect.top + 6};
}

// A point of a floating bar's caption.
POINT Caption(HWND mini) {
    RECT rect = ScreenRect(mini);
    // The caption begins below the sizing border, so the border's height is added before going 4
    // pixels further down.
    return POINT{rect.left + 24, rect.top + GetSystemMetrics(SM_CYFRAME) + 4};
}

class ToolbarDragTest : public MainFrameTest {
protected:
    CTestMainFrame* Open() {
        CTestMainFrame* frame = MakeFrame();
        if (frame) {
            MoveWindow(frame->m_hWnd, 20, 20, 900, 650, TRUE);
            ShowWindow(frame->m_hWnd, SW_SHOW);
            Pump();
        }
        // Null when the frame could not be made, so callers assert on it before use.
        return frame;
    }
    static void DragByGripper(CControlBar& bar, std::vector<POINT> path) {
        // The grab point is worked out from where the bar is now, so the bar must be docked when
        // this is called.
        test::Drag(bar.m_hWnd, bar.m_hWnd, Gripper(bar), path);
    }
    static CDockBar* Dock(CTestMainFrame* frame, DWORD side) {
        return frame->Site()->GetDockBar(side);
    }
};

TEST_F(ToolbarDragTest,
       TheEventBarDocksOnTheLeftFloatsInTheMiddleStaysOnEscapeAndDocksAtTheBottom) {
    CTestMainFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    CToolBarEx& bar = frame->Bars().EventBar();
    RECT mdi = ScreenRect(frame->m_hWndMDIClient);

    // From the top row to the left edge: docked there, one button above the other.
    RECT leftDock = ScreenRect(Dock(frame, CBRS_ALIGN_LEFT)->m_hWnd);
    // The path goes through the middle of the client area first and ends 3 pixels inside the left
    // dock bar's edge.
    DragByGripper(bar, {Middle(mdi), POINT{leftDock.left + 3, Middle(mdi).y}});
    ASSERT_EQ(bar.m_pDockBar, Dock(frame, CBRS_ALIGN_LEFT));
    EXPECT_FALSE(bar.IsHorz());
    EXPECT_FALSE(bar.IsFloating());
    RECT vertical = ScreenRect(bar.m_hWnd);
    EXPECT_GT(vertical.bottom - vertical.top, 3 * 22);
    EXPECT_GT(ScreenRect(frame->m_hWndMDIClient).left, mdi.left);
    for (const auto& row : Dock(frame, CBRS_ALIGN_TOP)->Rows())
        EXPECT_EQ(std::find(row.begin(), row.end(), &bar), row.end());

    // Escape in the middle of a drag leaves it there.
    HWND wnd = bar.m_hWnd;
    mdi = ScreenRect(frame->m_hWndMDIClient);
    // The move and the Escape are queued before the press, because SendMessageA returns only once
    // the press has been handled; input queued after it would come too late for a drag that runs
    // inside that call.
    test::QueueMove(wnd, Middle(mdi));
    test::QueueKey(wnd, VK_ESCAPE);
    SendMessageA(wnd, WM_LBUTTONDOWN, MK_LBUTTON, test::ClientPoint(wnd, Gripper(bar)));
    Pump();
    EXPECT_EQ(bar.m_pDockBar, Dock(frame, CBRS_ALIGN_LEFT));
    RECT still = ScreenRect(bar.m_hWnd);
    EXPECT_TRUE(EqualRect(&still, &vertical));

    // To the middle of the client area: floating there, in one row.
    POINT middle = Middle(mdi);
    DragByGripper(bar, {middle});
    ASSERT_TRUE(bar.IsFloating());
    CMiniDockFrame* mini = frame->Site()->GetMiniFrame(&bar);
    ASSERT_NE(mini, nullptr);
    EXPECT_TRUE(IsWindowVisible(mini->m_hWnd));
    RECT floated = ScreenRect(mini->m_hWnd);
    EXPECT_TRUE(PtInRect(&floated, middle));
    EXPECT_EQ(test::ToolbarRows(bar.m_hWnd), 1);
    // The emptied left dock bar takes no width: the client area starts at the dock bar's own left
    // edge again.
    EXPECT_EQ(ScreenRect(frame->m_hWndMDIClient).left,
              ScreenRect(Dock(frame, CBRS_ALIGN_LEFT)->m_hWnd).left);

    // By its caption onto the bottom dock bar: docked there, horizontal, the tool window gone.
    RECT bottomDock = ScreenRect(Dock(frame, CBRS_ALIGN_BOTTOM)->m_hWnd);
    // The drop point is 2 pixels above the bottom dock bar, so coming close to it must be enough
    // to dock.
    test::DragFrame(mini->m_hWnd, HTCAPTION, bar.m_hWnd, Caption(mini->m_hWnd),
                    {POINT{middle.x, bottomDock.top - 2}});
    EXPECT_EQ(bar.m_pDockBar, Dock(frame, CBRS_ALIGN_BOTTOM));
    EXPECT_TRUE(bar.IsHorz());
    EXPECT_EQ(frame->Site()->GetMiniFrame(&bar), nullptr);
    EXPECT_LT(ScreenRect(frame->m_hWndMDIClient).bottom, mdi.bottom);
    RECT docked = ScreenRect(bar.m_hWnd);
    EXPECT_GE(docked.top, ScreenRect(frame->m_hWndMDIClient).bottom - 2);
    CloseFrame(frame);
}

TEST_F(ToolbarDragTest,
       AFloatingBarSizedToHalfItsWidthHasTwoRowsAndTheLayoutComesBackAfterARestart) {
    // Both values outlive the first frame, so that the second one can be compared with them.
    RECT sized{};
    int mruWidth = 0;
    {
        CTestMainFrame* frame = Open();
        ASSERT_NE(frame, nullptr);
        CToolBarEx& eventBar = frame->Bars().EventBar();
        CToolBarEx& viewBar = frame->Bars().ViewBar();
        RECT leftDock = ScreenRect(Dock(frame, CBRS_ALIGN_LEFT)->m_hWnd);
        RECT mdi = ScreenRect(frame->m_hWndMDIClient);
        // With one bar docked at the side and the other floating, the restart has to restore both
        // kinds of place.
        DragByGripper(eventBar, {POINT{leftDock.left + 3, Middle(mdi).y}});
        ASSERT_EQ(eventBar.m_pDockBar, Dock(frame, CBRS_ALIGN_LEFT));
        mdi = ScreenRect(frame->m_hWndMDIClient);
        DragByGripper(viewBar, {Middle(mdi)});
        CMiniDockFrame* mini = frame->Site()->GetMiniFrame(&viewBar);
        ASSERT_NE(mini, nullptr);
        ASSERT_EQ(test::ToolbarRows(viewBar.m_hWnd), 1);

        // The right edge in to half the bar's width: the zoom list above the two buttons.
        RECT start = ScreenRect(mini->m_hWnd);
        RECT barRect = ScreenRect(viewBar.m_hWnd);
        int y = Middle(start).y;
        // A rectangle's right edge is exclusive, so the border is grabbed one pixel inside it. For
        // a bar 200 pixels wide, the pointer goes from start.right - 1 to start.right - 101.
        test::DragFrame(mini->m_hWnd, HTRIGHT, viewBar.m_hWnd, POINT{start.right - 1, y},
                        {POINT{start.right - 1 - (barRect.right - barRect.left) / 2, y}});
        EXPECT_EQ(test::ToolbarRows(viewBar.m_hWnd), 2);
        sized = ScreenRect(mini->m_hWnd);
        EXPECT_EQ(sized.left, start.left);
        EXPECT_LT(sized.right - sized.left, start.right - start.left);
        EXPECT_GT(sized.bottom - sized.top, start.bottom - start.top);
        // The zoom list still fits the narrower bar.
        RECT zoom = ScreenRect(GetDlgItem(viewBar.m_hWnd, IDC_ZOOM));
        EXPECT_LE(zoom.right, ScreenRect(viewBar.m_hWnd).right);
        // Read before the frame closes, while the bar still exists.
        mruWidth = viewBar.m_nMRUWidth;
        CloseFrame(frame);
    }

    CTestMainFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    CToolBarEx& eventBar = frame->Bars().EventBar();
    CToolBarEx& viewBar = frame->Bars().ViewBar();
    EXPECT_EQ(eventBar.m_pDockBar, Dock(frame, CBRS_ALIGN_LEFT));
    EXPECT_FALSE(eventBar.IsHorz());
    ASSERT_TRUE(viewBar.IsFloating());
    EXPECT_EQ(viewBar.m_nMRUWidth, mruWidth);
    EXPECT_EQ(test::ToolbarRows(viewBar.m_hWnd), 2);
    RECT restored = ScreenRect(frame->Site()->GetMiniFrame(&viewBar)->m_hWnd);
    EXPECT_TRUE(EqualRect(&restored, &sized))
        << restored.left << "," << restored.top << " " << restored.right << "," << restored.bottom;
    CloseFrame(frame);
}

} // namespace
