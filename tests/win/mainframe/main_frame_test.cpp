/*
 * Drives a real main frame through window messages and direct calls and checks what its toolbars,
 * saved settings, help, file drops and a reader in a second process make of them. A test that
 * needs a frame gets it from MakeFrame, reaches the controls through Bars(), and ends with
 * CloseFrame, after which the frame pointer is dead. Where a document is wanted, a CFakeCurveDoc
 * is set as m_pDocument and SyncBarsToDocument copies its values into the controls; changes come
 * back through ToolbarDataChanged, whose counters the tests compare. The FileList tests need no
 * frame and check the drop list's memory block directly.
 */
#include "main_frame_fixture.h"

#include "framework/bars/bar_state.h"
#include "support/answered_boxes.h"
#include "support/dialog_driver.h"

#include <commctrl.h>
#include <shlobj.h>

#include <cstring>

#include <string>
#include <vector>

namespace {

// Finds an entry by its item data instead of its text or place, so a test can ask for beat unit 16
// without knowing the list's order. Returns -1, the combo box's own value for no selection, when
// no entry carries the number.
int IndexOfData(HWND combo, LPARAM data) {
    int count = static_cast<int>(SendMessageA(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i)
        if (SendMessageA(combo, CB_GETITEMDATA, static_cast<WPARAM>(i), 0) == data)
            return i;
    return -1;
}

// The toolbar controls and the edits' up/down buttons.
std::vector<HWND> Controls(CMainBars& bars) {
    // The handles are read at the time of the call, so the frame must exist already.
    return {bars.m_kind,  bars.m_parameter,        bars.m_channel,
            bars.m_step,  bars.m_stepSpin.m_hWnd,  bars.m_zoom,
            bars.m_beats, bars.m_beatsSpin.m_hWnd, bars.m_beatUnit,
            bars.m_tpqn,  bars.m_instrument};
}

TEST_F(MainFrameTest, StartsWithoutSettingsNotTopmostWithEveryControlDisabledAndEmpty) {
    CTestMainFrame* frame = MakeFrame();
    ASSERT_NE(frame, nullptr);
    // Reads the window's real style, not the stored setting, which could differ from it.
    EXPECT_FALSE(GetWindowLongA(frame->m_hWnd, GWL_EXSTYLE) & WS_EX_TOPMOST);
    char className[64] = {};
    GetClassNameA(frame->m_hWnd, className, sizeof className);
    EXPECT_STREQ(className, "CurvioWindowClass");
    CMainBars& bars = frame->Bars();
    for (HWND control : Controls(bars)) {
        ASSERT_NE(control, nullptr);
        EXPECT_FALSE(IsWindowEnabled(control)) << GetDlgCtrlID(control);
        EXPECT_EQ(Text(control), "") << GetDlgCtrlID(control);
    }
    // These lists hold entries already, so -1 means that nothing is chosen, not that there is
    // nothing to choose.
    for (HWND list : {bars.m_kind, bars.m_channel, bars.m_zoom, bars.m_beatUnit, bars.m_tpqn})
        EXPECT_EQ(Selection(list), -1);
    // Contents filled at creation: the five kinds, sixteen channels, the beat units, the time
    // bases and the zoom steps; the parameter and instrument lists wait for instruments.
    EXPECT_EQ(SendMessageA(bars.m_kind, CB_GETCOUNT, 0, 0), 5);
    EXPECT_EQ(SendMessageA(bars.m_channel, CB_GETCOUNT, 0, 0), 16);
    EXPECT_EQ(SendMessageA(bars.m_beatUnit, CB_GETCOUNT, 0, 0), 6);
    EXPECT_EQ(SendMessageA(bars.m_tpqn, CB_GETCOUNT, 0, 0), 15);
    EXPECT_EQ(SendMessageA(bars.m_zoom, CB_GETCOUNT, 0, 0), 10);
    EXPECT_EQ(SendMessageA(bars.m_parameter, CB_GETCOUNT, 0, 0), 0);
    EXPECT_EQ(SendMessageA(bars.m_instrument, CB_GETCOUNT, 0, 0), 0);

    // Five toolbars with their titles, docked at the top, and a status bar of six panes (the
    // last one the event count).
    CBarSite* site = frame->Site();
    for (UINT id : {IDW_TOOLBAR, IDW_EVENTBAR, IDW_TIMEBAR, IDW_VIEWBAR, IDW_INSTRUMENTBAR}) {
        CControlBar* bar = site->GetControlBar(id);
        ASSERT_NE(bar, nullptr) << id;
        // A docked bar points to the dock bar that holds it, so comparing the pointers proves the
        // side as well.
        EXPECT_EQ(bar->m_pDockBar, site->GetDockBar(CBRS_ALIGN_TOP)) << id;
        EXPECT_FALSE(bar->m_strTitle.empty()) << id;
    }
    // With a count of 0 and no array, SB_GETPARTS copies nothing and returns the number of panes.
    EXPECT_EQ(SendMessageA(bars.StatusBar().m_hWnd, SB_GETPARTS, 0, 0), 6);

    // The hidden list box exactly as the CAL helper library looks for it.
    HWND list = FindWindowExA(frame->m_hWnd, nullptr, "LISTBOX", "CrvCalListWnd");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list, frame->CalListBox());
    EXPECT_EQ(GetDlgCtrlID(list), 126);
    // The whole style word is compared, so a single extra bit, WS_VISIBLE for instance, fails the
    // test.
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(list, GWL_STYLE)), 0x48000014u);
    RECT rect{};
    GetWindowRect(list, &rect);
    EXPECT_EQ(rect.right - rect.left, 0);
    CloseFrame(frame);
}

