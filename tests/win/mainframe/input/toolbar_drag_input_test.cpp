// Toolbar drags in the program's main frame with the real mouse, the frame in front: the press
// on a docked bar's gripper (outside the bar's client area) and the moves and release reach
// the drag as the system delivers them.
#include "main_frame_fixture.h"

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace {

RECT ScreenRect(HWND wnd) {
    RECT rect{};
    GetWindowRect(wnd, &rect);
    return rect;
}

POINT Gripper(HWND bar) {
    RECT rect = ScreenRect(bar);
    return POINT{rect.left + 6, (rect.top + rect.bottom) / 2};
}

void Mouse(DWORD flags) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    SendInput(1, &input, sizeof input);
}

// Two quick presses of the left button with the pointer at the screen point.
void DoubleClickAt(POINT at) {
    SetCursorPos(at.x, at.y);
    Sleep(50);
    for (int click = 0; click < 2; ++click) {
        Mouse(MOUSEEVENTF_LEFTDOWN);
        Sleep(20);
        Mouse(MOUSEEVENTF_LEFTUP);
        Sleep(20);
    }
}

// The pointer moved to the screen point, in steps, as a hand moves it.
void MoveTo(POINT from, POINT to) {
    for (int step = 1; step <= 8; ++step) {
        SetCursorPos(from.x + (to.x - from.x) * step / 8, from.y + (to.y - from.y) * step / 8);
        Mouse(MOUSEEVENTF_MOVE);
        Sleep(10);
    }
}

class ToolbarDragInputTest : public MainFrameTest {
protected:
    void SetUp() override {
        MainFrameTest::SetUp();
        m_frame = MakeFrame();
        ASSERT_NE(m_frame, nullptr);
        SetWindowPos(m_frame->m_hWnd, HWND_TOPMOST, 20, 20, 1000, 650, SWP_SHOWWINDOW);
        SetForegroundWindow(m_frame->m_hWnd);
        Pump();
    }
    void TearDown() override {
        if (m_frame)
            CloseFrame(m_frame);
        MainFrameTest::TearDown();
    }
    // Runs the gestures on another thread while this one handles messages, until `done`.
    template <class Done> bool WhileHandling(std::function<void()> gestures, Done done) {
        std::atomic<bool> finished{false};
        std::thread hand([&] {
            gestures();
            finished = true;
        });
        DWORD start = GetTickCount();
        while (!(finished && done()) && GetTickCount() - start < 10000) {
            Pump();
            Sleep(5);
        }
        hand.join();
        Pump();
        return done();
    }
    CTestMainFrame* m_frame = nullptr;
};

TEST_F(ToolbarDragInputTest, TheEventBarDraggedByItsGripperDocksOnTheLeft) {
    CToolBarEx& bar = m_frame->Bars().EventBar();
    CDockBar* left = m_frame->Site()->GetDockBar(CBRS_ALIGN_LEFT);
    POINT grip = Gripper(bar.m_hWnd);
    RECT mdi = ScreenRect(m_frame->m_hWndMDIClient);
    POINT target{ScreenRect(left->m_hWnd).left + 3, (mdi.top + mdi.bottom) / 2};
    bool docked = WhileHandling(
        [&] {
            SetCursorPos(grip.x, grip.y);
            Sleep(50);
            Mouse(MOUSEEVENTF_LEFTDOWN);
            Sleep(50);
            MoveTo(grip, target);
            Mouse(MOUSEEVENTF_LEFTUP);
        },
        [&] { return bar.m_pDockBar == left; });
    EXPECT_TRUE(docked);
    EXPECT_FALSE(bar.IsHorz());
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(ToolbarDragInputTest, ADoubleClickOnTheGripperFloatsTheBar) {
    CToolBarEx& bar = m_frame->Bars().ViewBar();
    POINT grip = Gripper(bar.m_hWnd);
    bool floating = WhileHandling([&] { DoubleClickAt(grip); }, [&] { return bar.IsFloating(); });
    EXPECT_TRUE(floating);
    ASSERT_NE(m_frame->Site()->GetMiniFrame(&bar), nullptr);
    // Where the bar was docked: it has never floated before.
    RECT mini = ScreenRect(m_frame->Site()->GetMiniFrame(&bar)->m_hWnd);
    EXPECT_EQ(mini.left, grip.x - 6);
}

TEST_F(ToolbarDragInputTest, ADoubleClickOnAFloatingBarsCaptionDocksItAgain) {
    CToolBarEx& bar = m_frame->Bars().ViewBar();
    m_frame->Site()->FloatControlBar(&bar, POINT{300, 300});
    CMiniDockFrame* mini = m_frame->Site()->GetMiniFrame(&bar);
    ASSERT_NE(mini, nullptr);
    Pump();
    RECT frame = ScreenRect(mini->m_hWnd);
    POINT caption{frame.left + 20, frame.top + GetSystemMetrics(SM_CYFRAME) + 4};
    ASSERT_EQ(SendMessageA(mini->m_hWnd, WM_NCHITTEST, 0, MAKELPARAM(caption.x, caption.y)),
              HTCAPTION);
    bool docked = WhileHandling([&] { DoubleClickAt(caption); }, [&] { return !bar.IsFloating(); });
    EXPECT_TRUE(docked);
    EXPECT_EQ(bar.m_pDockBar, m_frame->Site()->GetDockBar(CBRS_ALIGN_TOP));
    EXPECT_EQ(m_frame->Site()->GetMiniFrame(&bar), nullptr);
}

} // namespace
