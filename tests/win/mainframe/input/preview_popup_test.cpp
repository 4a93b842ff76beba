// The document preview of the program's main frame, with the real pointer: it opens a moment
// after the pointer came to rest on a document tab or on a Favorites menu item, next to it and
// inside the work area, and goes at the next key press or click, or a few seconds later; with
// the option off it never opens, and a document that is gone shows nothing.
#include "main_frame_fixture.h"
#include "win_test_support.h"

#include "core/favorites/fav_thumbnail_doc.h"
#include "docframe/child_frame.h"
#include "docframe/crv_doc_bar.h"
#include "editor/curvio_view.h"
#include "support/menu_reading.h"

#include <commctrl.h>

#include <filesystem>
#include <functional>
#include <string>

namespace {

namespace fs = std::filesystem;

RECT WindowRect(HWND wnd) {
    RECT r{};
    GetWindowRect(wnd, &r);
    return r;
}

// The primary monitor's area without the taskbar, in screen coordinates. The frame is placed on
// that monitor.
RECT WorkArea() {
    RECT work{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    return work;
}

// What a test does in a menu's own loop, every time its timer fires.
std::function<void()> g_menuStep;

// The timer has no window, so its messages are dispatched by whatever loop runs on this thread, a
// menu's modal loop included. KillTimer does not take back a WM_TIMER already queued; the check
// lets such a late call do nothing.
void CALLBACK RunMenuStep(HWND, UINT, UINT_PTR, DWORD) {
    if (g_menuStep)
        g_menuStep();
}

// Ends a menu that a test left open.
void CALLBACK CloseMenu(HWND, UINT, UINT_PTR, DWORD) {
    EndMenu();
}

// Shared edges count as inside, since the right and bottom of a RECT lie just past its last pixel:
// a popup that ends at 1920 fits a work area that ends at 1920.
bool Inside(const RECT& inner, const RECT& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// Fixture that stands in for the program's message loop: no idle time or message filtering happens
// by itself here, so RestAt sends the idle message and PumpAsTheProgram passes messages through
// the application. WaitFor joins the two to real time.
class PreviewPopupTest : public MainFrameTest {
protected:
    void SetUp() override {
        MainFrameTest::SetUp();
        // Comes before the frame is made. The tests then put their favorites into the favorite
        // folder below m_folder.
        UseOwnProgramFolder();
        m_frame = MakeCurveFrame<CChildFrame, CCurvioView>();
        ASSERT_NE(m_frame, nullptr);
        SetWindowPos(m_frame->m_hWnd, HWND_TOPMOST, 20, 20, 900, 600, SWP_SHOWWINDOW);
        SetForegroundWindow(m_frame->m_hWnd);
        Pump();
    }

    void TearDown() override {
        DestroyFrame(m_frame);
        MainFrameTest::TearDown();
    }

    static std::string TestDocument(const char* name) {
        return (fs::path(curvio::test::WindowsPath(CURVIO_TEST_DATA)) / name).string();
    }

    CFavPreviewPopup& Popup() { return m_frame->PreviewPopup(); }
    CCrvDocBar& Bar() { return m_frame->Bars().DocBar(); }

    // The middle of a tab on the screen.
    POINT TabCentre(int index) {
        // The tab control gives the rectangle in its own client coordinates, while SetCursorPos
        // and the popup's place are in screen coordinates.
        RECT r{};
        TabCtrl_GetItemRect(Bar().TabControl(), index, &r);
        POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        ClientToScreen(Bar().TabControl(), &p);
        return p;
    }

    // The pointer comes to rest at `at`, and the program goes idle.
    void RestAt(POINT at) {
        SetCursorPos(at.x, at.y);
        // The bar looks at the pointer when this idle message arrives. It is sent, so the effect
        // of the move can be checked as soon as RestAt returns.
        Bar().SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    }

    // Handles the waiting messages as the program's message loop does.
    void PumpAsTheProgram() {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            // A message that PreTranslateMessage takes is not dispatched again. WM_QUIT is
            // dropped, so the loop ends just when the queue is empty.
            if (msg.message == WM_QUIT || m_app.PreTranslateMessage(&msg))
                continue;
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }

    // The condition is tested before any waiting, so one that already holds returns at once. The
    // unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 gives 32
    // ms.
    bool WaitFor(const std::function<bool()>& condition, DWORD timeoutMs = 5000) {
        const DWORD start = GetTickCount();
        while (!condition()) {
            if (GetTickCount() - start > timeoutMs)
                return false;
            // Returns early for new messages, timers included, and after 20 ms at the latest, so a
            // condition that changes without a message to this thread is noticed too.
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
            PumpAsTheProgram();
        }
        return true;
    }

    // Takes the whole desktop, because the popup and an open menu are windows of their own. The
    // result of CreateDirectoryA is ignored: it also fails when the folder is already there.
    void SaveScreen(const std::string& name) {
        CreateDirectoryA(CURVIO_TEST_OUTPUT, nullptr);
        EXPECT_TRUE(
            SaveScreenshot(GetDesktopWindow(), std::string(CURVIO_TEST_OUTPUT) + "\\" + name));
    }

    CMainFrame* m_frame = nullptr;
};

TEST_F(PreviewPopupTest, RestingOnATabShowsItsCurveAfterTheDelayUntilAKeyOrAClick) {
    // This document gets tab 0 and the next one tab 1. Resting on tab 0 then checks that the
    // preview follows the tab and not the document opened last.
    auto* first =
        dynamic_cast<CCurvioDoc*>(m_app.OpenDocumentFile(TestDocument("bezier.cvd").c_str()));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(m_app.OpenDocumentFile(TestDocument("nrpn.cvd").c_str()), nullptr);
    // The frame starts at 20, 20, so this point is off the tabs, wherever the pointer was before
    // the test.
    RestAt({0, 0});
    const POINT tab = TabCentre(0);
    // Read before the pointer reaches the tab, so the time measured below covers the whole delay
    // and cannot come out too short.
    const DWORD armed = GetTickCount();
    RestAt(tab);
    EXPECT_TRUE(Popup().IsArmed());
    EXPECT_FALSE(Popup().IsShown()) << "not before its delay";
    ASSERT_TRUE(WaitFor([&] { return Popup().IsShown(); }));
    EXPECT_GE(GetTickCount() - armed, 400u) << "a timer never fires early";
    ASSERT_NE(Popup().Thumbnail(), nullptr);
    EXPECT_EQ(Popup().Thumbnail()->Summary(), curvio::SummaryOf(first->Data()))
        << "the curve of the tab's document";
    const RECT shown = WindowRect(Popup().Window());
    EXPECT_EQ(shown.right - shown.left, Popup().Thumbnail()->Width() + 2);
    EXPECT_EQ(shown.bottom - shown.top, Popup().Thumbnail()->Height() + 2);
    EXPECT_EQ(shown.left, tab.x) << "at the pointer, below its picture";
    EXPECT_GT(shown.top, tab.y);
    EXPECT_TRUE(Inside(shown, WorkArea()));
    EXPECT_EQ(GetForegroundWindow(), m_frame->m_hWnd) << "the popup takes no activation";
    // RDW_UPDATENOW paints before the call returns. The picture is taken without another turn of
    // the message loop, so paint messages still waiting would be missing from it. The popup is
    // painted after the frame.
    RedrawWindow(m_frame->m_hWnd, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
    RedrawWindow(Popup().Window(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_FRAME);
    SaveScreen("preview_over_tab.bmp");

    // A key press anywhere in the program ends it.
    PostMessageA(m_frame->MDIGetActive()->m_hWnd, WM_KEYDOWN, VK_SHIFT, 0);
    PumpAsTheProgram();
    EXPECT_FALSE(Popup().IsShown());
    EXPECT_FALSE(Popup().IsArmed());

    // So does a click while it waits.
    RestAt(TabCentre(1));
    ASSERT_TRUE(Popup().IsArmed());
    PostMessageA(Bar().TabControl(), WM_LBUTTONDOWN, MK_LBUTTON, 0);
    // The release is queued behind the press, so that code which waits for the button to come up
    // finds it.
    PostMessageA(Bar().TabControl(), WM_LBUTTONUP, 0, 0);
    PumpAsTheProgram();
    EXPECT_FALSE(Popup().IsArmed());
    EXPECT_FALSE(Popup().IsShown());
}

TEST_F(PreviewPopupTest, APreviewGoesAfterFiveSecondsAndTheNextComesQuickly) {
    ASSERT_NE(m_app.OpenDocumentFile(TestDocument("bezier.cvd").c_str()), nullptr);
    ASSERT_NE(m_app.OpenDocumentFile(TestDocument("line.cvd").c_str()), nullptr);
    RestAt({0, 0});
    RestAt(TabCentre(0));
    ASSERT_TRUE(WaitFor([&] { return Popup().IsShown(); }));
    const DWORD shown = GetTickCount();
    // The preview stays for about as long as the default limit of WaitFor, so this wait needs a
    // longer one.
    ASSERT_TRUE(WaitFor([&] { return !Popup().IsShown(); }, 10000));
    // The start was read after WaitFor had noticed the popup, a little after it opened. The
    // measured time is therefore shorter than the real one, and the bound leaves half a second for
    // that.
    EXPECT_GE(GetTickCount() - shown, 4500u);
    EXPECT_FALSE(Popup().IsArmed());
    // Having just shown one, the next tab previews after the short delay.
    EXPECT_EQ(Popup().Delay(CFavPreviewPopup::kDelayMs), CFavPreviewPopup::kQuickDelayMs);
    RestAt(TabCentre(1));
    ASSERT_TRUE(WaitFor([&] { return Popup().IsShown(); }));
    // Off the tabs it goes, and the next one waits its whole delay again.
    RestAt({0, 0});
    // Checked with no pumping between: the idle message itself has to close the popup.
    EXPECT_FALSE(Popup().IsShown());
    EXPECT_EQ(Popup().Delay(CFavPreviewPopup::kDelayMs), CFavPreviewPopup::kDelayMs);
}

// Gives the popup its anchor directly instead of through a tab, since the frame's tabs cannot be
// at each edge of the screen.
TEST_F(PreviewPopupTest, StaysInsideTheWorkAreaNearItsEdges) {
    CDocument* document = m_app.OpenDocumentFile(TestDocument("bezier.cvd").c_str());
    ASSERT_NE(document, nullptr);
    // A reference into the open document, which stays open for the whole loop.
    const curvio::CCurvioDocData& data = dynamic_cast<CCurvioDoc*>(document)->Data();
    const RECT work = WorkArea();
    // In a work area of 1920 by 1040 the first anchor puts the pointer at 1890, 1030: ten pixels
    // remain below and thirty to the right, so the popup has to open above and move left. The
    // second puts it at 1900, 310, where there is room below and just the left shift is needed.
    const struct {
        const char* name;
        RECT anchor; // the pointer rests in its middle
        bool above;  // no room below: the popup opens above the pointer
    } cases[] = {
        {"bottom right corner", {work.right - 60, work.bottom - 20, work.right, work.bottom}, true},
        {"right edge", {work.right - 40, 300, work.right, 320}, false},
        {"bottom left corner",
         {work.left, work.bottom - 30, work.left + 50, work.bottom - 10},
         true},
        {"top left corner", {work.left, work.top, work.left + 40, work.top + 20}, false},
    };
    for (const auto& c : cases) {
        const POINT pointer{(c.anchor.left + c.anchor.right) / 2,
                            (c.anchor.top + c.anchor.bottom) / 2};
        SetCursorPos(pointer.x, pointer.y);
        Popup().PreviewDocument(&c.anchor, &data, 10, CFavPreviewPopup::Mode::Show);
        ASSERT_TRUE(WaitFor([&] { return Popup().IsShown(); })) << c.name;
        const RECT shown = WindowRect(Popup().Window());
        EXPECT_TRUE(Inside(shown, work)) << c.name;
        if (c.above)
            EXPECT_LE(shown.bottom, pointer.y) << c.name;
        else
            EXPECT_GT(shown.top, pointer.y) << c.name;
        // Without this the next case would find the old popup still shown, and its wait would end
        // at once with the wrong rectangle.
        Popup().Cancel();
    }
}

TEST_F(PreviewPopupTest, NeverOpensWithTheOptionOff) {
    fs::create_directories(m_folder / "favorite");
    fs::copy_file(TestDocument("line.cvd"), m_folder / "favorite" / "Line.cvd");
    m_frame->FavoritesWatch().Watcher()->RequestRescan();
    ASSERT_NE(m_app.OpenDocumentFile(TestDocument("bezier.cvd").c_str()), nullptr);
    m_frame->m_settings.m_general.m_bPreviewPopup = false;
    RestAt({0, 0});
    RestAt(TabCentre(0));
    // With the option off nothing may even be waiting, so the test can check this at once instead
    // of sitting out the delay.
    EXPECT_FALSE(Popup().IsArmed()) << "tab";
    HMENU favorites = curvio::test::PopupStartingWith(GetMenu(m_frame->m_hWnd), ID_VIEW_FAVORITES);
    // The rescan may finish later, so the menu is asked to fill itself again on each try. Two
    // entries come before the favorites: one file makes three items, and its position is 2.
    ASSERT_TRUE(WaitFor([&] {
        m_frame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(favorites), 0);
        return GetMenuItemCount(favorites) == 3;
    }));
    const UINT item = GetMenuItemID(favorites, 2);
    // What the menu loop sends to the owner when an item is highlighted: the command in the low
    // word, the flags in the high word. No menu has to be open for it.
    m_frame->SendMessage(WM_MENUSELECT, MAKEWPARAM(item, MF_STRING),
                         reinterpret_cast<LPARAM>(favorites));
    EXPECT_FALSE(Popup().IsArmed()) << "menu item";
    EXPECT_NE(m_frame->Bars().StatusBar().GetPaneText(0).find("Line.cvd"), std::string::npos)
        << "the path is shown all the same";
}

TEST_F(PreviewPopupTest, ADocumentThatIsGoneShowsNothing) {
    // A favorite deleted after the menu was made.
    fs::create_directories(m_folder / "favorite");
    const fs::path gone = m_folder / "favorite" / "Gone.cvd";
    fs::copy_file(TestDocument("line.cvd"), gone);
    m_frame->FavoritesWatch().Watcher()->RequestRescan();
    HMENU favorites = curvio::test::PopupStartingWith(GetMenu(m_frame->m_hWnd), ID_VIEW_FAVORITES);
    ASSERT_TRUE(WaitFor([&] {
        m_frame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(favorites), 0);
        return GetMenuItemCount(favorites) == 3;
    }));
    // No rescan is asked for after this, and the menu is not filled again, so the item for the
    // deleted file is still there to be selected.
    fs::remove(gone);
    m_frame->SendMessage(WM_MENUSELECT, MAKEWPARAM(GetMenuItemID(favorites, 2), MF_STRING),
                         reinterpret_cast<LPARAM>(favorites));
    ASSERT_TRUE(Popup().IsArmed());
    // The missing file is noticed when the delay runs out, not when the item is selected. The
    // check after this one tells a preview that gave up from one that opened.
    EXPECT_TRUE(WaitFor([&] { return !Popup().IsArmed(); }));
    EXPECT_FALSE(Popup().IsShown());

    // A document closed while its tab's preview waits.
    CDocument* closing = m_app.OpenDocumentFile(TestDocument("bezier.cvd").c_str());
    ASSERT_NE(closing, nullptr);
    RestAt({0, 0});
    RestAt(TabCentre(0));
    ASSERT_TRUE(Popup().IsArmed());
    // The waiting preview belongs to this document's data, so closing has to disarm it within the
    // call, before its timer can fire. The pumping afterwards shows that no late message opens it.
    closing->OnCloseDocument();
    EXPECT_FALSE(Popup().IsArmed());
    PumpAsTheProgram();
    EXPECT_FALSE(Popup().IsShown());
}

TEST_F(PreviewPopupTest, AFavoritesMenuItemShowsItsDocumentBelowTheItem) {
    fs::create_directories(m_folder / "favorite");
    fs::copy_file(TestDocument("bezier.cvd"), m_folder / "favorite" / "Alpha.cvd");
    fs::copy_file(TestDocument("nrpn.cvd"), m_folder / "favorite" / "Beta.cvd");
    m_frame->FavoritesWatch().Watcher()->RequestRescan();
    HMENU favorites = curvio::test::PopupStartingWith(GetMenu(m_frame->m_hWnd), ID_VIEW_FAVORITES);
    ASSERT_TRUE(WaitFor([&] {
        m_frame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(favorites), 0);
        return GetMenuItemCount(favorites) == 4;
    }));
    SetCursorPos(5, 5); // away from the menu: the keyboard chooses
    // Inside the menu's own loop: the arrow keys go down the items until one previews, then
    // the popup is awaited and the menu closed.
    RECT item{};
    RECT shown{};
    std::string status;
    bool previewed = false;
    // Each tick does one of three things: with no preview waiting it presses Down, with one
    // waiting it does nothing, and with one shown it takes the measurements and ends the menu. The
    // entries above the favorites arm nothing, so the next tick moves on until the item at
    // position 2 is reached. The locals are captured by reference, as TrackPopupMenu runs this
    // before it returns.
    g_menuStep = [&] {
        if (!Popup().IsArmed() && !Popup().IsShown()) {
            PostMessageA(m_frame->m_hWnd, WM_KEYDOWN, VK_DOWN, 0);
            return;
        }
        if (!Popup().IsShown())
            return;
        previewed = true;
        shown = WindowRect(Popup().Window());
        // #32768 is the window class of menus. The search goes through the top-level windows and
        // uses the visible ones; the item's rectangle comes back in screen coordinates, like the
        // popup's.
        for (HWND menu = FindWindowExA(nullptr, nullptr, "#32768", nullptr); menu;
             menu = FindWindowExA(nullptr, menu, "#32768", nullptr))
            if (IsWindowVisible(menu))
                GetMenuItemRect(menu, favorites, 2, &item);
        status = m_frame->Bars().StatusBar().GetPaneText(0);
        // Taken before EndMenu, because the preview goes away with the menu.
        SaveScreen("favorites_menu_preview.bmp");
        EndMenu();
    };
    const UINT_PTR timer = SetTimer(nullptr, 0, 100, RunMenuStep);
    const DWORD start = GetTickCount();
    // TrackPopupMenu does not return until the menu closes. If no preview comes, this timer closes
    // it after ten seconds and the test fails instead of hanging.
    const UINT_PTR guard = SetTimer(nullptr, 0, 10000, CloseMenu);
    TrackPopupMenu(favorites, TPM_LEFTALIGN, 100, 100, 0, m_frame->m_hWnd, nullptr);
    KillTimer(nullptr, timer);
    KillTimer(nullptr, guard);
    // The step refers to locals of this test, so it must not outlive them.
    g_menuStep = nullptr;
    Pump();
    ASSERT_TRUE(previewed) << "no preview within " << GetTickCount() - start << " ms";
    EXPECT_EQ(curvio::test::MenuText(favorites, 2), "Alpha");
    // The pointer still rests at 5, 5, so the place has to come from the item: one from 102 to 302
    // puts the popup's left edge at 202.
    EXPECT_EQ(shown.left, (item.left + item.right) / 2) << "from the middle of the item";
    EXPECT_EQ(shown.top, item.bottom);
    EXPECT_NE(status.find("Alpha.cvd"), std::string::npos) << status;
    EXPECT_FALSE(Popup().IsShown()) << "the menu closed";
}

} // namespace