TEST_F(MainFrameTest, ADocumentFillsTheControlsAndEachControlChangesTheDocument) {
    CTestMainFrame* frame = MakeFrame();
    ASSERT_NE(frame, nullptr);
    CFakeCurveDoc doc;
    // A kind that takes no parameter number, so the parameter box has to stay disabled while the
    // other controls wake up.
    doc.m_data.m_eventKind = curvio::EventKind::ChannelPressure;
    doc.m_data.m_channel = 3;
    doc.m_data.m_step = 0.05;
    doc.m_data.m_zoom = 0.4;
    doc.m_data.m_beatsPerMeasure = 3;
    doc.m_data.m_beatUnit = 8;
    doc.m_data.m_tpqn = 480;
    // Both steps are needed: m_pDocument is what GetActiveDocument returns, while the sync is
    // handed the document whose values fill the controls. The document is on the stack and
    // CloseFrame runs before it goes out of scope.
    frame->m_pDocument = &doc;
    frame->SyncBarsToDocument(&doc);
    CMainBars& bars = frame->Bars();
    for (HWND control :
         {bars.m_kind, bars.m_channel, bars.m_step, bars.m_stepSpin.m_hWnd, bars.m_zoom,
          bars.m_beats, bars.m_beatsSpin.m_hWnd, bars.m_beatUnit, bars.m_tpqn})
        EXPECT_TRUE(IsWindowEnabled(control)) << GetDlgCtrlID(control);
    // Only controllers, RPNs and NRPNs take a parameter number.
    EXPECT_FALSE(IsWindowEnabled(bars.m_parameter));
    EXPECT_EQ(Selection(bars.m_kind), 1);
    EXPECT_EQ(Selection(bars.m_channel), 3);
    // The step is shown with three decimals, so 0.05 reads "0.050".
    EXPECT_EQ(Text(bars.m_step), "0.050");
    // The zoom list runs downward from 100% at index 0 in steps of 10%, so 40% is entry 6.
    EXPECT_EQ(Selection(bars.m_zoom), 6);
    EXPECT_EQ(Text(bars.m_zoom), "40%");
    EXPECT_EQ(Text(bars.m_beats), "3");
    EXPECT_EQ(Text(bars.m_beatUnit), "8");
    EXPECT_EQ(Text(bars.m_tpqn), "480");
    // Filling the edits wrote nothing back.
    EXPECT_EQ(doc.m_changes, 0);

    // A reference to the live data, so that the checks below see each change the frame makes.
    curvio::CCurvioDocData& data = doc.m_data;
    // One user action: act performs it, took tells whether the document followed, and checkpoints
    // is how many checkpoints it may add.
    struct Change {
        const char* name;
        std::function<void()> act;
        std::function<bool()> took;
        int checkpoints;
    };
    // The rows share one document and must stay in this order. Zoom entry 0 takes the zoom from
    // 0.4 to 1.0 and counts one geometry change; choosing it again leaves that counter at 1, and
    // the time base then makes it 2. Zooming adds no checkpoint. Values out of range are brought
    // to the nearest limit: a step of 5 becomes 1.0, 150 beats become 99 and 0 beats become 1.
    const Change changes[] = {
        {"kind", [&] { Choose(bars.m_kind, 2); },
         [&] {
             return data.m_eventKind == curvio::EventKind::ControlChange &&
                    IsWindowEnabled(bars.m_parameter);
         },
         1},
        {"channel", [&] { Choose(bars.m_channel, 15); }, [&] { return data.m_channel == 15; }, 1},
        {"zoom", [&] { Choose(bars.m_zoom, 0); }, [&] { return data.m_zoom == 1.0; }, 0},
        {"same zoom again", [&] { Choose(bars.m_zoom, 0); },
         [&] { return doc.m_geometryChanges == 1; }, 0},
        {"beat unit", [&] { Choose(bars.m_beatUnit, IndexOfData(bars.m_beatUnit, 16)); },
         [&] { return data.m_beatUnit == 16; }, 1},
        {"time base", [&] { Choose(bars.m_tpqn, IndexOfData(bars.m_tpqn, 96)); },
         [&] { return data.m_tpqn == 96 && doc.m_geometryChanges == 2; }, 1},
        {"step", [&] { SetWindowTextA(bars.m_step, "0.25"); }, [&] { return data.m_step == 0.25; },
         1},
        {"step above 1", [&] { SetWindowTextA(bars.m_step, "5"); },
         [&] { return data.m_step == 1.0; }, 1},
        {"beats", [&] { SetWindowTextA(bars.m_beats, "150"); },
         [&] { return data.m_beatsPerMeasure == 99; }, 1},
        {"beats of 0", [&] { SetWindowTextA(bars.m_beats, "0"); },
         [&] { return data.m_beatsPerMeasure == 1; }, 1},
    };
    for (const Change& change : changes) {
        // The counter runs on through the whole test, so each row is judged by the difference.
        int before = doc.m_checkpoints;
        change.act();
        EXPECT_TRUE(change.took()) << change.name;
        EXPECT_EQ(doc.m_checkpoints - before, change.checkpoints) << change.name;
    }

    // The parameter box: a chosen entry's text becomes the label; typing empties it.
    for (auto [name, number] : {std::pair{"Modulation", 1}, std::pair{"Volume", 7}}) {
        // The list decides where an entry goes and returns its index; the number has to be
        // attached to that index for text and number to belong together.
        auto index =
            SendMessageA(bars.m_parameter, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
        SendMessageA(bars.m_parameter, CB_SETITEMDATA, static_cast<WPARAM>(index), number);
    }
    Choose(bars.m_parameter, 0);
    EXPECT_EQ(data.m_paramLabel, "Modulation");
    // Sent by hand in the form a combo box uses: control id and notification code in wParam, the
    // box's handle in lParam.
    SendMessageA(frame->m_hWnd, WM_COMMAND, MAKEWPARAM(IDC_PARAMETER, CBN_EDITCHANGE),
                 reinterpret_cast<LPARAM>(bars.m_parameter));
    EXPECT_EQ(data.m_paramLabel, "");
    // A kind change of a document with a label empties it; the box then shows nothing.
    data.m_paramLabel = "Volume";
    // The label was written straight into the data, which the controls do not notice until the
    // next sync.
    frame->SyncBarsToDocument(&doc);
    EXPECT_EQ(Text(bars.m_parameter), "Volume");
    Choose(bars.m_kind, 3);
    EXPECT_EQ(data.m_paramLabel, "");
    EXPECT_EQ(Selection(bars.m_parameter), -1);
    EXPECT_EQ(Text(bars.m_parameter), "");
    // A label that names no entry stays readable in the edit.
    data.m_paramLabel = "74";
    frame->SyncBarsToDocument(&doc);
    EXPECT_EQ(Selection(bars.m_parameter), -1);
    EXPECT_EQ(Text(bars.m_parameter), "74");
    // With no entry selected the number comes from the edit's text, so "74" gives 74.
    EXPECT_EQ(frame->GetParameterNumber(curvio::EventKind::Rpn), curvio::ParameterNumberResult{74});

    // The up/down buttons step the edits, and the document follows.
    frame->SyncBarsToDocument(&doc);
    int before = doc.m_checkpoints;
    // The table left the step at 1.0 and the beats at 1. A click on the lower half takes 0.001 off
    // the step, giving 0.999, and one on the upper half adds a beat, giving 2. Each click adds one
    // checkpoint.
    ClickSpin(bars.m_stepSpin, false);
    EXPECT_EQ(Text(bars.m_step), "0.999");
    EXPECT_DOUBLE_EQ(data.m_step, 0.999);
    ClickSpin(bars.m_beatsSpin, true);
    EXPECT_EQ(Text(bars.m_beats), "2");
    EXPECT_EQ(data.m_beatsPerMeasure, 2);
    EXPECT_EQ(doc.m_checkpoints - before, 2);

    // Without a document everything is disabled and empty again.
    frame->m_pDocument = nullptr;
    // With m_pDocument cleared as well, neither the sync nor GetActiveDocument offers the frame a
    // document.
    frame->SyncBarsToDocument(nullptr);
    for (HWND control : Controls(bars)) {
        EXPECT_FALSE(IsWindowEnabled(control));
        EXPECT_EQ(Text(control), "");
    }
    CloseFrame(frame);
}

TEST_F(MainFrameTest, EnterInTheParameterBoxAppliesTheItemWithTheTypedNumber) {
    CTestMainFrame* frame = MakeFrame();
    ASSERT_NE(frame, nullptr);
    CFakeCurveDoc doc;
    // A kind that takes a parameter number, so the box is enabled.
    doc.m_data.m_eventKind = curvio::EventKind::ControlChange;
    frame->m_pDocument = &doc;
    frame->SyncBarsToDocument(&doc);
    CMainBars& bars = frame->Bars();
    for (auto [name, number] : {std::pair{"Modulation", 1}, std::pair{"Volume", 7}}) {
        auto index =
            SendMessageA(bars.m_parameter, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
        SendMessageA(bars.m_parameter, CB_SETITEMDATA, static_cast<WPARAM>(index), number);
    }
    // The first child of this combo box is its edit, the window that has the focus while the user
    // types and so the one that receives Enter.
    HWND edit = GetWindow(bars.m_parameter, GW_CHILD);
    ASSERT_NE(edit, nullptr);
    struct Case {
        const char* typed;
        const char* label;
    };
    // The rows that must change nothing come first, while the label is still empty; after the "7"
    // row an unchanged label would read "Volume".
    const Case cases[] = {
        {"99", ""},  // no item has that number: nothing changes
        {"200", ""}, // not a controller number at all
        {"x", ""},   // not a number
        {"7", "Volume"},
    };
    for (const Case& c : cases) {
        // Removing the selection also clears the edit, so it has to happen before the text is
        // typed. It also keeps an earlier selection from passing for a match.
        SendMessageA(bars.m_parameter, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
        SetWindowTextA(bars.m_parameter, c.typed);
        int before = doc.m_checkpoints;
        SendMessageA(edit, WM_KEYDOWN, VK_RETURN, 0);
        EXPECT_EQ(doc.m_data.m_paramLabel, c.label) << c.typed;
        EXPECT_EQ(doc.m_checkpoints - before, std::string(c.label).empty() ? 0 : 1) << c.typed;
    }
    // "Volume" carries the number 7 and is entry 1, so Enter selected the entry as well as taking
    // its label.
    EXPECT_EQ(Selection(bars.m_parameter), 1);
    CloseFrame(frame);
}

TEST_F(MainFrameTest, PaneCyclingSkipsHiddenAndDisabledControlsAndWraps) {
    CTestMainFrame* frame = MakeFrame();
    ASSERT_NE(frame, nullptr);
    CFakeCurveDoc doc; // pitch wheel: the parameter box is disabled
    frame->m_pDocument = &doc;
    frame->SyncBarsToDocument(&doc);
    // Children of a hidden window do not count as visible, and focus needs an active window, so
    // the frame is shown and activated first.
    ShowWindow(frame->m_hWnd, SW_SHOW);
    SetForegroundWindow(frame->m_hWnd);
    SetActiveWindow(frame->m_hWnd);
    Pump();
    // Without activation the focus checks below would prove nothing, so the test stops here.
    ASSERT_EQ(GetActiveWindow(), frame->m_hWnd);
    CMainBars& bars = frame->Bars();
    // SendMessage returns after the command has been handled, so the focus can be read at once.
    auto next = [&] { frame->SendMessage(WM_COMMAND, ID_NEXT_PANE); };
    auto previous = [&] { frame->SendMessage(WM_COMMAND, ID_PREV_PANE); };

    SetFocus(bars.m_kind);
    next();
    EXPECT_EQ(GetFocus(), bars.m_channel); // the disabled parameter box is skipped
    previous();
    EXPECT_EQ(GetFocus(), bars.m_kind);
    // The first step back from the kind list passes the start of the ring and goes on from its
    // end.
    previous(); // no view, and the empty instrument list is disabled: round to the zoom list
    EXPECT_EQ(GetFocus(), bars.m_zoom);
    next();
    EXPECT_EQ(GetFocus(), bars.m_kind);

    // With the event bar hidden its controls are passed over.
    frame->SendMessage(WM_COMMAND, ID_VIEW_EVENTBAR);
    // The command toggles the bar, so this makes sure that it hid the bar and did not show it.
    ASSERT_FALSE(bars.EventBar().IsVisible());
    // The zoom list belongs to another bar and stays usable. Going on from it wraps to the event
    // bar's controls, which are hidden, so the beats edit is the next stop.
    SetFocus(bars.m_zoom);
    next();
    EXPECT_EQ(GetFocus(), bars.m_beats);
    // A focus outside the ring starts from its first slot.
    SetFocus(frame->m_hWnd);
    // The frame window itself is no slot of the ring. The search begins at the kind list and, with
    // the event bar hidden, again ends at the beats edit.
    next();
    EXPECT_EQ(GetFocus(), bars.m_beats);

    // Nothing qualifies: the focus stays where it is.
    frame->m_pDocument = nullptr;
    // This disables every control, which leaves the cycling no place to stop.
    frame->SyncBarsToDocument(nullptr);
    SetFocus(frame->m_hWnd);
    HWND before = GetFocus();
    next();
    EXPECT_EQ(GetFocus(), before);
    CloseFrame(frame);
}

TEST_F(MainFrameTest, CloseWritesTheSettingsAndTheBarStateThatTheNextStartRestores) {
    CRegistryProfile& profile = m_app.Profile();
    const std::string section = LoadResString(IDS_SETTINGS_SECTION);
    {
        // First run: hide one bar, float another, leave the rest alone. The frame is deleted on
        // closing, so the block keeps its pointer from being used later.
        CTestMainFrame* frame = MakeFrame();
        ASSERT_NE(frame, nullptr);
        frame->SendMessage(WM_COMMAND, ID_VIEW_TIMEBAR);
        // The point is in screen coordinates and becomes the top left corner of the floating bar's
        // mini frame, which the second run compares.
        frame->Site()->FloatControlBar(&frame->Bars().ViewBar(), POINT{420, 330});
        CloseFrame(frame);
    }
    EXPECT_TRUE(profile.GetProfileBinary(section, "WindowLayout").has_value());
    EXPECT_TRUE(profile.GetProfileBinary(section, "DeliveryOptions").has_value());
    // The default of 0 makes a missing value fail in the same way as an empty bar state.
    EXPECT_GT(profile.GetProfileInt(section + "\\BarState-Summary", "Bars", 0), 0);

    // Second run over the same application object and so the same profile; whatever differs from a
    // first start was read from there.
    CTestMainFrame* frame = MakeFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->Bars().TimeBar().IsVisible());
    // The bar left alone must still be visible, which shows that the states are restored bar by
    // bar.
    EXPECT_TRUE(frame->Bars().EventBar().IsVisible());
    ASSERT_TRUE(frame->Bars().ViewBar().IsFloating());
    RECT mini{};
    GetWindowRect(frame->Site()->GetMiniFrame(&frame->Bars().ViewBar())->m_hWnd, &mini);
    EXPECT_EQ(mini.left, 420);
    EXPECT_EQ(mini.top, 330);
    // The show/hide commands carry a check mark while their bar is visible.
    struct Probe : CCmdUI {
        using CCmdUI::CCmdUI;
        int check = -1;
        void SetCheck(int value) override { check = value; }
    };
    Probe eventBar(ID_VIEW_EVENTBAR);
    Probe timeBar(ID_VIEW_TIMEBAR);
    // An Update request asks for the command's state without carrying it out, so the bars stay as
    // they are.
    frame->OnCmdMsg(ID_VIEW_EVENTBAR, CmdRequest::Update, &eventBar);
    frame->OnCmdMsg(ID_VIEW_TIMEBAR, CmdRequest::Update, &timeBar);
    EXPECT_EQ(eventBar.check, 1);
    EXPECT_EQ(timeBar.check, 0);
    CloseFrame(frame);
}

TEST_F(MainFrameTest, ACloseRequestWhileAModalDialogIsOpenLeavesBothOpen) {
    CTestMainFrame* frame = MakeFrame();
    ASSERT_NE(frame, nullptr);
    ShowWindow(frame->m_hWnd, SW_SHOW);
    // Noted while the dialog is open and checked later, because the dialog is gone by the time
    // MessageBoxA returns.
    bool frameKept = false, dialogKept = false;
    // Must be set up before MessageBoxA, which does not return until the box is closed.
    test::WhenDialogShows([&](HWND dialog) {
        frame->SendMessage(WM_CLOSE);
        // Handles anything the close request may have posted, so that a delayed close would show
        // too.
        Pump();
        frameKept = IsWindow(frame->m_hWnd) && IsWindowVisible(frame->m_hWnd);
        dialogKept = IsWindow(dialog) && IsWindowVisible(dialog);
        // Ends the message box; without it MessageBoxA would wait for a user.
        test::Press(dialog, IDOK);
    });
    MessageBoxA(frame->m_hWnd, "modal", "Curvio test", MB_OK);
    EXPECT_TRUE(frameKept);
    EXPECT_TRUE(dialogKept);
    // Once the dialog is gone the same request closes the frame.
    CloseFrame(frame);
}

TEST_F(MainFrameTest, AlwaysOnTopTogglesTheTopmostStateAndComesBackAfterARestart) {
    // (Wine 8 leaves an owner that has owned windows, such as a floating bar, not topmost;
    // this frame has none.)
    {
        CTestMainFrame* frame = MakeFrame();
        ASSERT_NE(frame, nullptr);
        frame->SendMessage(WM_COMMAND, ID_VIEW_ALWAYSONTOP);
        // The setting and the window's style are checked apart, since the setting alone is what a
        // restart can bring back.
        EXPECT_TRUE(frame->m_settings.m_layout.m_bAlwaysOnTop);
        EXPECT_TRUE(GetWindowLongA(frame->m_hWnd, GWL_EXSTYLE) & WS_EX_TOPMOST);
        CloseFrame(frame);
    }
    CTestMainFrame* frame = MakeFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->m_settings.m_layout.m_bAlwaysOnTop);
    EXPECT_TRUE(GetWindowLongA(frame->m_hWnd, GWL_EXSTYLE) & WS_EX_TOPMOST);
    // The command works in both directions, and from a state that was restored, not only from one
    // set by the command.
    frame->SendMessage(WM_COMMAND, ID_VIEW_ALWAYSONTOP);
    EXPECT_FALSE(frame->m_settings.m_layout.m_bAlwaysOnTop);
    EXPECT_FALSE(GetWindowLongA(frame->m_hWnd, GWL_EXSTYLE) & WS_EX_TOPMOST);
    CloseFrame(frame);
}

TEST_F(MainFrameTest, AReaderInAnotherProcessTakesTheQueuedNumbersThroughTheHelperLibrary) {
    CTestMainFrame* frame = MakeFrame();
    ASSERT_NE(frame, nullptr);
    HWND list = frame->CalListBox();
    // Covers both ends of the LONG range and -1, which equals LB_ERR and must still come through
    // as a number. The smallest value is written as a subtraction because 2147483648 does not fit
    // a LONG.
    const std::vector<LONG> numbers{0, 1, -1, 16383, -2147483647 - 1, 2147483646, 8192};
    for (LONG number : numbers) {
        // The entries have no text; the number travels as item data.
        auto index = SendMessageA(list, LB_ADDSTRING, 0, 0);
        SendMessageA(list, LB_SETITEMDATA, static_cast<WPARAM>(index), number);
    }

    // TRUE makes both pipe ends inheritable, which the reader needs for its standard output.
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    ASSERT_TRUE(CreatePipe(&readEnd, &writeEnd, &inherit, 0));
    // The reading end stays with this process; the child is to inherit the writing end alone.
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = writeEnd;
    startup.hStdError = writeEnd;
    PROCESS_INFORMATION process{};
    // Both paths are quoted because they may contain spaces. The library's path is the reader's
    // argument.
    std::string command = "\"" + curvio::test::WindowsPath(CAL_READER_EXE) + "\" \"" +
                          curvio::test::WindowsPath(CRVCAL_DLL) + "\"";
    ASSERT_TRUE(CreateProcessA(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                               &startup, &process));
    // The pipe ends when its last writer closes. If this copy stayed open, the ReadFile loop below
    // would wait forever after the reader has ended.
    CloseHandle(writeEnd);
    // The reader sends its list box messages to this thread: keep handling them.
    DWORD waited = 0;
    // A plain wait for the process would deadlock, as its messages to the list box need this
    // thread to answer. A round ends with a message or after 100 ms, so 300 rounds are about 30
    // seconds when nothing arrives.
    while (MsgWaitForMultipleObjects(1, &process.hProcess, FALSE, 100, QS_ALLINPUT) !=
               WAIT_OBJECT_0 &&
           waited < 300) {
        Pump();
        ++waited;
    }
    // Starts as a failure, so a call that does not fill it in cannot look like success. A reader
    // still running reports STILL_ACTIVE, which is not 0 either.
    DWORD exitCode = 1;
    GetExitCodeProcess(process.hProcess, &exitCode);
    std::string output;
    char buffer[256];
    DWORD got = 0;
    // Once the writing end is closed and the data used up, ReadFile fails and the loop ends.
    while (ReadFile(readEnd, buffer, sizeof buffer, &got, nullptr) && got > 0)
        output.append(buffer, got);
    CloseHandle(readEnd);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    EXPECT_EQ(exitCode, 0u);
    std::string expected;
    for (LONG number : numbers)
        expected += std::to_string(number) + "\r\n";
    // Accepts either kind of line ending: if the output has no carriage returns, they are taken
    // out of the expected text too.
    if (output.find('\r') == std::string::npos)
        for (size_t at = 0; (at = expected.find('\r', at)) != std::string::npos;)
            expected.erase(at, 1);
    EXPECT_EQ(output, expected);
    // Reading also removes the entries, so the queue is empty afterwards.
    EXPECT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 0);
    CloseFrame(frame);
}

} // namespace

