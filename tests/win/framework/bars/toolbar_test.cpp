/*
 * Takes a toolbar from the test resource through docking, floating and closing, and checks the
 * sizes, states and answers of its window. Docking must be enabled before the bar is made, because
 * its parent is one of the site's dock bars. Sizes are checked against sums of button, border and
 * gripper widths. For the rest, the tests send the messages the system would send for tooltips,
 * mouse moves, help and caption clicks, then look at what reached the bar, the frame or the mini
 * frame.
 */
#include "bar_test_frame.h"

#include <gtest/gtest.h>

#include <commctrl.h>

namespace {

// Three buttons of 23 x 22, one 6-pixel separator and a fourth button, inside borders of 2;
// while docked the leading border is 6 and the client moves 4 further for the gripper.
constexpr int kButtonsWidth = 4 * 23 + 6;

bool IsEnabled(const CToolBar& bar, UINT id) {
    return SendMessageA(bar.m_hWnd, TB_ISBUTTONENABLED, id, 0) != 0;
}

TEST(ToolBar, LoadsButtonsAndSizesForEachDockingMode) {
    CBarTestFrame frame;
    ASSERT_TRUE(frame.m_site->EnableDocking());
    auto bar = MakeToolBar(frame, 0xE800);
    ASSERT_TRUE(bar);
    // Four buttons and the separator make five items. The separator has index 2 and id 0, which
    // moves the third button to index 3.
    ASSERT_EQ(bar->GetCount(), 5);
    EXPECT_EQ(bar->GetItemID(0), ID_TEST_FIRST);
    EXPECT_EQ(bar->GetItemID(2), 0u);
    EXPECT_EQ(bar->CommandToIndex(ID_TEST_THIRD), 3);

    SIZE horz = bar->CalcFixedLayout(false, true);
    // 98 for the buttons, 10 for the leading border and gripper and 2 for the trailing border make
    // 110.
    EXPECT_EQ(horz.cx, kButtonsWidth + 10 + 2);
    EXPECT_EQ(horz.cy, 22 + 2 + 2);
    // Vertical: one button per row, the separator a gap of its width between two rows.
    SIZE vert = bar->CalcFixedLayout(false, false);
    EXPECT_EQ(vert.cx, 23 + 2 + 2);
    // The gripper now lies along the top, so its 10 pixels count towards the height: 88 + 6 + 12 =
    // 106.
    EXPECT_EQ(vert.cy, 4 * 22 + 6 + 10 + 2);

    // A placeholder keeps its command id and takes its own width.
    ASSERT_TRUE(bar->SetPlaceholder(4, ID_TEST_PLACEHOLDER, 150));
    EXPECT_EQ(bar->GetItemID(4), ID_TEST_PLACEHOLDER);
    // The item at index 4 was the fourth button, so its 23 pixels are replaced by 150: 69 + 6 +
    // 150 + 12 = 237.
    EXPECT_EQ(bar->CalcFixedLayout(false, true).cx, 3 * 23 + 6 + 150 + 12);
    EXPECT_EQ(bar->CalcFixedLayout(false, true).cy, 26);

    // Floating at a remembered width of two buttons: the narrowest layout with the same rows,
    // without the gripper.
    frame.m_site->FloatControlBar(bar.get(), POINT{100, 100});
    ASSERT_TRUE(bar->IsFloating());
    // Gives the item the width of a button again, so that the sums for four equal buttons hold.
    bar->SetPlaceholder(4, ID_TEST_SECOND + 10, 23);
    bar->m_nMRUWidth = 2 * 23 + 4;
    SIZE floating = bar->CalcDynamicLayout(-1, LM_HORZ | LM_MRUWIDTH);
    // Two rows of two buttons: the separator falls between the rows and becomes a gap of 6. That
    // gives 46 + 4 = 50 wide and 22 + 6 + 22 + 4 = 54 high.
    EXPECT_EQ(floating.cx, 2 * 23 + 4);
    EXPECT_EQ(floating.cy, 22 + 6 + 22 + 4);
}

TEST(ToolBar, DockedBarLeavesRoomForTheGripperAndFloatingBarDoesNot) {
    CBarTestFrame frame;
    ASSERT_TRUE(frame.m_site->EnableDocking());
    auto bar = MakeToolBar(frame, 0xE800);
    ASSERT_TRUE(bar);
    frame.SetClientSize(600, 300);
    // Measures the border between the window's corner and its client area. It reads the window on
    // every call, so the same lambda serves after each change of docking.
    auto clientOffset = [&] {
        RECT window{};
        GetWindowRect(bar->m_hWnd, &window);
        POINT origin{0, 0};
        ClientToScreen(bar->m_hWnd, &origin);
        return POINT{origin.x - window.left, origin.y - window.top};
    };
    POINT docked = clientOffset();
    EXPECT_EQ(docked.x, 6 + 4);
    EXPECT_EQ(docked.y, 2);

    frame.m_site->DockControlBar(bar.get(), CBRS_ALIGN_LEFT);
    // On a vertical bar the gripper is at the top, so the two offsets change places.
    EXPECT_EQ(clientOffset().x, 2);
    EXPECT_EQ(clientOffset().y, 6 + 4);

    frame.m_site->FloatControlBar(bar.get(), POINT{200, 200});
    EXPECT_EQ(clientOffset().x, 2);
    EXPECT_EQ(clientOffset().y, 2);
}

TEST(ToolBar, TooltipsAndFlyByPromptsComeFromTheCommandStrings) {
    CBarTestFrame frame;
    ASSERT_TRUE(frame.m_site->EnableDocking());
    auto bar = MakeToolBar(frame, 0xE800);
    ASSERT_TRUE(bar);
    EXPECT_EQ(CommandPrompt(ID_TEST_FIRST), "Runs the first command");
    EXPECT_EQ(CommandTip(ID_TEST_SECOND), "Second");
    EXPECT_EQ(CommandTip(ID_TEST_THIRD), "");

    // Tooltips may ask in ANSI or in Unicode. One wide structure serves for both, since lpszText
    // has the same offset in each and the wide one is the larger.
    for (UINT code : {TTN_GETDISPINFOA, TTN_GETDISPINFOW}) {
        NMTTDISPINFOW info{};
        info.hdr.hwndFrom = reinterpret_cast<HWND>(SendMessageA(bar->m_hWnd, TB_GETTOOLTIPS, 0, 0));
        // No flags are set, so idFrom is read as a command id and not as a window handle.
        info.hdr.idFrom = ID_TEST_SECOND;
        info.hdr.code = code;
        SendMessageA(bar->m_hWnd, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&info));
        ASSERT_NE(info.lpszText, nullptr);
        if (code == TTN_GETDISPINFOA)
            EXPECT_STREQ(reinterpret_cast<const char*>(info.lpszText), "Second");
        else
            EXPECT_STREQ(info.lpszText, L"Second");
    }

