// F1 in the program's main frame: on a menu item it asks for the item's command, on a submenu
// for nothing; elsewhere for the message box in front or else the frame itself.
#include "main_frame_fixture.h"

#include <vector>

namespace {

// Sends WM_HELP to a real main frame with a hand-filled HELPINFO and compares the help calls the
// frame recorded. SetUp switches the recording on, and F1 empties the record before each request,
// so a result holds the calls of that request alone. The held modifiers and the application's
// prompt context outlive a single request, so TearDown resets both before it closes the frame.
class HelpTest : public MainFrameTest {
protected:
    void SetUp() override {
        MainFrameTest::SetUp();
        m_frame = MakeFrame();
        ASSERT_NE(m_frame, nullptr);
        m_frame->m_bRecordHelp = true;
    }

    void TearDown() override {
        PressKey(0, false);
        m_app.m_dwPromptContext = 0;
        if (m_frame)
            CloseFrame(m_frame);
        MainFrameTest::TearDown();
    }

    // Sets the thread's idea of whether `key` is held (0: releases every modifier).
    static void PressKey(int key, bool down) {
        BYTE keys[256] = {};
        GetKeyboardState(keys);
        // Clearing all three first leaves at most one modifier held, whatever the previous call
        // set.
        for (int modifier : {VK_SHIFT, VK_CONTROL, VK_MENU})
            keys[modifier] = 0;
        // The high bit, 0x80, marks a key as down in the keyboard state table.
        if (key != 0)
            keys[key] = down ? 0x80 : 0;
        SetKeyboardState(keys);
    }

    std::vector<HelpCall> F1(int contextType, HANDLE item, int id) {
        m_frame->m_help.clear();
        HELPINFO info{};
        info.cbSize = sizeof info;
        info.iContextType = contextType;
        info.iCtrlId = id;
        info.hItemHandle = item;
        // SendMessage returns only after the frame has handled the request, so the record can be
        // read straight away.
        m_frame->SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
        return m_frame->m_help;
    }

    CTestMainFrame* m_frame = nullptr;
};

UINT ItemId(HMENU menu, int index) {
    MENUITEMINFOA item{};
    item.cbSize = sizeof item;
    item.fMask = MIIM_ID;
    // TRUE looks the item up by position. GetMenuItemID would give -1 for an item that opens a
    // submenu.
    GetMenuItemInfoA(menu, static_cast<UINT>(index), TRUE, &item);
    return item.wID;
}

TEST_F(HelpTest, F1OnAMenuItemAsksForItsCommandAndOnASubmenuForNothing) {
    HMENU bar = GetMenu(m_frame->m_hWnd);
    ASSERT_NE(bar, nullptr);
    HMENU file = GetSubMenu(bar, 0);
    ASSERT_NE(file, nullptr);
    const HelpCall open{0x10000 + ID_FILE_OPEN, HELP_CONTEXT};
    EXPECT_EQ(F1(HELPINFO_MENUITEM, file, ID_FILE_OPEN), std::vector<HelpCall>{open});
    EXPECT_TRUE(F1(HELPINFO_MENUITEM, bar, static_cast<int>(ItemId(bar, 0))).empty())
        << "the File title opens a submenu";
}

TEST_F(HelpTest, F1WithAModifierIsLeftToTheSystem) {
    HMENU file = GetSubMenu(GetMenu(m_frame->m_hWnd), 0);
    for (int key : {VK_SHIFT, VK_CONTROL, VK_MENU}) {
        PressKey(key, true);
        EXPECT_TRUE(F1(HELPINFO_MENUITEM, file, ID_FILE_OPEN).empty()) << key;
        EXPECT_TRUE(F1(HELPINFO_WINDOW, m_frame->m_hWnd, 0).empty()) << key;
        PressKey(key, false);
    }
}

TEST_F(HelpTest, F1ElsewhereAsksForTheMessageBoxInFrontOrElseTheFrame) {
    const HelpCall frameHelp{0x20000 + IDR_MAINFRAME, HELP_CONTEXT};
    EXPECT_EQ(F1(HELPINFO_WINDOW, m_frame->m_hWnd, 0), std::vector<HelpCall>{frameHelp});
    // The window and arguments stay as in the first request, so only the nonzero prompt context
    // can change the answer.
    m_app.m_dwPromptContext = 0x40008;
    const HelpCall boxHelp{0x40008, HELP_CONTEXT};
    EXPECT_EQ(F1(HELPINFO_WINDOW, m_frame->m_hWnd, 0), std::vector<HelpCall>{boxHelp});
}

} // namespace
