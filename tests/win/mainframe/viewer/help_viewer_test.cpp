// Help in the HTML help viewer with the program's own help file: F1 and Help Topics open the
// contents; the Help button of a message box (over the frame or over a dialog), of the options,
// F1 in a dialog and What's This on a window open their topics, each in a help window of this
// process; a file that is missing or lacks the topic gives the message that help could not be
// started. The viewer's calls are watched through the framework's seam and then made for real.
#include "framework/docview/html_help.h"
#include "main_frame_fixture.h"
#include "resources/help_ids.h"
#include "support/dialog_driver.h"
#include "support/answered_boxes.h"
#include "win_test_support.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct ViewerCall {
    std::string file;
    UINT command;
    DWORD_PTR data;
    bool opened; // the viewer gave a window
    bool operator==(const ViewerCall&) const = default;
    friend void PrintTo(const ViewerCall& call, std::ostream* out) {
        *out << "{" << call.file << ", " << call.command << ", 0x" << std::hex << call.data
             << std::dec << (call.opened ? ", opened}" : ", failed}");
    }
};

class HelpViewerTest : public MainFrameTest {
protected:
    void SetUp() override {
        MainFrameTest::SetUp();
        m_previousFile = m_app.m_strHelpFilePath;
        m_app.m_strHelpFilePath = kHelpFile;
        m_previousViewer = SetHtmlHelpViewer(
            [this](HWND caller, const std::string& file, UINT command, DWORD_PTR data) {
                HWND window = CallHtmlHelpViewer(caller, file, command, data);
                m_calls.push_back({file, command, data, window != nullptr});
                if (window)
                    m_windows.push_back(window);
                return window;
            });
        m_frame = MakeFrame();
        ASSERT_NE(m_frame, nullptr);
        ShowWindow(m_frame->m_hWnd, SW_SHOW);
    }

    void TearDown() override {
        CloseHtmlHelp();
        if (m_frame)
            CloseFrame(m_frame);
        SetHtmlHelpViewer(std::move(m_previousViewer));
        m_app.m_strHelpFilePath = m_previousFile;
        MainFrameTest::TearDown();
    }

    // Every help window the viewer gave is a shown top-level window of this process with the
    // help file's title.
    void ExpectHelpWindows() {
        const std::vector<HWND> shown = TopLevelWindows(GetCurrentProcessId(), "HH Parent");
        ASSERT_FALSE(m_windows.empty());
        for (HWND window : m_windows) {
            EXPECT_NE(std::find(shown.begin(), shown.end(), window), shown.end());
            EXPECT_TRUE(IsWindowVisible(window));
            EXPECT_EQ(WindowText(window), "Curvio Help");
        }
    }

    ViewerCall Contents() const { return {kHelpFile, HH_DISPLAY_TOPIC, 0, true}; }
    ViewerCall Topic(DWORD_PTR id) const { return {kHelpFile, HH_HELP_CONTEXT, id, true}; }

    const std::string kHelpFile = curvio::test::WindowsPath(CURVIO_HELP_FILE);
    CTestMainFrame* m_frame = nullptr;
    std::vector<ViewerCall> m_calls;
    std::vector<HWND> m_windows;

private:
    std::string m_previousFile;
    HtmlHelpViewer m_previousViewer;
};

TEST_F(HelpViewerTest, F1AndHelpTopicsOpenTheContentsInAHelpWindow) {
    curvio::test::CAnsweredBoxes boxes;
    // F1 as the frame's accelerators turn it into its help command.
    MSG f1{m_frame->m_hWnd, WM_KEYDOWN, VK_F1, 0x003B0001, 0, {}};
    ASSERT_TRUE(m_frame->PreTranslateMessage(&f1));
    m_frame->SendMessage(WM_COMMAND, ID_HELP_INDEX);
    EXPECT_EQ(m_calls, (std::vector<ViewerCall>{Contents(), Contents()}));
    ExpectHelpWindows();
    EXPECT_TRUE(boxes.Boxes().empty());
    CreateDirectoryA(CURVIO_TEST_OUTPUT, nullptr);
    UpdateWindow(m_windows.back());
    EXPECT_TRUE(
        SaveScreenshot(m_windows.back(), std::string(CURVIO_TEST_OUTPUT) + "\\help_window.bmp"));
}

