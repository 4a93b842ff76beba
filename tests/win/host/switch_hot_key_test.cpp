// The switch hot key between the program's main window and the stand-in host in another
// process: which window comes to the front for each press, with the host found by its program
// file's path.
#include "main_frame_fixture.h"

#include "support/dialog_driver.h"
#include "host/host_window.h"
#include "resources/window_messages.h"
#include "wait_until.h"
#include "win_test_support.h"

#include <cctype>
#include <memory>

namespace {

using curvio::test::WaitUntil;

constexpr DWORD kSwitchMs = 3000;
constexpr DWORD kSettleMs = 250;
// How long a press is given to show an effect it must not have.
constexpr DWORD kNoEffectMs = 300;

std::string HostPath() {
    return WinePath(HOSTSTUB_EXE);
}

// The stand-in host running as its own process, with its main window.
class Host {
public:
    explicit Host(int show = -1) : m_process(HostPath(), "", show) {
        if (m_process.Started())
            m_window = WaitForWindow(
                [this]() -> HWND {
                    auto found = TopLevelWindows(m_process.Id(), "CurvioHostStubWindow");
                    return found.empty() || !IsWindowVisible(found.front()) ? nullptr
                                                                            : found.front();
                },
                10000);
    }
    HWND Window() const { return m_window; }
    // Closes the window as the user would and waits for the process to end.
    bool Close() {
        PostMessageA(m_window, WM_CLOSE, 0, 0);
        return m_process.Wait(10000) == 0;
    }

private:
    ChildProcess m_process;
    HWND m_window = nullptr;
};

class SwitchHotKeyTest : public MainFrameTest {
protected:
    void SetUp() override {
        MainFrameTest::SetUp();
        ForgetHostWindow();
    }
    void TearDown() override {
        if (m_frame)
            CloseFrame(m_frame);
        ForgetHostWindow();
        MainFrameTest::TearDown();
    }

    // The main frame shown in front, with the host program as given.
    void OpenFrame(const std::string& hostProgram) {
        m_frame = MakeFrame();
        ASSERT_NE(m_frame, nullptr);
        m_frame->m_settings.m_strHostProgram = hostProgram;
        ShowWindow(m_frame->m_hWnd, SW_SHOW);
        BringInFront(m_frame->m_hWnd);
    }

    // A window that a process started just before takes the front a little later under Wine
    // and may take it from the one brought here, so the request is made again when it did not
    // hold.
    static void BringInFront(HWND window) {
        bool front = false;
        for (int attempt = 0; attempt < 3 && !front; ++attempt) {
            SetForegroundWindow(window);
            front = InFront(window);
        }
        ASSERT_TRUE(front);
    }

    void Press(WPARAM id = kSwitchHotKeyId) { m_frame->SendMessage(WM_HOTKEY, id, 0); }

    // Waits for the window to be the foreground window and to stay so for a moment: under Wine
    // each process follows the display's focus changes a little later, and one that learns of
    // an earlier change only after it was brought back to the front gives the front to the
    // desktop.
    static bool InFront(HWND window) {
        ULONGLONG since = 0;
        return WaitUntil(kSwitchMs, [window, &since] {
            if (GetForegroundWindow() != window) {
                since = 0;
                return false;
            }
            if (!since)
                since = GetTickCount64();
            return GetTickCount64() - since >= kSettleMs;
        });
    }
    // Gives the press time to act, then tells whether the window is still in front.
    static bool StaysInFront(HWND window) {
        return !WaitUntil(kNoEffectMs, [window] { return GetForegroundWindow() != window; });
    }

