// The document tab bar in the program's main frame: tabs that follow the documents, widths that
// shrink to fit, the selected tab's click that minimises and restores, and the system menu of
// the right click.
#include "docframe/child_frame.h"
#include "docframe/crv_doc_bar.h"
#include "document/curvio_doc.h"
#include "editor/curvio_view.h"
#include "framework/docview/doc_template.h"
#include "main_frame_fixture.h"
#include "win_test_support.h"

#include <commctrl.h>

#include <memory>
#include <vector>

namespace {

// Runs each test on a visible main frame of fixed size, because tab widths, cursor positions and
// the screenshot depend on a real layout.
class DocBarTest : public MainFrameTest {
protected:
    void SetUp() override {
        MainFrameTest::SetUp();
        m_frame = MakeCurveFrame<CChildFrame, CCurvioView>();
        ASSERT_NE(m_frame, nullptr);
        // The width of 800 bounds the tab strip: 60 tabs at the least width of 22 need 1320
        // pixels, so the shrinking test is sure to run out of room.
        MoveWindow(m_frame->m_hWnd, 0, 0, 800, 600, TRUE);
        ShowWindow(m_frame->m_hWnd, SW_SHOW);
    }

    void TearDown() override {
        // Documents close while the frame and its tab bar still exist; the pump after
        // DestroyWindow then handles messages left in the queue before the base fixture is torn
        // down.
        m_app.GetFirstDocTemplate()->CloseAllDocuments();
        DestroyWindow(m_frame->m_hWnd);
        Pump();
        MainFrameTest::TearDown();
    }

    CCrvDocBar& Bar() { return m_frame->Bars().DocBar(); }
    HWND Tabs() { return Bar().TabControl(); }
    // Gives 0 for an index without a tab, as the rectangle starts zeroed and the query fails.
    int TabWidth(int index) {
        RECT r{};
        TabCtrl_GetItemRect(Tabs(), index, &r);
        return r.right - r.left;
    }
    // No mouse button is simulated: the cursor is put on the tab's centre, for a handler that asks
    // where it is, and the bar gets the notification its tab control would send.
    void ClickTab(int index, UINT code) {
        RECT r{};
        TabCtrl_GetItemRect(Tabs(), index, &r);
        POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        ClientToScreen(Tabs(), &p);
        SetCursorPos(p.x, p.y);
        NMHDR header{Tabs(), IDC_DOC_TABS, code};
        SendMessageA(Bar().m_hWnd, WM_NOTIFY, IDC_DOC_TABS, reinterpret_cast<LPARAM>(&header));
        Pump();
    }