TEST_F(HelpViewerTest, TheHelpButtonOfAMessageBoxOpensTheBoxsTopic) {
    bool answered = false;
    // The help request of the box's Help button (Wine's boxes send it for F1 only, so the
    // test hands the box the request F1 makes), then No.
    test::WhenDialogShows([&](HWND box) {
        ASSERT_NE(GetDlgItem(box, IDHELP), nullptr);
        HELPINFO info{sizeof info, HELPINFO_WINDOW, 0, box, 0, {}};
        SendMessageA(box, WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
        answered = true;
        test::Press(box, IDNO);
    });
    m_frame->SendMessage(WM_COMMAND, ID_APP_CLEANUP);
    ASSERT_TRUE(answered);
    // Wine's box passes the request to its owner twice; both ask for the box's topic.
    ASSERT_FALSE(m_calls.empty());
    for (const ViewerCall& call : m_calls)
        EXPECT_EQ(call, Topic(IDH_REMOVE_SETTINGS));
    ExpectHelpWindows();
    EXPECT_FALSE(m_app.m_bRemoveSettings);
    EXPECT_TRUE(IsWindow(m_frame->m_hWnd)) << "No keeps the program running";
}

TEST_F(HelpViewerTest, TheHelpButtonAndF1OnAControlOfTheOptionsOpenTheirTopics) {
    UseOwnProgramFolder();
    test::WhenDialogShows([&](HWND sheet) {
        SendMessageA(GetDlgItem(sheet, IDHELP), BM_CLICK, 0, 0);
        HWND control = GetDlgItem(PropSheet_GetCurrentPageHwnd(sheet), IDC_OPT_LAUNCH_ENTRY);
        HELPINFO info{sizeof info,
                      HELPINFO_WINDOW,
                      GetDlgCtrlID(control),
                      control,
                      GetWindowContextHelpId(control),
                      {}};
        SendMessageA(GetParent(control), WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
        test::Press(sheet, IDCANCEL);
    });
    m_frame->SendMessage(WM_COMMAND, ID_VIEW_OPTIONS);
    EXPECT_EQ(m_calls, (std::vector<ViewerCall>{Topic(0x20000 + IDD_OPTIONS_GENERAL),
                                                Topic(IDH_OPT_LAUNCH_ENTRY)}));
    ExpectHelpWindows();
}

// A box over a dialog: its help request goes to the dialog, which opens the box's topic. Once the
// box runs, a thread timer hands it the request (a pointer message cannot be posted) and closes it.
HWND g_helpBox = nullptr;
void CALLBACK AskBoxForHelpNow(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    HELPINFO info{sizeof info, HELPINFO_WINDOW, 0, g_helpBox, 0, {}};
    SendMessageA(g_helpBox, WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
    PostMessageA(g_helpBox, WM_COMMAND, IDOK, 0);
}
LRESULT CALLBACK AskBoxForHelp(int code, WPARAM wParam, LPARAM lParam) {
    auto box = reinterpret_cast<HWND>(wParam);
    if (code == HCBT_ACTIVATE && GetDlgItem(box, 0xFFFF) && GetDlgItem(box, IDHELP)) {
        g_helpBox = box;
        SetTimer(nullptr, 0, 0, AskBoxForHelpNow);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST_F(HelpViewerTest, F1InADialogOpensTheDialogsTopicAndInABoxOverItTheBoxsTopic) {
    UseOwnProgramFolder();
    std::ofstream(m_folder / "Tips.ini", std::ios::binary) << "[Drawing]\r\nText=Drag a point.\r\n";
    test::WhenDialogShows([&](HWND dialog) {
        HHOOK hook = SetWindowsHookExA(WH_CBT, AskBoxForHelp, nullptr, GetCurrentThreadId());
        AppMessageBox(IDS_DOCUMENT_DAMAGED, MB_OK | MB_HELP, IDH_DOCUMENT_DAMAGED);
        UnhookWindowsHookEx(hook);
        HELPINFO info{sizeof info, HELPINFO_WINDOW, IDOK, GetDlgItem(dialog, IDOK), 0, {}};
        SendMessageA(dialog, WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
        test::Press(dialog, IDCANCEL);
    });
    m_frame->SendMessage(WM_COMMAND, ID_HELP_TIPS);
    ASSERT_GE(m_calls.size(), 2u);
    // Wine's box passes the request on twice; each asks for the box's topic.
    for (size_t i = 0; i + 1 < m_calls.size(); ++i)
        EXPECT_EQ(m_calls[i], Topic(IDH_DOCUMENT_DAMAGED)) << i;
    EXPECT_EQ(m_calls.back(), Topic(0x20000 + IDD_TIP));
    ExpectHelpWindows();
}

TEST_F(HelpViewerTest, WhatsThisOnTheStatusBarOpensTheTopicOfTheBars) {
    HWND frame = m_frame->m_hWnd;
    SetWindowPos(frame, HWND_TOPMOST, 20, 20, 900, 600, SWP_SHOWWINDOW);
    SetForegroundWindow(frame);
    Pump();
    RECT bar{};
    GetWindowRect(m_frame->Bars().StatusBar().m_hWnd, &bar);
    POINT click{(bar.left + bar.right) / 2, (bar.top + bar.bottom) / 2};
    ScreenToClient(frame, &click);
    // The click waits in the queue for the mode's loop, which holds the capture.
    PostMessageA(frame, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(click.x, click.y));
    m_frame->SendMessage(WM_COMMAND, ID_CONTEXT_HELP);
    EXPECT_EQ(m_calls, std::vector<ViewerCall>{Topic(IDH_NO_TOPIC)});
    ExpectHelpWindows();
}

TEST_F(HelpViewerTest, AMissingFileOrTopicSaysThatHelpCouldNotBeStarted) {
    struct Case {
        const char* what;
        std::string file;
        std::vector<ViewerCall> calls;
    };
    const std::string missing = kHelpFile.substr(0, kHelpFile.size() - 4) + "-missing.chm";
    const Case cases[] = {
        {"missing file", missing, {}},
        {"no such topic", kHelpFile, {{kHelpFile, HH_HELP_CONTEXT, 0x4ABCD, false}}},
    };
    for (const Case& c : cases) {
        m_calls.clear();
        m_app.m_strHelpFilePath = c.file;
        curvio::test::CAnsweredBoxes boxes;
        m_frame->ShowHelp(0x4ABCD, HELP_CONTEXT);
        EXPECT_EQ(m_calls, c.calls) << c.what;
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{LoadResString(IDS_FW_HELP_FAILED)})
            << c.what;
    }
    EXPECT_TRUE(TopLevelWindows(GetCurrentProcessId(), "HH Parent").empty());
}

} // namespace
