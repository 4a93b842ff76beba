// Context-help mode in the program's main frame, with the frame in front at a known place: the
// help cursor and the capture while it runs, the ways it ends, and the help that a click picks
// on each part of the window. Clicks are posted as the mouse would send them while the frame
// holds the capture; the mode finds what is under them on the screen.
#include "main_frame_fixture.h"

#include "framework/bars/dock_bar.h"
#include "support/loop_step.h"

#include <commctrl.h>

#include <functional>
#include <optional>
#include <vector>

namespace {

// Runs `step` once from inside the mode's own message loop.
void WhileInMode(std::function<void()> step) {
    test::RunFromNextLoop(std::move(step), 10);
}

POINT Centre(HWND wnd) {
    RECT r{};
    GetWindowRect(wnd, &r);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

class ContextHelpModeTest : public MainFrameTest {
protected:
    void SetUp() override {
        MainFrameTest::SetUp();
        m_frame = MakeFrame();
        ASSERT_NE(m_frame, nullptr);
        m_frame->m_bRecordHelp = true;
        HWND wnd = m_frame->m_hWnd;
        SetWindowPos(wnd, HWND_TOPMOST, 20, 20, 1200, 700, SWP_SHOWWINDOW);
        SetForegroundWindow(wnd);
        Pump();
    }

    void TearDown() override {
        if (m_frame)
            CloseFrame(m_frame);
        MainFrameTest::TearDown();
    }

    // Enters the mode and returns the help asked for once it ended.
    std::vector<HelpCall> RunMode() {
        m_frame->m_help.clear();
        m_frame->SendMessage(WM_COMMAND, ID_CONTEXT_HELP);
        return m_frame->m_help;
    }

    // A left button press at a screen point, as the capture window receives it.
    void PostClick(POINT screen) {
        POINT client = screen;
        ScreenToClient(m_frame->m_hWnd, &client);
        PostMessageA(m_frame->m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(client.x, client.y));
    }

    // A point of the frame's caption row whose hit test gives `area`.
    std::optional<POINT> CaptionPoint(LRESULT area) const {
        RECT r{};
        GetWindowRect(m_frame->m_hWnd, &r);
        for (LONG y = r.top + 2; y < r.top + 40; y += 2)
            for (LONG x = r.right - 2; x > r.right - 200; x -= 2)
                if (SendMessageA(m_frame->m_hWnd, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == area)
                    return POINT{x, y};
        return std::nullopt;
    }

    std::string PromptText() {
        char text[256] = {};
        SendMessageA(m_frame->Bars().StatusBar().m_hWnd, SB_GETTEXTA, 0,
                     reinterpret_cast<LPARAM>(text));
        return text;
    }

    CTestMainFrame* m_frame = nullptr;
};

TEST_F(ContextHelpModeTest, HoldsTheCaptureWithTheHelpCursorUntilEscapeOrTheExitMessage) {
    HWND wnd = m_frame->m_hWnd;
    const HCURSOR help = LoadCursorA(nullptr, MAKEINTRESOURCEA(32651));
    struct Ender {
        const char* name;
        UINT message;
        WPARAM wParam;
    };
    for (const Ender& ender :
         {Ender{"Escape", WM_KEYDOWN, VK_ESCAPE}, Ender{"exit message", WM_EXITHELPMODE, 0}}) {
        HWND capture = nullptr;
        HCURSOR cursor = nullptr;
        bool inMode = false;
        std::string prompt;
        WhileInMode([&] {
            capture = GetCapture();
            cursor = GetCursor();
            inMode = m_frame->InHelpMode();
            prompt = PromptText();
            PostMessageA(wnd, ender.message, ender.wParam, 0);
        });
        EXPECT_TRUE(RunMode().empty()) << ender.name;
        EXPECT_TRUE(inMode) << ender.name;
        EXPECT_EQ(capture, wnd) << ender.name;
        EXPECT_EQ(cursor, help) << ender.name;
        EXPECT_EQ(prompt, LoadResString(IDS_HELP_MODE_MESSAGE)) << ender.name;
        EXPECT_FALSE(m_frame->InHelpMode()) << ender.name;
        EXPECT_EQ(GetCapture(), nullptr) << ender.name;
        EXPECT_EQ(PromptText(), LoadResString(IDS_IDLE_MESSAGE)) << ender.name;
    }
    // An exit request already waiting keeps the mode from starting.
    PostMessageA(wnd, WM_EXITHELPMODE, 0, 0);
    bool ran = false;
    WhileInMode([&] { ran = m_frame->InHelpMode(); });
    EXPECT_TRUE(RunMode().empty());
    Pump();
    EXPECT_FALSE(ran);
}

TEST_F(ContextHelpModeTest, AClickAsksForTheHelpOfWhatIsUnderThePointer) {
    CMainBars& bars = m_frame->Bars();
    CToolBarEx& toolbar = bars.ToolBar();
    const RECT newButton = toolbar.GetItemRect(toolbar.CommandToIndex(ID_FILE_NEW));
    POINT onNew{(newButton.left + newButton.right) / 2, (newButton.top + newButton.bottom) / 2};
    ClientToScreen(toolbar.m_hWnd, &onNew);
    // A point of the top dock bar that no toolbar covers.
    HWND dock = m_frame->Site()->GetDockBar(CBRS_ALIGN_TOP)->m_hWnd;
    RECT dockRect{};
    GetClientRect(dock, &dockRect);
    std::optional<POINT> onDock;
    for (LONG x = dockRect.right - 3; x > 0 && !onDock; x -= 4)
        for (LONG y = 2; y < dockRect.bottom && !onDock; y += 4)
            if (ChildWindowFromPointEx(dock, {x, y}, CWP_SKIPINVISIBLE) == dock) {
                onDock = POINT{x, y};
                ClientToScreen(dock, &*onDock);
            }
    ASSERT_TRUE(onDock) << "the top dock bar has room beside its toolbars";
    RECT tabs{};
    GetWindowRect(bars.DocBar().TabControl(), &tabs);
    ASSERT_TRUE(IsWindowVisible(bars.DocBar().TabControl()));
    const std::optional<POINT> caption = CaptionPoint(HTCAPTION);
    ASSERT_TRUE(caption);

    const HelpCall contents{0, HELP_FINDER}; // the default topic, through ID_DEFAULT_HELP
    struct Case {
        const char* what;
        POINT point;
        HelpCall expected;
    };
    const Case cases[] = {
        {"toolbar button", onNew, {0x10000 + ID_FILE_NEW, HELP_CONTEXT}},
        {"disabled event kind list", Centre(bars.m_kind), {0x10000 + IDC_EVENT_KIND, HELP_CONTEXT}},
        {"parameter box", Centre(bars.m_parameter), {0x10000 + IDC_PARAMETER, HELP_CONTEXT}},
        {"dock bar", *onDock, {0x50000, HELP_CONTEXT}},
        {"tab bar",
         {tabs.left + 5, (tabs.top + tabs.bottom) / 2},
         {0x10000 + IDC_DOC_TABS, HELP_CONTEXT}},
        {"status bar", Centre(bars.StatusBar().m_hWnd), {0x50000, HELP_CONTEXT}},
        {"document area", Centre(m_frame->m_hWndMDIClient), contents},
        {"caption", *caption, contents},
    };
    for (const Case& c : cases) {
        PostClick(c.point);
        EXPECT_EQ(RunMode(), std::vector<HelpCall>{c.expected}) << c.what;
    }
}

TEST_F(ContextHelpModeTest, CaptionButtonsAskForTheirSystemCommandsAndAClickOutsideForNothing) {
    struct Case {
        LRESULT area;
        DWORD expected;
    };
    for (const Case& c :
         {Case{HTMINBUTTON, 127008}, Case{HTMAXBUTTON, 127024}, Case{HTCLOSE, 127072}}) {
        const std::optional<POINT> point = CaptionPoint(c.area);
        ASSERT_TRUE(point) << c.area;
        // The non-client form of the press carries screen coordinates.
        PostMessageA(m_frame->m_hWnd, WM_NCLBUTTONDOWN, static_cast<WPARAM>(c.area),
                     MAKELPARAM(point->x, point->y));
        EXPECT_EQ(RunMode(), (std::vector<HelpCall>{{c.expected, HELP_CONTEXT}})) << c.area;
    }
    EXPECT_TRUE(IsWindow(m_frame->m_hWnd));
    RECT frame{};
    GetWindowRect(m_frame->m_hWnd, &frame);
    PostClick({frame.right + 40, frame.bottom + 40});
    EXPECT_TRUE(RunMode().empty());
}

TEST_F(ContextHelpModeTest, TheMenuBarOpensAndACommandChosenInTheModeGivesItsHelpInstead) {
    HWND wnd = m_frame->m_hWnd;
    RECT title{};
    ASSERT_TRUE(GetMenuItemRect(wnd, GetMenu(wnd), 1, &title));
    bool menuOpened = false;
    std::function<void()> watchMenu = [&] {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        GetGUIThreadInfo(GetCurrentThreadId(), &info);
        if (info.flags & GUI_INMENUMODE) {
            menuOpened = true;
            EndMenu();
            // What choosing the item would post; Escape ends the mode should the command
            // not do so.
            PostMessageA(wnd, WM_COMMAND, ID_VIEW_ALWAYSONTOP, 0);
            PostMessageA(wnd, WM_KEYDOWN, VK_ESCAPE, 0);
        } else {
            WhileInMode(watchMenu);
        }
    };
    WhileInMode(watchMenu);
    PostMessageA(wnd, WM_NCLBUTTONDOWN, HTMENU,
                 MAKELPARAM((title.left + title.right) / 2, (title.top + title.bottom) / 2));
    const bool topmost = m_frame->m_settings.m_layout.m_bAlwaysOnTop;
    EXPECT_EQ(RunMode(), (std::vector<HelpCall>{{0x10000 + ID_VIEW_ALWAYSONTOP, HELP_CONTEXT}}));
    EXPECT_TRUE(menuOpened);
    EXPECT_EQ(m_frame->m_settings.m_layout.m_bAlwaysOnTop, topmost) << "the command did not run";

    Pump(); // the Escape that was not needed
    // A system command chosen in the mode: help for it, and the window stays.
    WhileInMode([&] {
        PostMessageA(wnd, WM_SYSCOMMAND, SC_CLOSE, 0);
        PostMessageA(wnd, WM_KEYDOWN, VK_ESCAPE, 0);
    });
    EXPECT_EQ(RunMode(), (std::vector<HelpCall>{{0x10000 + SC_CLOSE, HELP_CONTEXT}}));
    EXPECT_TRUE(IsWindow(wnd));
}

} // namespace
