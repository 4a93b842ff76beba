// The favorites command of the main window: it opens the favorites window, brings it forward
// when it is behind, and closes it when it is in front; the View menu shows it checked while
// open. The main window passes its topmost state on, keeps itself open while a favorites
// dialog is up, and ends the favorites window at its own end.
#include "main_frame_fixture.h"

#include "win/support/cmd_ui_probe.h"
#include "win/support/dialog_driver.h"
#include "win/support/file_bytes.h"
#include "wait_until.h"

#include "favorites/fav_frame.h"
#include "favorites/fav_tree_view.h"

#include <commctrl.h>

#include <fstream>
#include <string>

namespace {

curvio::test::CCmdUIProbe FavoritesCommandState(CMainFrame& frame) {
    curvio::test::CCmdUIProbe probe(ID_VIEW_FAVORITES);
    frame.RouteCommand(ID_VIEW_FAVORITES, CmdRequest::Update, &probe);
    return probe;
}

HWND FavoritesWindowOf(CMainFrame& frame) {
    CFavoriteFrame* favorites = frame.FavoritesWindow().Frame();
    return favorites ? favorites->m_hWnd : nullptr;
}

// Answers the next message box of this thread with `button` and notes its text.
std::string* g_boxText = nullptr;
int g_boxButton = IDNO;
HHOOK g_boxHook = nullptr;
LRESULT CALLBACK AnswerBox(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE) {
        const auto box = reinterpret_cast<HWND>(wParam);
        if (GetDlgItem(box, 0xFFFF) && g_boxText) {
            char text[1024] = {};
            GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
            *g_boxText = text;
            PostMessageA(box, WM_COMMAND, static_cast<WPARAM>(g_boxButton), 0);
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST_F(MainFrameTest, TheFavoritesCommandOpensRaisesAndClosesTheFavoritesWindow) {
    UseOwnProgramFolder();
    CTestMainFrame* frame = MakeFrame();
    ASSERT_NE(frame, nullptr);
    ShowWindow(frame->m_hWnd, SW_SHOW);
    EXPECT_FALSE(FavoritesCommandState(*frame).checked);

    frame->SendMessage(WM_COMMAND, ID_VIEW_FAVORITES);
    const HWND favorites = FavoritesWindowOf(*frame);
    ASSERT_NE(favorites, nullptr);
    EXPECT_EQ(Text(favorites), LoadResString(IDS_FAV_TITLE));
    EXPECT_TRUE(IsWindowVisible(favorites));
    curvio::test::CCmdUIProbe open = FavoritesCommandState(*frame);
    EXPECT_TRUE(open.enabled);
    EXPECT_TRUE(open.checked);

    // Behind the main window: the command brings it forward.
    SetForegroundWindow(frame->m_hWnd);
    ASSERT_TRUE(
        curvio::test::WaitUntil(5000, [&] { return GetForegroundWindow() == frame->m_hWnd; }));
    frame->SendMessage(WM_COMMAND, ID_VIEW_FAVORITES);
    EXPECT_EQ(FavoritesWindowOf(*frame), favorites);
    EXPECT_TRUE(curvio::test::WaitUntil(5000, [&] { return GetForegroundWindow() == favorites; }));

    // In front: the command closes it.
    frame->SendMessage(WM_COMMAND, ID_VIEW_FAVORITES);
    EXPECT_EQ(FavoritesWindowOf(*frame), nullptr);
    EXPECT_FALSE(IsWindow(favorites));
    EXPECT_FALSE(FavoritesCommandState(*frame).checked);
    CloseFrame(frame);
}

TEST_F(MainFrameTest, TheFavoritesWindowTakesTheTopmostStateAndEndsWithTheMainWindow) {
    UseOwnProgramFolder();
    CTestMainFrame* frame = MakeFrame();
    ASSERT_NE(frame, nullptr);
    frame->SendMessage(WM_COMMAND, ID_VIEW_FAVORITES);
    const HWND favorites = FavoritesWindowOf(*frame);
    ASSERT_NE(favorites, nullptr);
    auto topmost = [](HWND wnd) { return (GetWindowLongA(wnd, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; };
    EXPECT_FALSE(topmost(favorites));
    frame->SendMessage(WM_COMMAND, ID_VIEW_ALWAYSONTOP);
    EXPECT_TRUE(topmost(favorites));
    frame->SendMessage(WM_COMMAND, ID_VIEW_ALWAYSONTOP);
    EXPECT_FALSE(topmost(favorites));

    // A new model reaches the open window's tree.
    CreateDirectoryA((m_folder / "favorite" / "Drums").string().c_str(), nullptr);
    auto* tree = frame->FavoritesWindow().Frame()->TreeView();
    EXPECT_TRUE(curvio::test::WaitUntil(20000, [&] {
        const HTREEITEM root = TreeView_GetRoot(tree->m_hWnd);
        return root && TreeView_GetChild(tree->m_hWnd, root) != nullptr;
    }));

    frame->DestroyWindow();
    EXPECT_FALSE(IsWindow(favorites));
    Pump();
}

TEST_F(MainFrameTest, WhileAFavoritesDialogIsOpenTheMainWindowStaysOpen) {
    UseOwnProgramFolder();
    CTestMainFrame* frame = MakeFrame();
    ASSERT_NE(frame, nullptr);
    frame->SendMessage(WM_COMMAND, ID_VIEW_FAVORITES);
    CFavoriteFrame* favorites = frame->FavoritesWindow().Frame();
    ASSERT_NE(favorites, nullptr);
    SetFocus(favorites->TreeView()->m_hWnd);

    // No keeps the main window open; Yes also brings the dialog to the front.
    for (const int answer : {IDNO, IDYES}) {
        std::string question;
        bool stillOpen = false;
        bool dialogInFront = false;
        g_boxText = &question;
        g_boxButton = answer;
        g_boxHook = SetWindowsHookExA(WH_CBT, AnswerBox, nullptr, GetCurrentThreadId());
        test::WhenDialogShows([&](HWND dialog) {
            SetForegroundWindow(frame->m_hWnd);
            frame->SendMessage(WM_CLOSE);
            stillOpen = IsWindow(frame->m_hWnd) && IsWindow(dialog);
            dialogInFront = GetForegroundWindow() == dialog;
            PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        });
        favorites->SendMessage(WM_COMMAND, ID_FAV_NEWFOLDER);
        UnhookWindowsHookEx(g_boxHook);
        g_boxText = nullptr;
        EXPECT_TRUE(stillOpen) << answer;
        EXPECT_EQ(dialogInFront, answer == IDYES) << answer;
        EXPECT_EQ(question, LoadResString(IDS_FAV_DIALOG_OPEN));
    }
    ASSERT_TRUE(IsWindow(frame->m_hWnd));
    CloseFrame(frame);
}

// A file where the favorites folder belongs: the window opens empty, the user is told why, and
// the program works on.
TEST_F(MainFrameTest, AFavoritesFolderThatCannotBeMadeIsReportedAsTheWindowOpens) {
    UseOwnProgramFolder();
    std::ofstream(m_folder / "favorite") << "not a folder";
    CTestMainFrame* frame = MakeFrame();
    ASSERT_NE(frame, nullptr);
    std::string message;
    g_boxText = &message;
    g_boxButton = IDOK;
    g_boxHook = SetWindowsHookExA(WH_CBT, AnswerBox, nullptr, GetCurrentThreadId());
    frame->SendMessage(WM_COMMAND, ID_VIEW_FAVORITES);
    UnhookWindowsHookEx(g_boxHook);
    g_boxText = nullptr;
    EXPECT_NE(message.find("cannot be made"), std::string::npos) << message;
    EXPECT_NE(message.find("\\favorite\""), std::string::npos) << message;
    CFavoriteFrame* favorites = frame->FavoritesWindow().Frame();
    ASSERT_NE(favorites, nullptr);
    const HWND tree = favorites->TreeView()->m_hWnd;
    EXPECT_EQ(TreeView_GetCount(tree), 1u);
    CloseFrame(frame);
    EXPECT_EQ(curvio::test::ReadBytes(m_folder / "favorite").size(), 12u);
}

} // namespace
