// The options sheet opened by the main frame's command, driven from inside its modal loop: each
// page shows the frame's settings, OK and Apply store what the controls hold (numbers brought
// into their ranges), Cancel stores nothing, and help goes to the control's or the page's topic.
#include "core/settings/new_document_entries.h"
#include "framework/dialogs/property_sheet.h"
#include "main_frame_fixture.h"
#include "settings/settings_store.h"
#include "support/dialog_driver.h"
#include "win_test_support.h"
#include "document/canvas.h"

#include <windowsx.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace {

// A property sheet enables its Apply button once a page reports a change, so the state of this
// button tells the tests whether a page counts as edited.
constexpr int kApplyButton = 12321;
// The output page comes after the general, new-document, keyboard, hot key and colour pages.
constexpr int kOutputPage = 5;

// The handle belongs to the page shown at the moment. It has to be fetched again after SelectPage,
// or the calls would still go to the page before.
HWND Page(HWND sheet) {
    return PropSheet_GetCurrentPageHwnd(sheet);
}

bool Checked(HWND page, int id) {
    return IsDlgButtonChecked(page, id) == BST_CHECKED;
}

// A control that does not exist also reads as disabled, since IsWindowEnabled gives 0 for a null
// window.
bool Enabled(HWND page, int id) {
    return IsWindowEnabled(GetDlgItem(page, id)) != 0;
}

// The button handles the click and notifies its page before this returns, so the result can be
// read on the next line. A check box changes to its other state, so what a click means depends on
// the state before it.
void Click(HWND page, int id) {
    SendMessageA(GetDlgItem(page, id), BM_CLICK, 0, 0);
}

