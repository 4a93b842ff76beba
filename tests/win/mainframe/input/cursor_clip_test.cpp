// The main frame lets go of a pointer that a drag confined to a window, when the user switches to
// another program and when the window goes: the pointer would otherwise stay caught.
#include "main_frame_fixture.h"

namespace {

class CursorClipTest : public MainFrameTest {};

RECT ClipRect() {
    RECT clip{};
    GetClipCursor(&clip);
    return clip;
}

RECT WholeScreen() {
    ClipCursor(nullptr);
    return ClipRect();
}

bool operator==(const RECT& a, const RECT& b) {
    return EqualRect(&a, &b) != FALSE;
}

TEST_F(CursorClipTest, SwitchingToAnotherProgramOrClosingLetsThePointerGo) {
    const RECT screen = WholeScreen();
    const RECT confined{100, 100, 200, 160};
    CTestMainFrame* frame = MakeFrame();
    ASSERT_NE(frame, nullptr);
    // The system confines the pointer for the program in front only.
    SetWindowPos(frame->m_hWnd, HWND_TOPMOST, 20, 20, 600, 400, SWP_SHOWWINDOW);
    SetForegroundWindow(frame->m_hWnd);
    Pump();

    ClipCursor(&confined);
    if (!(ClipRect() == confined)) {
        // Wine confines the pointer for 64-bit programs only.
        CloseFrame(frame);
        GTEST_SKIP() << "this system does not confine the pointer for this program";
    }
    frame->SendMessage(WM_ACTIVATEAPP, FALSE, 0);
    EXPECT_TRUE(ClipRect() == screen);

    ClipCursor(&confined);
    ASSERT_TRUE(ClipRect() == confined);
    CloseFrame(frame);
    EXPECT_TRUE(ClipRect() == screen);
    ClipCursor(nullptr);
}

} // namespace