namespace {

TEST_F(MainFrameTest, DraggedFileListsAreTakenOnlyWhenTheyHoldACurveDocument) {
    CTestMainFrame* frame = MakeFrame();
    ASSERT_NE(frame, nullptr);
    CFileDropTarget* target = frame->DropTarget();
    ASSERT_NE(target, nullptr);
    struct Case {
        std::vector<std::string> files;
        bool taken;
    };
    // One name ending in .cvd, in upper or lower case, is enough for the whole list. The ending
    // must be the file's own: neither "swell.cvd.bak" nor a folder called "songs.cvd" counts.
    const Case cases[] = {
        {{"C:\\songs\\notes.txt"}, false},
        {{"C:\\songs\\notes.txt", "C:\\songs\\swell.cvd"}, true},
        {{"C:\\songs\\SWELL.CVD"}, true},
        {{"C:\\songs\\swell.cvd.bak"}, false},
        {{"C:\\songs.cvd\\readme"}, false},
        {{}, false},
    };
    for (const Case& c : cases) {
        frame->m_dropped.clear();
        auto* data = new CFileListDataObject(c.files);
        // The effect goes in as what the source allows and comes out as the target's choice, so it
        // is set afresh before each call.
        DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
        EXPECT_EQ(target->DragEnter(data, 0, POINTL{10, 10}, &effect), S_OK);
        EXPECT_EQ(effect, c.taken ? DROPEFFECT_COPY : DROPEFFECT_NONE) << c.files.size();
        effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
        // DragOver is given no data object, so the target has to remember its verdict from
        // DragEnter.
        target->DragOver(0, POINTL{12, 12}, &effect);
        EXPECT_EQ(effect, c.taken ? DROPEFFECT_COPY : DROPEFFECT_NONE);
        effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
        // A refused list is no error: Drop still returns S_OK, and the effect and the empty
        // m_dropped show the refusal.
        EXPECT_EQ(target->Drop(data, 0, POINTL{12, 12}, &effect), S_OK);
        // Gives back the reference the test holds from creating the object.
        data->Release();
        // Every listed file goes to the frame, not only the curve documents.
        EXPECT_EQ(frame->m_dropped, c.taken ? c.files : std::vector<std::string>{});
    }
    CloseFrame(frame);
}

TEST(FileList, BlockHoldsTheHeaderThePathsAndTwoEndingZeros) {
    HGLOBAL block = BuildFileList({"C:\\a.cvd", "D:\\b c.txt"});
    ASSERT_NE(block, nullptr);
    const auto* bytes = static_cast<const unsigned char*>(GlobalLock(block));
    const size_t size = GlobalSize(block);
    // 20 bytes of header, 9 and 11 for the two paths with their zeros, and 1 zero to end the list
    // make 41. GlobalSize may report more than was asked for, hence the lower bound.
    ASSERT_GE(size, 20u + 9 + 11 + 1);
    DROPFILES header{};
    std::memcpy(&header, bytes, sizeof header);
    EXPECT_EQ(header.pFiles, 20u);
    // FALSE marks the names as single-byte text, which is how the test reads them.
    EXPECT_EQ(header.fWide, FALSE);
    EXPECT_EQ(header.fNC, FALSE);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes) + 20), "C:\\a.cvd");
    // Offset 40 is the zero that ends the list, and offset 39 the one that ends the second path.
    EXPECT_EQ(bytes[20 + 9 + 11], 0);
    EXPECT_EQ(bytes[20 + 9 + 11 - 1], 0);
    GlobalUnlock(block);
    // An HDROP is the handle of such a block, so the reader can be given it directly and must
    // return what was put in.
    EXPECT_EQ(ReadFileList(static_cast<HDROP>(block)),
              (std::vector<std::string>{"C:\\a.cvd", "D:\\b c.txt"}));
    // ReadFileList leaves the block alone, so the test frees it.
    GlobalFree(block);
}

} // namespace