    // Moving over a button makes it hot and shows its prompt; leaving shows the idle prompt.
    frame.SetClientSize(600, 300);
    ShowWindow(frame.m_hWnd, SW_SHOWNA);
    RECT item = bar->GetItemRect(0);
    // TB_SETHOTITEM takes an index, so 0 is the first button, and the mouse position sent next
    // lies inside that same button.
    SendMessageA(bar->m_hWnd, TB_SETHOTITEM, 0, 0);
    SendMessageA(bar->m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(item.left + 3, item.top + 3));
    EXPECT_EQ(frame.m_lastPrompt, ID_TEST_FIRST);
    SendMessageA(bar->m_hWnd, TB_SETHOTITEM, static_cast<WPARAM>(-1), 0);
    SendMessageA(bar->m_hWnd, WM_MOUSELEAVE, 0, 0);
    // The last prompt was the first button's, so 0 can only be here if leaving the bar sent a new
    // one.
    EXPECT_EQ(frame.m_lastPrompt, 0u);
}

TEST(ToolBar, UpdateHandlersEnableAndCheckButtonsAndHelpHitTestNamesThem) {
    CBarTestFrame frame;
    ASSERT_TRUE(frame.m_site->EnableDocking());
    auto bar = MakeToolBar(frame, 0xE800);
    ASSERT_TRUE(bar);
    frame.MapUpdate(ID_TEST_FIRST, [](CCmdUI& ui) { ui.Enable(false); });
    frame.MapUpdate(ID_TEST_SECOND, [](CCmdUI& ui) { ui.SetCheck(1); });
    // This command has a handler but no update handler, which is enough to keep its button
    // enabled.
    frame.MapCommand(ID_TEST_THIRD, [] {});
    // The second argument asks for buttons without a handler to be disabled.
    bar->OnUpdateCmdUI(&frame, true);
    EXPECT_FALSE(IsEnabled(*bar, ID_TEST_FIRST));
    EXPECT_TRUE(IsEnabled(*bar, ID_TEST_SECOND));
    EXPECT_TRUE(SendMessageA(bar->m_hWnd, TB_ISBUTTONCHECKED, ID_TEST_SECOND, 0));
    EXPECT_TRUE(IsEnabled(*bar, ID_TEST_THIRD));
    // No handler at all: disabled when asked to.
    EXPECT_FALSE(IsEnabled(*bar, ID_TEST_PLACEHOLDER));

    // The active-document watch refreshes once per change of document, none counting too.
    const void* active = nullptr;
    int refreshes = 0;
    // Nothing has been reported yet at the first update, so even a null document counts as a
    // change; the second update sees the same pointer and does nothing.
    bar->WatchActiveDocument([&] { return active; }, [&] { ++refreshes; });
    bar->OnUpdateCmdUI(&frame, true);
    bar->OnUpdateCmdUI(&frame, true);
    EXPECT_EQ(refreshes, 1);
    // Only the address matters, as the watch compares pointers, so a plain int can stand for a
    // document.
    int document = 0;
    active = &document;
    bar->OnUpdateCmdUI(&frame, true);
    bar->OnUpdateCmdUI(&frame, true);
    EXPECT_EQ(refreshes, 2);

    frame.SetClientSize(600, 300);
    RECT second = bar->GetItemRect(1);
    RECT separator = bar->GetItemRect(2);
    auto helpAt = [&](HWND wnd, LONG x, LONG y) {
        return SendMessageA(wnd, WM_HELPHITTEST, 0, MAKELPARAM(x, y));
    };
    // A button answers with 0x10000 plus its command id. Places without a command, such as the
    // separator and the dock bar, answer with 0x50000 and no id.
    EXPECT_EQ(helpAt(bar->m_hWnd, second.left + 2, second.top + 2), 0x10000 + ID_TEST_SECOND);
    EXPECT_EQ(helpAt(bar->m_hWnd, separator.left + 1, separator.top + 2), 0x50000);
    EXPECT_EQ(helpAt(frame.m_site->GetDockBar(CBRS_ALIGN_TOP)->m_hWnd, 1, 1), 0x50000);
}