// A list choice as the user makes it: the selection, then its notification to the page.
void ChooseItem(HWND page, int id, int index) {
    HWND list = GetDlgItem(page, id);
    // CB_SETCURSEL sends no CBN_SELCHANGE of its own; without the message below the page would not
    // learn of the choice.
    SendMessageA(list, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    SendMessageA(page, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
}

// Gives CB_ERR, which is -1, when nothing is selected.
int ListSelection(HWND page, int id) {
    return static_cast<int>(SendDlgItemMessageA(page, id, CB_GETCURSEL, 0, 0));
}

std::string ListItem(HWND page, int id, int index) {
    char text[64] = {};
    SendDlgItemMessageA(page, id, CB_GETLBTEXT, static_cast<WPARAM>(index),
                        reinterpret_cast<LPARAM>(text));
    return text;
}

void MoveSlider(HWND page, int id, int position) {
    HWND slider = GetDlgItem(page, id);
    // Setting the position by message does not notify the page either. The scroll message names
    // the slider in its lParam, which lets a page with several sliders tell them apart.
    SendMessageA(slider, TBM_SETPOS, TRUE, position);
    SendMessageA(page, WM_HSCROLL, MAKEWPARAM(TB_THUMBPOSITION, position),
                 reinterpret_cast<LPARAM>(slider));
}

void SelectPage(HWND sheet, int index) {
    // The active page is asked first and may refuse to be left, in which case the sheet stays
    // where it is.
    PropSheet_SetCurSel(sheet, nullptr, index);
}

void Screenshot(HWND sheet, const char* name) {
    UpdateWindow(sheet);
    CreateDirectoryA(CURVIO_TEST_OUTPUT, nullptr);
    EXPECT_TRUE(SaveScreenshot(sheet, std::string(CURVIO_TEST_OUTPUT) + "\\" + name + ".bmp"));
}

// Built from the program's own string, so the tests check the number of pixels and not the
// wording.
std::string CanvasText(int pixels) {
    return FormatResString(IDS_OPTIONS_CANVAS_SIZE, pixels);
}

// `target` is the window that receives the message, a page or the sheet itself, and `control` is
// the one asked about. The context number comes from the control and is 0 when it has none of its
// own.
void SendHelp(HWND target, HWND control) {
    HELPINFO info{};
    info.cbSize = sizeof info;
    info.iContextType = HELPINFO_WINDOW;
    info.iCtrlId = GetDlgCtrlID(control);
    info.hItemHandle = control;
    info.dwContextId = GetWindowContextHelpId(control);
    SendMessageA(target, WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
}

// Unlike a fixture that drives a single page, this one hands the step the whole sheet, so a test
// can move between pages, press Apply and look again before it closes the sheet.
class OptionsSheetTest : public MainFrameTest {
protected:
    void SetUp() override {
        MainFrameTest::SetUp();
        // The program folder is in place before the frame is made, so the frame never starts with
        // another one.
        UseOwnProgramFolder();
        m_frame = MakeFrame();
        ASSERT_NE(m_frame, nullptr);
    }
    void TearDown() override {
        // A test that closes the frame itself sets the pointer to null, which keeps it from being
        // closed twice.
        if (m_frame)
            CloseFrame(m_frame);
        MainFrameTest::TearDown();
    }
    // Opens the sheet with the frame's command and runs `step` on it; the step closes it.
    void Open(const std::function<void(HWND)>& step) {
        bool ran = false;
        // Set up before the command is sent, because SendMessage does not return until the modal
        // sheet has closed. `ran` turns a sheet that never appeared into a failure; otherwise the
        // checks inside the step would be skipped unnoticed.
        test::WhenDialogShows([&](HWND sheet) {
            ran = true;
            step(sheet);
        });
        m_frame->SendMessage(WM_COMMAND, ID_VIEW_OPTIONS);
        EXPECT_TRUE(ran);
    }
    curvio::NewDocumentDefaults StoredNewDocumentDefaults() {
        // Reads the profile and not the frame's memory, so it shows what has really been written
        // at that moment.
        return ReadNewDocumentDefaults(m_app.Profile());
    }

    CTestMainFrame* m_frame = nullptr;
};

TEST_F(OptionsSheetTest, TheSheetShowsTheSettingsOnItsPagesAndCancelKeepsThem) {
    CSettings& settings = m_frame->m_settings;
    settings.m_general.m_bIconMenus = false;
    settings.m_general.m_bCalHeaderA = true;
    settings.m_general.m_nCanvasWidthFactor = 3;
    settings.m_general.m_nCanvasHeightFactor = 2;
    settings.m_general.m_bFixedTarget = true;
    settings.m_delivery.m_bOutputSmf = false;
    settings.m_delivery.m_nCalLengthLimit = 1234;
    settings.m_delivery.m_nFixedTarget = -5;
    curvio::NewDocumentDefaults record;
    // The zoom list goes from 100% to 10% in steps of ten, so 0.7 is expected at index 3.
    record.m_zoom = 0.7;
    record.m_eventKind = curvio::EventKind::Rpn;
    record.m_channel = 9;
    record.m_step = 0.125;
    record.m_beatsPerMeasure = 7;
    record.m_beatUnit = 8;
    record.m_tpqn = 960;
    settings.WriteNewDocumentDefaults(record);
    // Copies taken before the sheet opens; after Cancel the settings are compared with them.
    const curvio::GeneralOptions general = settings.m_general;
    const curvio::DeliveryOptions delivery = settings.m_delivery;
    const int halfWidth = GetSystemMetrics(SM_CXSCREEN) / 2;
    const int halfHeight = GetSystemMetrics(SM_CYSCREEN) / 2;

    Open([&](HWND sheet) {
        EXPECT_EQ(WindowText(sheet), "Options");
        EXPECT_EQ(GetWindow(sheet, GW_OWNER), m_frame->m_hWnd);
        EXPECT_TRUE(GetWindowLongA(sheet, GWL_EXSTYLE) & WS_EX_CONTEXTHELP);
        HWND tabs = PropSheet_GetTabControl(sheet);
        std::vector<std::string> titles;
        for (int i = 0; i < TabCtrl_GetItemCount(tabs); ++i) {
            char title[32] = {};
            TCITEMA item{};
            item.mask = TCIF_TEXT;
            item.pszText = title;
            item.cchTextMax = sizeof title;
            SendMessageA(tabs, TCM_GETITEMA, static_cast<WPARAM>(i),
                         reinterpret_cast<LPARAM>(&item));
            titles.push_back(title);
        }
        EXPECT_EQ(titles, (std::vector<std::string>{"General", "New Document", "Keyboard",
                                                    "Hot Key", "Colours", "Output", "User Tools"}));

        HWND page = Page(sheet);
        ASSERT_NE(GetDlgItem(page, IDC_OPT_CANVAS_WIDTH), nullptr);
        // The test itself set just the icon menus and the CAL header; the other values are those a
        // new frame starts with.
        const struct {
            int id;
            bool checked;
        } boxes[] = {{IDC_OPT_NEW_DOC_AT_STARTUP, true}, {IDC_OPT_TIPS_AT_STARTUP, true},
                     {IDC_OPT_ICON_MENUS, false},        {IDC_OPT_CENTER_ON_RESIZE, true},
                     {IDC_OPT_LAUNCH_ENTRY, true},       {IDC_OPT_CAL_HEADER_A, true},
                     {IDC_OPT_PREVIEW_POPUP, true}};
        for (const auto& box : boxes)
            EXPECT_EQ(Checked(page, box.id), box.checked) << box.id;
        EXPECT_EQ(SendDlgItemMessageA(page, IDC_OPT_CANVAS_WIDTH, TBM_GETPOS, 0, 0), 3);
        // The size is half the screen times the factor plus one. On a screen 1920 pixels wide half
        // is 960, and factor 3 gives 3840.
        EXPECT_EQ(test::ItemText(page, IDC_OPT_CANVAS_WIDTH_TEXT), CanvasText(halfWidth * 4));
        EXPECT_EQ(test::ItemText(page, IDC_OPT_CANVAS_HEIGHT_TEXT), CanvasText(halfHeight * 3));
        // Every control has the program's dialog font.
        EXPECT_EQ(reinterpret_cast<HFONT>(
                      SendDlgItemMessageA(page, IDC_OPT_LAUNCH_ENTRY, WM_GETFONT, 0, 0)),
                  m_frame->DialogFont());
        // Filling the controls with the stored settings must not count as an edit.
        EXPECT_FALSE(Enabled(sheet, kApplyButton));
        Screenshot(sheet, "options_general");
        // The edits made from here on, one or two on each page visited, exist to be thrown away by
        // Cancel at the end.
        Click(page, IDC_OPT_ICON_MENUS);
        MoveSlider(page, IDC_OPT_CANVAS_HEIGHT, 9);

        SelectPage(sheet, 1);
        page = Page(sheet);
        EXPECT_EQ(ListSelection(page, IDC_NEWDOC_ZOOM), 3);
        EXPECT_EQ(ListItem(page, IDC_NEWDOC_ZOOM, 0), "100%");
        EXPECT_EQ(ListItem(page, IDC_NEWDOC_ZOOM, 9), "10%");
        EXPECT_EQ(ListSelection(page, IDC_NEWDOC_KIND), 3);
        EXPECT_EQ(ListItem(page, IDC_NEWDOC_KIND, 3), LoadResString(IDS_KIND_RPN));
        EXPECT_EQ(ListSelection(page, IDC_NEWDOC_CHANNEL), 9);
        // The list counts from 0 and its texts from 1, so stored channel 9 is shown as "10".
        EXPECT_EQ(ListItem(page, IDC_NEWDOC_CHANNEL, 9), "10");
        EXPECT_EQ(test::ItemText(page, IDC_NEWDOC_STEP), "0.125");
        EXPECT_EQ(test::ItemText(page, IDC_NEWDOC_BEATS), "7");
        // Reads the text of the selected item, since the list index is not the beat unit itself.
        EXPECT_EQ(ListItem(page, IDC_NEWDOC_BEAT_UNIT, ListSelection(page, IDC_NEWDOC_BEAT_UNIT)),
                  "8");
        EXPECT_EQ(ListSelection(page, IDC_NEWDOC_TPQN), 14);
        EXPECT_NE(GetDlgItem(page, IDC_NEWDOC_STEP_SPIN), nullptr);
        EXPECT_NE(GetDlgItem(page, IDC_NEWDOC_BEATS_SPIN), nullptr);
        Screenshot(sheet, "options_new_document");
        SetDlgItemTextA(page, IDC_NEWDOC_BEATS, "12");

        SelectPage(sheet, kOutputPage);
        page = Page(sheet);
        EXPECT_FALSE(Checked(page, IDC_OUT_SMF));
        EXPECT_TRUE(Checked(page, IDC_OUT_CAL));
        EXPECT_TRUE(Checked(page, IDC_OUT_SMF_TEMP_FILE));
        EXPECT_TRUE(Checked(page, IDC_OUT_LENGTH_CHECK));
        // This switch is kept with the general options although the output page shows it; its
        // number is kept with the delivery options.
        EXPECT_TRUE(Checked(page, IDC_OUT_FIXED_TARGET_CHECK));
        EXPECT_EQ(test::ItemText(page, IDC_OUT_LENGTH_LIMIT), "1234");
        EXPECT_EQ(test::ItemText(page, IDC_OUT_FIXED_TARGET), "-5");
        Screenshot(sheet, "options_output");
        Click(page, IDC_OUT_SMF);
        EXPECT_TRUE(Enabled(sheet, kApplyButton));

        PropSheet_PressButton(sheet, PSBTN_CANCEL);
    });
    EXPECT_EQ(settings.m_general, general);
    EXPECT_EQ(settings.m_delivery, delivery);
    // Compares with the profile, which still has to hold the record written before the sheet
    // opened.
    EXPECT_EQ(StoredNewDocumentDefaults(), record);
}

TEST_F(OptionsSheetTest, ClosingTheSheetEvenWithCancelReloadsTheInstrumentDefinitions) {
    HWND list = m_frame->Bars().m_instrument;
    EXPECT_EQ(SendMessageA(list, CB_GETCOUNT, 0, 0), 0);
    Open([&](HWND sheet) {
        // The file is written while the sheet is open, so the frame cannot have read it earlier.
        // The temporary stream closes at the end of the statement, which completes the file before
        // the button is pressed. A section name without entries is enough for one instrument.
        std::ofstream(m_folder / "Instruments.ini", std::ios::binary) << "[Bare Box]\r\n";
        PropSheet_PressButton(sheet, PSBTN_CANCEL);
    });
    // Ends the test when the list has no item, as the read of item 0 below would have nothing to
    // copy.
    ASSERT_EQ(SendMessageA(list, CB_GETCOUNT, 0, 0), 1);
    char name[32] = {};
    SendMessageA(list, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(name));
    EXPECT_STREQ(name, "Bare Box");
}

TEST_F(OptionsSheetTest, OkOnTheGeneralPageStoresItsSwitchesAndRemakesTheCanvas) {
    CSettings& settings = m_frame->m_settings;
    const int halfWidth = GetSystemMetrics(SM_CXSCREEN) / 2;
    const int halfHeight = GetSystemMetrics(SM_CYSCREEN) / 2;
    std::string widthText;
    Open([&](HWND sheet) {
        HWND page = Page(sheet);
        // Each click reverses a switch: the CAL header goes from off to on, the others from on to
        // off. The launch entry is left out on purpose of the list and must keep its value.
        for (int id : {IDC_OPT_NEW_DOC_AT_STARTUP, IDC_OPT_TIPS_AT_STARTUP, IDC_OPT_ICON_MENUS,
                       IDC_OPT_CENTER_ON_RESIZE, IDC_OPT_CAL_HEADER_A, IDC_OPT_PREVIEW_POPUP})
            Click(page, id);
        EXPECT_TRUE(Enabled(sheet, kApplyButton));
        MoveSlider(page, IDC_OPT_CANVAS_WIDTH, 3);
        MoveSlider(page, IDC_OPT_CANVAS_HEIGHT, 2);
        widthText = test::ItemText(page, IDC_OPT_CANVAS_WIDTH_TEXT);
        // Nothing is stored before OK.
        EXPECT_TRUE(settings.m_general.m_bNewDocAtStartup);
        PropSheet_PressButton(sheet, PSBTN_OK);
    });
    EXPECT_EQ(widthText, CanvasText(halfWidth * 4));
    // A copy, because `settings` refers into the frame and is no longer valid once CloseFrame has
    // run below.
    const curvio::GeneralOptions general = settings.m_general;
    EXPECT_FALSE(general.m_bNewDocAtStartup);
    EXPECT_FALSE(general.m_bTipsAtStartup);
    EXPECT_FALSE(general.m_bIconMenus);
    EXPECT_FALSE(general.m_bCenterOnResize);
    EXPECT_TRUE(general.m_bLaunchEntry);
    EXPECT_TRUE(general.m_bCalHeaderA);
    EXPECT_FALSE(general.m_bPreviewPopup);
    EXPECT_EQ(general.m_nCanvasWidthFactor, 3);
    EXPECT_EQ(general.m_nCanvasHeightFactor, 2);
    // The canvas already has its new size here, before the main window closes, so OK itself must
    // have remade it.
    EXPECT_EQ(CurrentCanvas().width, halfWidth * 4);
    EXPECT_EQ(CurrentCanvas().height, halfHeight * 3);

    // The close of the main window writes them.
    CloseFrame(m_frame);
    // Tells TearDown that there is no frame left to close.
    m_frame = nullptr;
    const SettingsNames names = SettingsNames::Load();
    const auto stored = m_app.GetProfileBinary(names.section, names.generalOptions);
    ASSERT_TRUE(stored.has_value());
    // Decodes the stored bytes again, so the comparison covers writing and reading together.
    EXPECT_EQ(curvio::GeneralOptions::FromStored(*stored), general);
}

TEST_F(OptionsSheetTest, ApplyOnTheNewDocumentPageWritesTheRecordAtOnceWithItsNumbersInRange) {
    curvio::NewDocumentDefaults record;
    // The test never touches the ticks list, so 480 has to come through Apply unchanged.
    record.m_tpqn = 480;
    m_frame->m_settings.WriteNewDocumentDefaults(record);
    std::string stepShown, beatsShown;
    // Starts as true, so the expected false can only come from reading the button after Apply.
    bool applyAfterApply = true;
    curvio::NewDocumentDefaults storedWhileOpen;
    curvio::NewDocumentEntries restored;
    Open([&](HWND sheet) {
        SelectPage(sheet, 1);
        HWND page = Page(sheet);
        ChooseItem(page, IDC_NEWDOC_ZOOM, 0);
        ChooseItem(page, IDC_NEWDOC_KIND, 2);
        ChooseItem(page, IDC_NEWDOC_CHANNEL, 15);
        ChooseItem(page, IDC_NEWDOC_BEAT_UNIT, 5);
        // Both numbers lie above their ranges: a step of 2 is brought down to 1 and 150 beats to
        // 99.
        SetDlgItemTextA(page, IDC_NEWDOC_STEP, "2");
        SetDlgItemTextA(page, IDC_NEWDOC_BEATS, "150");
        EXPECT_TRUE(Enabled(sheet, kApplyButton));
        PropSheet_PressButton(sheet, PSBTN_APPLYNOW);
        // PropSheet_PressButton posts its message, so Apply has not happened yet when it returns.
        // Pump lets the sheet handle it before the fields are read.
        Pump();
        // The sheet stays open on the page, which shows what was stored.
        EXPECT_EQ(Page(sheet), page);
        stepShown = test::ItemText(page, IDC_NEWDOC_STEP);
        beatsShown = test::ItemText(page, IDC_NEWDOC_BEATS);
        applyAfterApply = Enabled(sheet, kApplyButton);
        storedWhileOpen = StoredNewDocumentDefaults();

        // Restoring changes the controls alone. The record read after the sheet has closed is
        // still the one that Apply wrote.
        Click(page, IDC_OPT_RESTORE_DEFAULTS);
        restored.zoomIndex = ListSelection(page, IDC_NEWDOC_ZOOM);
        restored.kindIndex = ListSelection(page, IDC_NEWDOC_KIND);
        restored.channelIndex = ListSelection(page, IDC_NEWDOC_CHANNEL);
        // These two fields carry list positions here, not a beat unit or a number of ticks;
        // `defaults` below is filled in the same way.
        restored.beatUnit = static_cast<std::uint8_t>(ListSelection(page, IDC_NEWDOC_BEAT_UNIT));
        restored.tpqn = static_cast<std::uint16_t>(ListSelection(page, IDC_NEWDOC_TPQN));
        restored.stepText = test::ItemText(page, IDC_NEWDOC_STEP);
        restored.beatsText = test::ItemText(page, IDC_NEWDOC_BEATS);
        // Cancel after Apply keeps what Apply stored.
        PropSheet_PressButton(sheet, PSBTN_CANCEL);
    });
    EXPECT_EQ(stepShown, "1.000");
    EXPECT_EQ(beatsShown, "99");
    EXPECT_FALSE(applyAfterApply);
    // Starts from the record written first, so a field that is not listed must have kept its
    // value.
    curvio::NewDocumentDefaults expected = record;
    expected.m_zoom = 1.0;
    expected.m_eventKind = curvio::EventKind::ControlChange;
    expected.m_channel = 15;
    // Item 5 of the unit list stands for 32.
    expected.m_beatUnit = 32;
    expected.m_step = 1.0;
    expected.m_beatsPerMeasure = 99;
    EXPECT_EQ(storedWhileOpen, expected); // the ticks list was not touched
    EXPECT_EQ(StoredNewDocumentDefaults(), expected);
    // Restore shows 40%, the first kind and channel, 0.050, 4 beats, unit item 2, ticks item 3.
    const curvio::NewDocumentEntries defaults{6, 0, 0, 2, 3, "0.050", "4"};
    EXPECT_EQ(restored, defaults);
}

TEST_F(OptionsSheetTest, TheOutputPageEnablesWhatTheChosenOutputUsesAndOkStoresClampedNumbers) {
    CSettings& settings = m_frame->m_settings;
    settings.m_delivery.m_bOutputSmf = false;
    struct State {
        bool tempFile, lengthCheck, lengthLimit, lengthSpin, target, targetSpin;
        // The defaulted comparison lets the recorded states be checked as one vector, in the order
        // in which the clicks produced them.
        bool operator==(const State&) const = default;
    };
    auto stateOf = [](HWND page) {
        // The values are taken by position, so their order must follow the members of State.
        return State{
            Enabled(page, IDC_OUT_SMF_TEMP_FILE), Enabled(page, IDC_OUT_LENGTH_CHECK),
            Enabled(page, IDC_OUT_LENGTH_LIMIT),  Enabled(page, IDC_OUT_LENGTH_SPIN),
            Enabled(page, IDC_OUT_FIXED_TARGET),  Enabled(page, IDC_OUT_FIXED_TARGET_SPIN)};
    };
    std::vector<State> states;
    std::string limitShown, targetShown;
    Open([&](HWND sheet) {
        SelectPage(sheet, kOutputPage);
        HWND page = Page(sheet);
        states.push_back(stateOf(page)); // CAL output with its length limit
        // The check box was on, so this click turns the limit off, and the number field with its
        // spin control is disabled along with it.
        Click(page, IDC_OUT_LENGTH_CHECK);
        states.push_back(stateOf(page)); // CAL output without a limit
        Click(page, IDC_OUT_SMF);
        states.push_back(stateOf(page)); // file output
        EXPECT_FALSE(Checked(page, IDC_OUT_CAL));
        Click(page, IDC_OUT_FIXED_TARGET_CHECK);
        states.push_back(stateOf(page)); // file output to a fixed track
        // The order of these clicks matters: the temporary file switch is changed while file
        // output has it enabled, and the length check is turned on again after CAL output has
        // enabled it.
        Click(page, IDC_OUT_SMF_TEMP_FILE);
        Click(page, IDC_OUT_CAL);
        Click(page, IDC_OUT_LENGTH_CHECK);
        // Beyond the range on both sides: 40000 becomes 32767 and -40000 becomes -32767, so the
        // range is the same size either way and does not reach -32768.
        SetDlgItemTextA(page, IDC_OUT_LENGTH_LIMIT, "40000");
        SetDlgItemTextA(page, IDC_OUT_FIXED_TARGET, "-40000");
        PropSheet_PressButton(sheet, PSBTN_APPLYNOW);
        Pump();
        // After Apply the fields themselves show the corrected numbers, not the text typed in.
        limitShown = test::ItemText(page, IDC_OUT_LENGTH_LIMIT);
        targetShown = test::ItemText(page, IDC_OUT_FIXED_TARGET);
        PropSheet_PressButton(sheet, PSBTN_OK);
    });
    const std::vector<State> expected = {
        {false, true, true, true, false, false},
        {false, true, false, false, false, false},
        {true, false, false, false, false, false},
        {true, false, false, false, true, true},
    };
    EXPECT_EQ(states, expected);
    EXPECT_EQ(limitShown, "32767");
    EXPECT_EQ(targetShown, "-32767");
    const curvio::DeliveryOptions& delivery = settings.m_delivery;
    EXPECT_FALSE(delivery.m_bOutputSmf);
    EXPECT_FALSE(delivery.m_bSmfTempFile);
    EXPECT_TRUE(delivery.m_bCalLengthCheck);
    EXPECT_EQ(delivery.m_nCalLengthLimit, 32767);
    EXPECT_EQ(delivery.m_nFixedTarget, -32767);
    EXPECT_TRUE(settings.m_general.m_bFixedTarget);
}

TEST_F(OptionsSheetTest, TheOutputPageReadsTextAndNegativeLimitsAsZeroAndRestoresItsDefaults) {
    CSettings& settings = m_frame->m_settings;
    // Set against the defaults expected at the end, so that restoring has something to change.
    settings.m_delivery.m_bOutputSmf = false;
    settings.m_delivery.m_bSmfTempFile = false;
    settings.m_general.m_bFixedTarget = true;
    settings.m_delivery.m_nFixedTarget = 7;
    struct Restored {
        bool smf, cal, tempFile, lengthCheck, fixed;
        std::string limit, target;
        bool operator==(const Restored&) const = default;
    } restored{};
    Open([&](HWND sheet) {
        SelectPage(sheet, kOutputPage);
        HWND page = Page(sheet);
        // The length limit has 0 as its lowest value, while the target may be negative. Text that
        // is no number gives 0 for the target, replacing the 7 set above.
        SetDlgItemTextA(page, IDC_OUT_LENGTH_LIMIT, "-12");
        SetDlgItemTextA(page, IDC_OUT_FIXED_TARGET, "track");
        PropSheet_PressButton(sheet, PSBTN_APPLYNOW);
        Pump();
        // The restored values are read from the controls and then dropped by Cancel, so the
        // settings below still show the two zeros from Apply.
        Click(page, IDC_OPT_RESTORE_DEFAULTS);
        restored = {Checked(page, IDC_OUT_SMF),
                    Checked(page, IDC_OUT_CAL),
                    Checked(page, IDC_OUT_SMF_TEMP_FILE),
                    Checked(page, IDC_OUT_LENGTH_CHECK),
                    Checked(page, IDC_OUT_FIXED_TARGET_CHECK),
                    test::ItemText(page, IDC_OUT_LENGTH_LIMIT),
                    test::ItemText(page, IDC_OUT_FIXED_TARGET)};
        PropSheet_PressButton(sheet, PSBTN_CANCEL);
    });
    EXPECT_EQ(settings.m_delivery.m_nCalLengthLimit, 0);
    EXPECT_EQ(settings.m_delivery.m_nFixedTarget, 0);
    EXPECT_EQ(restored, (Restored{true, false, true, true, false, "8192", "0"}));
}

// A tolerance that is no whole number of 0 or more is refused with a message, the page stays and
// none of its entries is stored; a whole number is stored, and the defaults turn thinning off.
TEST_F(OptionsSheetTest, TheOutputPageStoresTheThinningToleranceAndRefusesOtherText) {
    CSettings& settings = m_frame->m_settings;
    settings.m_nThinTolerance = 25;
    // The page also gets a new length limit of 100. As long as the tolerance is refused this must
    // stay 500, which shows that the page is checked as a whole before anything is stored.
    settings.m_delivery.m_nCalLengthLimit = 500;
    std::string shown, restored;
    std::vector<std::string> refusals;
    Open([&](HWND sheet) {
        SelectPage(sheet, kOutputPage);
        HWND page = Page(sheet);
        shown = test::ItemText(page, IDC_OUT_THIN_TOLERANCE);
        SetDlgItemTextA(page, IDC_OUT_LENGTH_LIMIT, "100");
        // A negative number, a fraction, a word, an empty field and 2 to the power of 32, which is
        // one more than an unsigned 32-bit number can hold.
        for (const char* text : {"-5", "1.5", "many", "", "4294967296"}) {
            SetDlgItemTextA(page, IDC_OUT_THIN_TOLERANCE, text);
            bool boxShown = false;
            // Set up anew in each round, before Apply is pressed, because the message box runs its
            // own modal loop and has to be answered from inside it. The comparison with the sheet
            // makes sure that a second window was seen.
            test::WhenDialogShows([&](HWND box) {
                boxShown = box != sheet;
                refusals.push_back(test::ItemText(box, 0xFFFF));
                test::Press(box, IDOK);
            });
            PropSheet_PressButton(sheet, PSBTN_APPLYNOW);
            // Runs the posted Apply, and with it the message box, until the box has been answered.
            Pump();
            EXPECT_TRUE(boxShown) << '"' << text << '"';
            EXPECT_EQ(Page(sheet), page);
            EXPECT_EQ(settings.m_nThinTolerance, 25u) << '"' << text << '"';
            EXPECT_EQ(settings.m_delivery.m_nCalLengthLimit, 500) << '"' << text << '"';
        }
        // A blank before the number is accepted. The 100 typed before the loop is still in its
        // field and is stored together with the 12.
        SetDlgItemTextA(page, IDC_OUT_THIN_TOLERANCE, " 12");
        PropSheet_PressButton(sheet, PSBTN_APPLYNOW);
        Pump();
        EXPECT_EQ(settings.m_nThinTolerance, 12u);
        EXPECT_EQ(settings.m_delivery.m_nCalLengthLimit, 100);
        Click(page, IDC_OPT_RESTORE_DEFAULTS);
        restored = test::ItemText(page, IDC_OUT_THIN_TOLERANCE);
        PropSheet_PressButton(sheet, PSBTN_CANCEL);
    });
    EXPECT_EQ(shown, "25");
    EXPECT_EQ(restored, "0");
    EXPECT_EQ(settings.m_nThinTolerance, 12u) << "cancel after apply keeps what was applied";
    // Each of the five texts must have given the same message, once.
    EXPECT_EQ(refusals, std::vector<std::string>(5, LoadResString(IDS_THIN_TOLERANCE_INVALID)));
}

TEST_F(OptionsSheetTest, HelpOpensTheControlsTopicOrThePagesOwnTopic) {
    // Help requests are collected in m_help, where the test can compare them.
    m_frame->m_bRecordHelp = true;
    Open([&](HWND sheet) {
        HWND page = Page(sheet);
        SendHelp(page, GetDlgItem(page, IDC_OPT_CANVAS_WIDTH));
        SendHelp(page, GetDlgItem(page, IDC_OPT_PREVIEW_POPUP));
        // The sheet's tabs give the active page's topic, its buttons nothing.
        SendHelp(sheet, PropSheet_GetTabControl(sheet));
        SendHelp(sheet, GetDlgItem(sheet, IDOK));
        SelectPage(sheet, 1);
        page = Page(sheet);
        // The spin control is expected to give 131256, the same topic as the sheet's Help button
        // gives for this page, so the page's topic steps in for it.
        SendHelp(page, GetDlgItem(page, IDC_NEWDOC_BEATS_SPIN));
        PropSheet_PressButton(sheet, PSBTN_HELP);
        // The press is posted, so it has to be handled before the next page is selected; otherwise
        // Help would be asked for on the output page.
        Pump();
        SelectPage(sheet, kOutputPage);
        page = Page(sheet);
        SendHelp(page, GetDlgItem(page, IDC_OUT_FIXED_TARGET));
        PropSheet_PressButton(sheet, PSBTN_CANCEL);
    });
    // Seven requests lead to six calls, in the order they were made: the one for the OK button
    // leaves no entry.
    const std::vector<HelpCall> expected = {
        {0x51006, HELP_CONTEXT}, {0x5100D, HELP_CONTEXT}, {0x20000 + 180, HELP_CONTEXT},
        {131256, HELP_CONTEXT},  {131256, HELP_CONTEXT},  {331790, HELP_CONTEXT},
    };
    EXPECT_EQ(m_frame->m_help, expected);
}

// A page that refuses to be left while its check box is checked.
class CRefusingPage : public ttPropertyPageEx {
public:
    // Borrows the output page's dialog because it has a check box that the test can click; nothing
    // of the real output page's behaviour is involved.
    CRefusingPage() : ttPropertyPageEx(IDD_OPTIONS_OUTPUT) {}
    int m_applied = 0;

protected:
    // Returning false keeps the sheet on this page. The check box is read on each request, so the
    // test can switch the refusal on and off.
    bool OnKillActive() override { return !Checked(m_hWnd, IDC_OUT_FIXED_TARGET_CHECK); }
    bool OnApply() override {
        ++m_applied;
        return true;
    }
};

TEST_F(OptionsSheetTest, APageThatRefusesItsEntriesStaysActiveAndIsNotApplied) {
    // The pages are declared before the sheet and so outlive it, as locals are destroyed in
    // reverse order.
    CRefusingPage first;
    CRefusingPage second;
    ttPropertySheetEx sheet(IDS_OPTIONS_CAPTION, m_frame->m_hWnd);
    sheet.AddPage(first);
    sheet.AddPage(second);
    bool stayed = false;
    bool stillOpen = false;
    test::WhenDialogShows([&](HWND window) {
        HWND page = Page(window);
        Click(page, IDC_OUT_FIXED_TARGET_CHECK);
        // The box has just been checked, so the first page refuses and the second one is not
        // shown.
        SelectPage(window, 1);
        PropSheet_PressButton(window, PSBTN_OK);
        stayed = Page(window) == page;
        stillOpen = IsWindowVisible(window) != 0;
        EXPECT_EQ(first.m_applied, 0);
        // Clears the box, so the page can be left and the OK that follows can close the sheet.
        Click(page, IDC_OUT_FIXED_TARGET_CHECK);
        PropSheet_PressButton(window, PSBTN_OK);
    });
    // DoModal returns after the sheet has closed, so the flags and counters below are final. A
    // positive result means that it was closed with OK.
    EXPECT_GT(sheet.DoModal(), 0);
    EXPECT_TRUE(stayed);
    EXPECT_TRUE(stillOpen);
    // Only the page that was shown is applied.
    EXPECT_EQ(first.m_applied, 1);
    // The second page was added but never became active, so its OnApply has not run.
    EXPECT_EQ(second.m_applied, 0);
}

} // namespace