    CTestMainFrame* m_frame = nullptr;
};

std::string Upper(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

TEST_F(SwitchHotKeyTest, PressesAlternateBetweenTheProgramAndTheHost) {
    Host host;
    ASSERT_NE(host.Window(), nullptr);
    // The path as the user may have typed it, in other letters.
    OpenFrame(Upper(HostPath()));
    HWND frame = m_frame->m_hWnd;

    for (WPARAM other : {WPARAM{0}, WPARAM{124}, WPARAM{126}}) {
        Press(other);
        EXPECT_TRUE(StaysInFront(frame)) << other;
    }
    Press();
    EXPECT_TRUE(InFront(host.Window()));
    Press(124);
    EXPECT_TRUE(StaysInFront(host.Window()));
    Press();
    EXPECT_TRUE(InFront(frame));
    Press();
    EXPECT_TRUE(InFront(host.Window()));
}

TEST_F(SwitchHotKeyTest, AModalDialogOfTheProgramComesBackInsteadOfTheMainWindow) {
    Host host;
    ASSERT_NE(host.Window(), nullptr);
    OpenFrame(HostPath());
    HWND dialogInFront = nullptr, hostInFront = nullptr, backInFront = nullptr;
    test::WhenDialogShows([&](HWND dialog) {
        if (InFront(dialog))
            dialogInFront = dialog;
        Press();
        if (InFront(host.Window()))
            hostInFront = host.Window();
        Press();
        if (InFront(dialog))
            backInFront = dialog;
        test::Press(dialog, IDOK);
    });
    MessageBoxA(m_frame->m_hWnd, "modal", "Curvio test", MB_OK);
    ASSERT_NE(dialogInFront, nullptr);
    EXPECT_EQ(hostInFront, host.Window());
    EXPECT_EQ(backInFront, dialogInFront);
}

TEST_F(SwitchHotKeyTest, AMinimizedWindowIsRestoredAndBroughtToTheFront) {
    Host host(SW_SHOWMINNOACTIVE);
    ASSERT_NE(host.Window(), nullptr);
    ASSERT_TRUE(IsIconic(host.Window()));
    OpenFrame(HostPath());
    Press();
    EXPECT_TRUE(InFront(host.Window()));
    EXPECT_FALSE(IsIconic(host.Window()));

    // The program minimized while the host is in front comes back the same way.
    ShowWindow(m_frame->m_hWnd, SW_SHOWMINNOACTIVE);
    ASSERT_TRUE(IsIconic(m_frame->m_hWnd));
    BringInFront(host.Window());
    Press();
    EXPECT_TRUE(InFront(m_frame->m_hWnd));
    EXPECT_FALSE(IsIconic(m_frame->m_hWnd));
}

TEST_F(SwitchHotKeyTest, AHostStartedAgainIsFoundInPlaceOfItsClosedWindow) {
    auto first = std::make_unique<Host>();
    ASSERT_NE(first->Window(), nullptr);
    OpenFrame(HostPath());
    Press();
    ASSERT_TRUE(InFront(first->Window()));
    Press();
    ASSERT_TRUE(InFront(m_frame->m_hWnd));
    const HWND stale = first->Window();
    ASSERT_TRUE(first->Close());
    ASSERT_FALSE(IsWindow(stale));

    Host second;
    ASSERT_NE(second.Window(), nullptr);
    BringInFront(m_frame->m_hWnd);
    Press();
    EXPECT_TRUE(InFront(second.Window()));
    EXPECT_EQ(FindHostWindow(HostPath()), second.Window());
}

TEST_F(SwitchHotKeyTest, WithoutAMatchingHostAPressFromTheProgramChangesNothing) {
    Host host;
    ASSERT_NE(host.Window(), nullptr);
    const std::string path = HostPath();
    const std::string others[] = {
        "",                                        // no host program chosen
        path.substr(0, path.size() - 4) + "x.exe", // another program
        path.substr(path.find_last_of('\\') + 1),  // the file name alone
    };
    for (const std::string& other : others) {
        OpenFrame(other);
        Press();
        EXPECT_TRUE(StaysInFront(m_frame->m_hWnd)) << other;
        EXPECT_EQ(FindHostWindow(other), nullptr) << other;
        CloseFrame(m_frame);
        m_frame = nullptr;
    }
}

TEST_F(SwitchHotKeyTest, TheFoundWindowIsKeptUntilForgotten) {
    Host host;
    ASSERT_NE(host.Window(), nullptr);
    EXPECT_EQ(FindHostWindow(HostPath()), host.Window());
    // The host program changed: the window found stays until it is forgotten.
    EXPECT_EQ(FindHostWindow("C:\\Programs\\other.exe"), host.Window());
    ForgetHostWindow();
    EXPECT_EQ(FindHostWindow("C:\\Programs\\other.exe"), nullptr);
    EXPECT_EQ(FindHostWindow(HostPath()), host.Window());
}

} // namespace