namespace {

TEST_F(MainFrameTest, HelpWithoutAHelpFileSaysSoAndANoCommandIdAsksForNothing) {
    CTestMainFrame* frame = MakeFrame();
    ASSERT_NE(frame, nullptr);
    // Has to exist before help is asked for, since a real message box would stop the test.
    curvio::test::CAnsweredBoxes boxes;
    // m_bRecordHelp is off, so the request goes on to the frame's own ShowHelp. This number stands
    // for no command and must end there without a message.
    frame->ShowHelp(0x10000, HELP_CONTEXT);
    EXPECT_TRUE(boxes.Texts().empty());
    for (UINT command : {ID_HELP, ID_HELP_INDEX, ID_DEFAULT_HELP}) {
        // Each command must bring up exactly one box, so the texts of the one before are dropped.
        boxes.Clear();
        frame->SendMessage(WM_COMMAND, command);
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{LoadResString(IDS_FW_HELP_FAILED)})
            << command;
    }
    CloseFrame(frame);
}

} // namespace

namespace {

TEST(FileList, AnEmptyListEndsWithTwoZerosAndReadsAsEmpty) {
    HGLOBAL block = BuildFileList({});
    ASSERT_NE(block, nullptr);
    // 20 bytes of header and two zeros. With no path to bring a zero of its own, the second one
    // has to be written especially.
    ASSERT_GE(GlobalSize(block), 22u);
    const auto* bytes = static_cast<const unsigned char*>(GlobalLock(block));
    EXPECT_EQ(bytes[20], 0);
    EXPECT_EQ(bytes[21], 0);
    GlobalUnlock(block);
    EXPECT_TRUE(ReadFileList(static_cast<HDROP>(block)).empty());
    GlobalFree(block);
}

} // namespace