    CMainFrame* m_frame = nullptr;
};

TEST_F(DocBarTest, TabsFollowOpenRenameActivationAndClose) {
    CDocument* first = m_app.OpenDocumentFile(nullptr);
    CDocument* second = m_app.OpenDocumentFile(nullptr);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(TabCtrl_GetItemCount(Tabs()), 2);
    EXPECT_EQ(Bar().FindTab(first), 0);
    EXPECT_EQ(Bar().TabText(second), second->GetTitle());
    // Tabs stand in opening order, so index 1 is the document opened last, which is also the
    // active one.
    EXPECT_EQ(TabCtrl_GetCurSel(Tabs()), 1) << "the active document's tab";

    // Activating the window directly, not through its tab, shows that the selection follows the
    // frame.
    CCrvDocBar::FrameOf(first)->MDIActivate();
    EXPECT_EQ(TabCtrl_GetCurSel(Tabs()), 0);
    EXPECT_EQ(CCrvDocBar::LastSelected(), first);

    first->SetTitle("Saved as.cvd"); // what save-as does
    EXPECT_EQ(Bar().TabText(first), "Saved as.cvd");

    first->OnCloseDocument();
    Pump();
    ASSERT_EQ(TabCtrl_GetItemCount(Tabs()), 1);
    // The remaining tab moves down from index 1 to 0.
    EXPECT_EQ(Bar().FindTab(second), 0);
    EXPECT_EQ(Bar().FindTab(first), -1);
}

// The tab count seen when a child frame gets WM_DESTROY.
int g_tabsAtFrameDestroy = -1;
// The hook is a plain callback without access to the fixture, so the tab control reaches it
// through this global.
HWND g_tabs = nullptr;

// A WH_CALLWNDPROC hook runs before the window procedure gets the sent message, so the count is
// taken before the frame handles its own WM_DESTROY.
LRESULT CALLBACK NoteTabsAtFrameDestroy(int code, WPARAM wParam, LPARAM lParam) {
    const auto* message = reinterpret_cast<const CWPSTRUCT*>(lParam);
    // Views and other windows get WM_DESTROY too; the cast lets only child frames through. The
    // message is looked at only for HC_ACTION, and each call is passed on to the next hook.
    if (code == HC_ACTION && message->message == WM_DESTROY &&
        dynamic_cast<CChildFrame*>(CWnd::FromHandle(message->hwnd)))
        g_tabsAtFrameDestroy = TabCtrl_GetItemCount(g_tabs);
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST_F(DocBarTest, ClosingADocumentRemovesItsTabBeforeItsWindowAndWithoutOne) {
    g_tabs = Tabs();
    // Limited to this thread, which is why no module handle is needed.
    HHOOK hook =
        SetWindowsHookExA(WH_CALLWNDPROC, NoteTabsAtFrameDestroy, nullptr, GetCurrentThreadId());
    // Closed by its command, and by its window's close box.
    CDocument* byCommand = m_app.OpenDocumentFile(nullptr);
    CDocument* byWindow = m_app.OpenDocumentFile(nullptr);
    ASSERT_NE(byCommand, nullptr);
    ASSERT_NE(byWindow, nullptr);
    ASSERT_EQ(TabCtrl_GetItemCount(Tabs()), 2);
    // Of two tabs one must be gone when the frame is destroyed, so the hook notes 1; if the window
    // went first it would note 2.
    byCommand->OnCmdMsg(ID_FILE_CLOSE, CmdRequest::Execute, nullptr);
    Pump();
    EXPECT_EQ(g_tabsAtFrameDestroy, 1) << "the tab went before the window";
    EXPECT_EQ(Bar().FindTab(byWindow), 0);
    // Reset so that the 0 expected next can only come from a new call of the hook.
    g_tabsAtFrameDestroy = -1;
    // SC_CLOSE is the command that a window's close box sends.
    SendMessageA(CCrvDocBar::FrameOf(byWindow)->m_hWnd, WM_SYSCOMMAND, SC_CLOSE, 0);
    Pump();
    EXPECT_EQ(g_tabsAtFrameDestroy, 0);
    EXPECT_EQ(TabCtrl_GetItemCount(Tabs()), 0);
    UnhookWindowsHookEx(hook);

    // A document that never had a window loses its tab as well.
    std::unique_ptr<CDocument> windowless = m_app.GetFirstDocTemplate()->CreateNewDocument();
    windowless->SetTitle("No window");
    // Added by hand, since without a window no frame activation can bring the tab in.
    Bar().AddTab(windowless.get());
    ASSERT_EQ(Bar().FindTab(windowless.get()), 0);
    windowless->OnCloseDocument();
    EXPECT_EQ(TabCtrl_GetItemCount(Tabs()), 0);
}

TEST_F(DocBarTest, TabWidthsShrinkOnePixelAtATimeDownToTwentyTwo) {
    // Tabs only need a title; the documents stay out of the template.
    std::vector<std::unique_ptr<CDocument>> documents;
    // Each new tab may narrow all the others, so the widths are measured again after each call.
    auto add = [&] {
        documents.push_back(std::make_unique<CDocument>());
        documents.back()->SetTitle("Curve" + std::to_string(documents.size()));
        Bar().AddTab(documents.back().get());
    };
    add();
    EXPECT_EQ(TabWidth(0), 100);
    RECT client{};
    GetClientRect(Tabs(), &client);
    // The last tab has to end before this line, which keeps three scroll arrow widths free: with
    // arrows of 17 pixels, 51 pixels.
    const int limit = client.right - 3 * GetSystemMetrics(SM_CXHSCROLL);
    int previous = 100;
    while (documents.size() < 60) {
        add();
        const int count = static_cast<int>(documents.size());
        const int width = TabWidth(0);
        EXPECT_LE(width, previous);
        EXPECT_GE(width, 22);
        RECT last{};
        TabCtrl_GetItemRect(Tabs(), count - 1, &last);
        // At 22 the tabs shrink no further and may run past the limit, so the fit is checked only
        // above that.
        if (width > 22) {
            EXPECT_LT(last.right, limit) << count << " tabs fit at " << width;
            // One pixel wider would not have fitted.
            if (width < 100) {
                // Widening each tab by one pixel moves the last edge by the number of tabs. With a
                // limit of 730, 10 tabs ending at 722 fit, while one pixel more would end at 732;
                // so 722 + 10 >= 730 holds and the width is the largest possible.
                EXPECT_GE(last.right + count, limit) << count << " tabs at " << width;
            }
        }
        previous = width;
    }
    EXPECT_EQ(TabWidth(0), 22);
    // The tabs were added with plain pointers to these documents, so they are removed before the
    // vector destroys them.
    for (auto& document : documents)
        Bar().RemoveTab(document.get());
    EXPECT_EQ(TabCtrl_GetItemCount(Tabs()), 0);
}

TEST_F(DocBarTest, ClickOnTheSelectedTabMinimisesThenRestores) {
    CDocument* document = m_app.OpenDocumentFile(nullptr);
    ASSERT_NE(document, nullptr);
    HWND frame = CCrvDocBar::FrameOf(document)->m_hWnd;
    // A new document opens maximised, so the first click starts from a shown window.
    EXPECT_TRUE(IsZoomed(frame));
    ClickTab(0, NM_CLICK);
    EXPECT_TRUE(IsIconic(frame));
    ClickTab(0, NM_CLICK);
    // Only that the frame is no longer minimised is checked, not whether it comes back maximised.
    EXPECT_FALSE(IsIconic(frame));
}

TEST_F(DocBarTest, SystemMenuEnabledForTheFrameState) {
    CDocument* document = m_app.OpenDocumentFile(nullptr);
    ASSERT_NE(document, nullptr);
    HWND frame = CCrvDocBar::FrameOf(document)->m_hWnd;
    // One row for each window state: how to reach it, its name for failure messages, and which
    // commands must then be enabled.
    struct State {
        int show;
        const char* name;
        bool size, move, minimize, maximize, restore;
    };
    const State states[] = {
        {SW_SHOWMAXIMIZED, "maximised", false, false, true, false, true},
        {SW_RESTORE, "normal", true, true, true, true, false},
        {SW_MINIMIZE, "minimised", false, true, false, true, true},
    };
    // For a command missing from the menu GetMenuState returns -1, with all bits set, so it reads
    // as disabled.
    auto enabled = [](HMENU menu, UINT command) {
        return (GetMenuState(menu, command, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED)) == 0;
    };
    // The order matters: SW_RESTORE gives the normal size here because it follows the maximised
    // state; after minimising, it could bring back a maximised window.
    for (const State& s : states) {
        ShowWindow(frame, s.show);
        Pump();
        HMENU menu = CCrvDocBar::PrepareSystemMenu(frame);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(enabled(menu, SC_SIZE), s.size) << s.name;
        EXPECT_EQ(enabled(menu, SC_MOVE), s.move) << s.name;
        EXPECT_EQ(enabled(menu, SC_MINIMIZE), s.minimize) << s.name;
        EXPECT_EQ(enabled(menu, SC_MAXIMIZE), s.maximize) << s.name;
        EXPECT_EQ(enabled(menu, SC_RESTORE), s.restore) << s.name;
        EXPECT_TRUE(enabled(menu, SC_CLOSE)) << s.name;
    }
}

TEST_F(DocBarTest, HoverArmsThePreviewOnceATabAndHidesItOffTheTabs) {
    CDocument* document = m_app.OpenDocumentFile(nullptr);
    ASSERT_NE(document, nullptr);
    std::vector<CDocument*> armed;
    int hidden = 0;
    // Stands in for the real preview and records what the bar asks for, so no popup is shown and
    // no delay has to pass.
    Bar().m_armPreview = [&](CDocument* d, const RECT&, UINT delay) {
        EXPECT_EQ(delay, 500u);
        armed.push_back(d);
    };
    Bar().m_hidePreview = [&] { ++hidden; };
    RECT r{};
    TabCtrl_GetItemRect(Tabs(), 0, &r);
    POINT on{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    ClientToScreen(Tabs(), &on);
    // The only tab is about 100 pixels wide, so 400 pixels right of its centre is well past it.
    SetCursorPos(on.x + 400, on.y); // start off the tabs
    // The bar looks at the cursor when it gets this idle message; sending it directly replaces
    // waiting for the message loop to go idle.
    Bar().SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    // The pass with the cursor off the tabs may already have called the hide callback, so counting
    // starts here.
    hidden = 0;
    SetCursorPos(on.x, on.y);
    Bar().SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    Bar().SendMessage(WM_IDLEUPDATECMDUI, TRUE); // the same tab: armed once
    ASSERT_EQ(armed.size(), 1u);
    EXPECT_EQ(armed[0], document);
    SetCursorPos(on.x + 400, on.y); // right of the only tab
    Bar().SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    EXPECT_EQ(hidden, 1);
    // The cursor has left the tab and now returns, which would arm the preview again; the count
    // staying at 1 is thus due to the option.
    m_frame->m_settings.m_general.m_bPreviewPopup = false;
    SetCursorPos(on.x, on.y);
    Bar().SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    EXPECT_EQ(armed.size(), 1u) << "the option is off";
    // Both callbacks hold references to locals of this test, while the bar lives on until
    // TearDown.
    Bar().m_armPreview = nullptr;
    Bar().m_hidePreview = nullptr;
}

TEST_F(DocBarTest, ScreenshotOfTwoDocumentsInTabsWithRulers) {
    ASSERT_NE(m_app.OpenDocumentFile(nullptr), nullptr);
    CDocument* second = m_app.OpenDocumentFile(nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(IsZoomed(CCrvDocBar::FrameOf(second)->m_hWnd));
    // RDW_UPDATENOW with RDW_ALLCHILDREN paints the frame and its children before the call
    // returns, so the picture does not catch areas still waiting for a repaint.
    RedrawWindow(m_frame->m_hWnd, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_ERASE | RDW_FRAME);
    Pump();
    // The result is ignored because the call also fails when the folder already exists.
    CreateDirectoryA(CURVIO_TEST_OUTPUT, nullptr);
    EXPECT_TRUE(SaveScreenshot(m_frame->m_hWnd,
                               std::string(CURVIO_TEST_OUTPUT) + "\\two_documents_tabs.bmp"));
}

} // namespace