TEST(ToolBar, FloatingToolWindowOffersNoMaximiseMinimiseOrRestoreAndClosingHidesTheBar) {
    CBarTestFrame frame;
    ASSERT_TRUE(frame.m_site->EnableDocking());
    auto bar = MakeToolBar(frame, 0xE800);
    ASSERT_TRUE(bar);
    // Set before the bar floats, because the mini frame is expected to show it as its caption.
    bar->m_strTitle = "Test bar";
    frame.m_site->FloatControlBar(bar.get(), POINT{300, 300});
    CMiniDockFrame* mini = frame.m_site->GetMiniFrame(bar.get());
    ASSERT_NE(mini, nullptr);
    EXPECT_TRUE(GetWindowLongA(mini->m_hWnd, GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
    EXPECT_EQ(mini->GetWindowText(), "Test bar");
    SendMessageA(bar->m_hWnd, WM_MOVE, 0, 0);
    HMENU menu = GetSystemMenu(mini->m_hWnd, FALSE);
    // GetMenuState returns -1 only for an item that does not exist, so the commands must be
    // removed from the menu and not just greyed.
    for (UINT command : {SC_MAXIMIZE, SC_MINIMIZE, SC_RESTORE})
        EXPECT_EQ(GetMenuState(menu, command, MF_BYCOMMAND), static_cast<UINT>(-1)) << command;
    EXPECT_NE(GetMenuState(menu, SC_CLOSE, MF_BYCOMMAND), static_cast<UINT>(-1));

    // Closing must hide the window and not destroy it, because the same mini frame is shown and
    // clicked again below.
    SendMessageA(mini->m_hWnd, WM_CLOSE, 0, 0);
    EXPECT_FALSE(bar->IsVisible());
    frame.m_site->ShowControlBar(bar.get(), true);
    EXPECT_TRUE(bar->IsVisible());
    EXPECT_TRUE(IsWindowVisible(mini->m_hWnd) || !IsWindowVisible(frame.m_hWnd));

    // A double click on the caption docks the bar where it was.
    SendMessageA(mini->m_hWnd, WM_NCLBUTTONDBLCLK, HTCAPTION, 0);
    EXPECT_FALSE(bar->IsFloating());
    EXPECT_EQ(bar->m_pDockBar, frame.m_site->GetDockBar(CBRS_ALIGN_TOP));
    // The site no longer has a mini frame for the bar, so the earlier pointer must not be used
    // from here on.
    EXPECT_EQ(frame.m_site->GetMiniFrame(bar.get()), nullptr);
}

} // namespace
