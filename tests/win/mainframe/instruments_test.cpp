// The instrument definitions in the main frame, read from instrument files in the program's
// folder (a folder of the test's own): the instrument list, the Instrument submenu and pane 4
// show the current instrument; the parameter box and the parameter menu of the document menu
// show the names of the active curve's kind; choosing a name or an instrument applies it.
#include "main_frame_fixture.h"

#include "document/curvio_doc.h"
#include "framework/docview/doc_template.h"
#include "framework/docview/mdi_child_wnd.h"
#include "framework/docview/view.h"
#include "support/dialog_driver.h"
#include "support/menu_reading.h"

#include <commctrl.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace curvio::test;

// The three instruments differ in what they name: General Synth has its own controller and RPN
// lists, Bare Box none, and Drums & Co a controller list. The ampersand in the last name shows
// whether a text is escaped: menus need it doubled, while the list and the pane show it single.
constexpr const char kInstruments[] = "[General Synth]\r\n"
                                      "Control=Synth Controls\r\n"
                                      "RPN=Synth RPNs\r\n"
                                      "[Bare Box]\r\n"
                                      "[Drums & Co]\r\n"
                                      "Control=Drum Controls\r\n";
// The numbers differ from the positions, so a test can tell one from the other: Cutoff has number
// 74 at position 3. The names in [Standard] differ from those of the instruments, which shows when
// the default list is in use.
constexpr const char kControllers[] = "[Standard]\r\n"
                                      "1=Modulation\r\n"
                                      "7=Volume\r\n"
                                      "[Synth Controls]\r\n"
                                      "1=Mod Wheel\r\n"
                                      "7=Main Volume\r\n"
                                      "10=Pan & Balance\r\n"
                                      "74=Cutoff\r\n"
                                      "[Drum Controls]\r\n"
                                      "4=Hi-Hat Pedal\r\n";
// 70000 needs more than 16 bits. As item data it becomes 70000 - 65536 = 4464, while its name
// still appears in the list.
constexpr const char kRpns[] = "[Standard]\r\n"
                               "0=Pitch Bend Sensitivity\r\n"
                               "[Synth RPNs]\r\n"
                               "0=Bend Range\r\n"
                               "70000=Beyond 16 bits\r\n";
// A section without entries: the NRPN kind has a menu title but no names to put under it.
constexpr const char kNrpns[] = "[(None)]\r\n";

// Returns the texts in list order, so an index in the result is also the index that Selection
// reports. A text has to fit the 256 bytes with its terminator. If the count comes back as CB_ERR,
// which is -1, the loop does not run and the result is empty.
std::vector<std::string> Items(HWND combo) {
    std::vector<std::string> items;
    const int count = static_cast<int>(SendMessageA(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        char text[256] = {};
        SendMessageA(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        items.push_back(text);
    }
    return items;
}

// Reads the numbers kept with the items in the same order as Items, so position i of both results
// describes the same entry.
std::vector<LRESULT> ItemData(HWND combo) {
    std::vector<LRESULT> data;
    const int count = static_cast<int>(SendMessageA(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i)
        data.push_back(SendMessageA(combo, CB_GETITEMDATA, static_cast<WPARAM>(i), 0));
    return data;
}

// Sends what Windows sends just before a popup appears, without showing one. The frame brings the
// enabled states and check marks up to date in answer, so this comes before a test reads them with
// Enabled or Checked.
void OpenPopup(CMainFrame* frame, HMENU popup) {
    frame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup), 0);
}

std::string PaneText(CMainFrame* frame, int pane) {
    return frame->Bars().StatusBar().GetPaneText(pane);
}

// GetPaneInfo fills all three values by reference; the id and the style are dropped here.
int PaneWidth(CMainFrame* frame, int pane) {
    UINT id = 0;
    UINT style = 0;
    int width = 0;
    frame->Bars().StatusBar().GetPaneInfo(pane, id, style, width);
    return width;
}

// Measures in the control's own font. A fresh device context starts with the system font, so
// without the selected font the width would not match what the control draws. The old font goes
// back in before the context is released.
int TextWidth(HWND control, const std::string& text) {
    HDC dc = GetDC(control);
    HGDIOBJ old =
        SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageA(control, WM_GETFONT, 0, 0)));
    SIZE size{};
    GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    return size.cx;
}

// Each test writes its files and the stored instrument before it makes a frame, because the frame
// takes both up as it starts.
class InstrumentsTest : public MainFrameTest {
protected:
    // The base class has to run first: it sets the name from which UseOwnProgramFolder builds the
    // folder. Its TearDown removes that folder again.
    void SetUp() override {
        MainFrameTest::SetUp();
        UseOwnProgramFolder();
    }

    // Binary mode keeps the \r\n of the texts as they are; text mode on Windows would write
    // \r\r\n. The stream is a temporary, so the file is complete and closed when the call returns.
    // An existing file is replaced.
    void WriteFile(const char* name, const char* text) {
        std::ofstream(m_folder / name, std::ios::binary) << text;
    }
    void WriteInstrumentFiles() {
        WriteFile("Instruments.ini", kInstruments);
        WriteFile("Controllers.ini", kControllers);
        WriteFile("RPNs.ini", kRpns);
        WriteFile("NRPNs.ini", kNrpns);
    }
    // The instrument the next frame starts with, as the settings store it.
    void StoreCurrentInstrument(const std::string& name) {
        // The section and entry names come from SettingsNames and are not repeated here, so the
        // value lands under the same names the settings use.
        const SettingsNames names = SettingsNames::Load();
        m_app.WriteProfileString(names.section, names.currentInstrument, name);
    }
    // For frames made with a document: the documents are closed before the frame gets WM_CLOSE,
    // and Pump then handles the messages that are left.
    void CloseWithDocuments(CMainFrame* frame) {
        m_app.GetFirstDocTemplate()->CloseAllDocuments();
        frame->SendMessage(WM_CLOSE);
        Pump();
    }
};

// The stored instrument is the third one, so a selection of 2 cannot come from a list that simply
// starts on its first item.
TEST_F(InstrumentsTest, TheCurrentInstrumentIsSelectedInTheListAndShownInPaneFour) {
    WriteInstrumentFiles();
    StoreCurrentInstrument("Drums & Co");
    CTestMainFrame* frame = MakeFrame();
    ASSERT_NE(frame, nullptr);
    HWND list = frame->Bars().m_instrument;
    EXPECT_EQ(Items(list), (std::vector<std::string>{"General Synth", "Bare Box", "Drums & Co"}));
    EXPECT_EQ(Selection(list), 2);
    EXPECT_TRUE(IsWindowEnabled(list));
    // The dropped list has to be wide enough for the longest name, the scroll bar beside it and a
    // small margin. A wider list passes as well.
    EXPECT_GE(SendMessageA(list, CB_GETDROPPEDWIDTH, 0, 0),
              TextWidth(list, "General Synth") + GetSystemMetrics(SM_CXVSCROLL) + 6);
    EXPECT_EQ(PaneText(frame, 4), "Drums & Co");
    EXPECT_EQ(PaneWidth(frame, 4), frame->Bars().StatusBar().TextWidth("Drums & Co"));

    // The list stays usable without a document: the instruments belong to the program.
    frame->SyncBarsToDocument(nullptr);
    EXPECT_TRUE(IsWindowEnabled(list));
    EXPECT_EQ(Selection(list), 2);
    EXPECT_EQ(PaneText(frame, 4), "Drums & Co");
    CloseFrame(frame);
}

// Stand-alone fake documents take the place of real ones, so switching between kinds is tested
// without views or an undo history. The fake named pitch keeps its default kind, which has no
// names.
TEST_F(InstrumentsTest, TheParameterBoxHoldsTheNamesOfTheActiveCurvesKind) {
    WriteInstrumentFiles();
    StoreCurrentInstrument("General Synth");
    CTestMainFrame* frame = MakeFrame();
    ASSERT_NE(frame, nullptr);
    HWND box = frame->Bars().m_parameter;
    CFakeCurveDoc controller;
    controller.m_data.m_eventKind = curvio::EventKind::ControlChange;
    controller.m_data.m_paramLabel = "Main Volume";
    CFakeCurveDoc otherController;
    otherController.m_data.m_eventKind = curvio::EventKind::ControlChange;
    CFakeCurveDoc rpn;
    rpn.m_data.m_eventKind = curvio::EventKind::Rpn;
    CFakeCurveDoc pitch;
    // Sets the frame's document pointer and then the bars, so that both refer to the same fake
    // when a name is applied or a number is asked for. Null stands for no active curve.
    auto activate = [&](CFakeCurveDoc* doc) {
        frame->m_pDocument = doc;
        frame->SyncBarsToDocument(doc);
    };

    activate(&controller);
    EXPECT_EQ(Items(box),
              (std::vector<std::string>{"Mod Wheel", "Main Volume", "Pan & Balance", "Cutoff"}));
    EXPECT_EQ(ItemData(box), (std::vector<LRESULT>{1, 7, 10, 74}));
    EXPECT_EQ(Selection(box), 1);
    EXPECT_GE(SendMessageA(box, CB_GETDROPPEDWIDTH, 0, 0),
              TextWidth(box, "Pan & Balance") + GetSystemMetrics(SM_CXVSCROLL) + 6);
    // The label is turned back into its number: "Main Volume" sits at position 1 and carries 7,
    // and 7 is the result.
    EXPECT_EQ(frame->GetParameterNumber(curvio::EventKind::ControlChange),
              curvio::ParameterNumberResult{7});

    // A number typed with Enter picks the name of that number.
    SendMessageA(box, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    // With the selection cleared, the typed text is all there is to go by. No name reads 74, but
    // the item at position 3 carries that number, so its name becomes the label.
    SetWindowTextA(box, "74");
    // The key goes to the combo box's edit child, the window that has the focus while somebody
    // types in the box.
    SendMessageA(GetWindow(box, GW_CHILD), WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_EQ(controller.m_data.m_paramLabel, "Cutoff");
    EXPECT_EQ(Selection(box), 3);

    // Another curve of the same kind keeps the list as it is; only the selection follows.
    SendMessageA(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("left in place"));
    // The string added above is a marker. Refilling the list would remove it and leave four items,
    // so a count of five proves that the list was not rebuilt. This curve has no label, so nothing
    // is selected.
    activate(&otherController);
    EXPECT_EQ(Items(box).size(), 5u);
    EXPECT_EQ(Selection(box), -1);

    activate(&rpn);
    EXPECT_EQ(Items(box), (std::vector<std::string>{"Bend Range", "Beyond 16 bits"}));
    // The item data keeps the low 16 bits of the number.
    EXPECT_EQ(ItemData(box), (std::vector<LRESULT>{0, 70000 & 0xFFFF}));

    activate(&pitch);
    EXPECT_TRUE(Items(box).empty());
    EXPECT_FALSE(IsWindowEnabled(box));
    activate(&controller);
    // Four and not five: the pitch curve emptied the box, so the names were filled in anew and the
    // marker is gone.
    EXPECT_EQ(Items(box).size(), 4u);
    activate(nullptr);
    EXPECT_TRUE(Items(box).empty());
    CloseFrame(frame);
}

TEST_F(InstrumentsTest, TheKindsParameterMenuSitsInTheEditMenuAndItsNamesSetTheLabel) {
    WriteInstrumentFiles();
    StoreCurrentInstrument("General Synth");
    CCurvioDoc* doc = nullptr;
    CMainFrame* frame = MakeFrameWithDocument(doc);
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(doc, nullptr);
    HMENU documentMenu = m_app.GetFirstDocTemplate()->m_hMenuShared;
    HMENU edit = GetSubMenu(documentMenu, 1);
    ASSERT_NE(edit, nullptr);
    // The same menu is the editor view's context menu, with the names in it.
    EXPECT_EQ(MenuText(documentMenu, 1), LoadResString(IDS_VIEW_CONTEXT_MENU));
    // The count without a names submenu, against which the later counts are compared. It has to be
    // above 12, so that the submenu at position 12 goes in among existing items and is not merely
    // added at the end.
    const int plainCount = GetMenuItemCount(edit);
    ASSERT_GT(plainCount, 12);
    doc->SetEventKind(curvio::EventKind::PitchWheel);
    EXPECT_EQ(frame->ParameterMenu(), nullptr);
    EXPECT_EQ(GetMenuItemCount(edit), plainCount);

    doc->SetEventKind(curvio::EventKind::ControlChange);
    HMENU names = frame->ParameterMenu();
    ASSERT_NE(names, nullptr);
    EXPECT_EQ(GetMenuItemCount(edit), plainCount + 1);
    EXPECT_EQ(GetSubMenu(edit, 12), names);
    EXPECT_EQ(MenuText(edit, 12), "Controller &Names");
    // A single ampersand in a menu text marks the access key, so the name "Pan & Balance" is
    // stored with two. The label set from this item further down has one again.
    EXPECT_EQ(MenuTexts(names),
              (std::vector<std::string>{"Mod Wheel", "Main Volume", "Pan && Balance", "Cutoff"}));
    // The ids run on from 20000 in the order of the names, so ID_PARAMETER_FIRST plus a position
    // picks the name at that position.
    EXPECT_EQ(MenuIds(names), (std::vector<UINT>{20000, 20001, 20002, 20003}));
    OpenPopup(frame, edit);
    EXPECT_TRUE(Enabled(edit, 12));

    // A chosen name becomes the label as one undo step; the box and the menu's check follow.
    const size_t snapshots = doc->History().Size();
    frame->SendMessage(WM_COMMAND, ID_PARAMETER_FIRST + 2);
    EXPECT_EQ(doc->Data().m_paramLabel, "Pan & Balance");
    EXPECT_EQ(doc->History().Size(), snapshots + 1);
    EXPECT_EQ(Selection(frame->Bars().m_parameter), 2);
    OpenPopup(frame, names);
    EXPECT_EQ(Checked(names), (std::vector<int>{2}));
    // Stands for the highlight moving onto an item, which makes the frame show its prompt in pane
    // 0. Nothing is chosen by it.
    frame->SendMessage(WM_MENUSELECT, MAKEWPARAM(ID_PARAMETER_FIRST + 1, MF_HILITE),
                       reinterpret_cast<LPARAM>(names));
    EXPECT_EQ(PaneText(frame, 0), "Controller: makes this the parameter of the curve");
    frame->SendMessage(WM_COMMAND, ID_EDIT_UNDO);
    EXPECT_EQ(doc->Data().m_paramLabel, "");
    EXPECT_EQ(Selection(frame->Bars().m_parameter), -1);
    OpenPopup(frame, names);
    EXPECT_TRUE(Checked(names).empty());
    // An id beyond the kind's names changes nothing.
    frame->SendMessage(WM_COMMAND, ID_PARAMETER_FIRST + 4);
    EXPECT_EQ(doc->Data().m_paramLabel, "");
    // No step was recorded: the undone one can still be redone.
    EXPECT_EQ(doc->History().Size(), snapshots + 1);
    // The size alone would not tell if a new step had taken the place of the undone one, so the
    // redo is checked too.
    EXPECT_TRUE(doc->CanRedo());

    // Another kind puts its own menu in the same place; a kind without names disables it.
    doc->SetEventKind(curvio::EventKind::Rpn);
    // Still one more than the plain count: the RPN menu took the place of the controller menu and
    // was not added beside it.
    EXPECT_EQ(GetMenuItemCount(edit), plainCount + 1);
    EXPECT_EQ(MenuText(edit, 12), "RPN &Names");
    EXPECT_EQ(MenuTexts(GetSubMenu(edit, 12)),
              (std::vector<std::string>{"Bend Range", "Beyond 16 bits"}));
    doc->SetEventKind(curvio::EventKind::Nrpn);
    EXPECT_EQ(MenuText(edit, 12), "NRPN &Names");
    OpenPopup(frame, edit);
    EXPECT_FALSE(Enabled(edit, 12));

    // Without a curve document the menu goes.
    doc->SetEventKind(curvio::EventKind::ControlChange);
    EXPECT_NE(frame->ParameterMenu(), nullptr);
    doc->SetModifiedFlag(false);
    m_app.GetFirstDocTemplate()->CloseAllDocuments();
    // The menu is taken out during the idle update. No message loop of the program runs in the
    // test, so the message is sent by hand.
    frame->SendMessage(WM_IDLEUPDATECMDUI);
    EXPECT_EQ(frame->ParameterMenu(), nullptr);
    EXPECT_EQ(GetMenuItemCount(edit), plainCount);
    CloseWithDocuments(frame);
}

TEST_F(InstrumentsTest, ChoosingAnInstrumentFromTheMenuOrTheListSwitchesTheNames) {
    WriteInstrumentFiles();
    StoreCurrentInstrument("general synth"); // found whatever the case, not selected in the list
    CCurvioDoc* doc = nullptr;
    CMainFrame* frame = MakeFrameWithDocument(doc);
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(doc, nullptr);
    doc->SetEventKind(curvio::EventKind::ControlChange);
    HWND box = frame->Bars().m_parameter;
    HWND list = frame->Bars().m_instrument;
    EXPECT_EQ(Items(box).size(), 4u);
    // The list selects by exact spelling, so "general synth" leaves it without a selection, and
    // pane 4 shows the name as stored. The names are still found, and the menu below still checks
    // position 0.
    EXPECT_EQ(Selection(list), -1);
    EXPECT_EQ(PaneText(frame, 4), "general synth");

    HMENU tools = PopupWith(m_app.GetFirstDocTemplate()->m_hMenuShared, ID_INSTRUMENT_SETUP);
    ASSERT_NE(tools, nullptr);
    OpenPopup(frame, tools);
    HMENU instruments = GetSubMenu(tools, 1);
    ASSERT_NE(instruments, nullptr);
    EXPECT_TRUE(Enabled(tools, 1));
    EXPECT_EQ(MenuTexts(instruments),
              (std::vector<std::string>{"General Synth", "Bare Box", "Drums && Co"}));
    EXPECT_EQ(MenuIds(instruments), (std::vector<UINT>{10000, 10001, 10002}));
    OpenPopup(frame, instruments);
    EXPECT_EQ(Checked(instruments), (std::vector<int>{0}));
    frame->SendMessage(WM_MENUSELECT, MAKEWPARAM(10001, MF_HILITE),
                       reinterpret_cast<LPARAM>(instruments));
    EXPECT_EQ(PaneText(frame, 0), LoadResString(IDS_INSTRUMENT_ITEM_PROMPT));
    // Flags of 0xFFFF with a null menu are what Windows sends when a menu closes; pane 0 goes back
    // to the idle text.
    frame->SendMessage(WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
    EXPECT_EQ(PaneText(frame, 0), LoadResString(IDS_IDLE_MESSAGE));

    // An instrument without lists of its own takes the default lists.
    frame->SendMessage(WM_COMMAND, ID_INSTRUMENT_FIRST + 1);
    EXPECT_EQ(frame->m_settings.m_strInstrument, "Bare Box");
    // Bare Box names no controller list, so the names come from [Standard] in the controllers
    // file.
    EXPECT_EQ(Items(box), (std::vector<std::string>{"Modulation", "Volume"}));
    EXPECT_EQ(Selection(list), 1);
    EXPECT_EQ(PaneText(frame, 4), "Bare Box");
    OpenPopup(frame, tools);
    OpenPopup(frame, instruments);
    EXPECT_EQ(Checked(instruments), (std::vector<int>{1}));
    // The menu of the new names replaces the old one in the Edit menu.
    HMENU names = frame->ParameterMenu();
    ASSERT_NE(names, nullptr);
    // The handle is looked up again through the document menu, which proves that the new submenu
    // is the one in place and not just the one the frame remembers.
    EXPECT_EQ(GetSubMenu(GetSubMenu(m_app.GetFirstDocTemplate()->m_hMenuShared, 1), 12), names);
    EXPECT_EQ(MenuTexts(names), (std::vector<std::string>{"Modulation", "Volume"}));

    // The instrument list does the same with its selection.
    SendMessageA(list, CB_SETCURSEL, 2, 0);
    // CB_SETCURSEL does not notify the parent window, so the notification that a user's choice
    // would cause is sent separately.
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_INSTRUMENT, CBN_SELENDOK),
                       reinterpret_cast<LPARAM>(list));
    EXPECT_EQ(frame->m_settings.m_strInstrument, "Drums & Co");
    EXPECT_EQ(Items(box), (std::vector<std::string>{"Hi-Hat Pedal"}));
    EXPECT_EQ(PaneText(frame, 4), "Drums & Co");
    // An id beyond the instruments changes nothing.
    frame->SendMessage(WM_COMMAND, ID_INSTRUMENT_FIRST + 3);
    EXPECT_EQ(frame->m_settings.m_strInstrument, "Drums & Co");
    doc->SetModifiedFlag(false);
    CloseWithDocuments(frame);

    // The choice is kept for the next start.
    CTestMainFrame* next = MakeFrame();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(Selection(next->Bars().m_instrument), 2);
    EXPECT_EQ(PaneText(next, 4), "Drums & Co");
    CloseFrame(next);
}

TEST_F(InstrumentsTest, MissingFilesOrAnUnknownInstrumentLeaveEverythingEmpty) {
    // The case without files has to stay first: files written in one pass remain in the folder for
    // the passes after it.
    const struct {
        const char* what;
        bool files;
        const char* instrument;
        size_t listed;
    } cases[] = {
        {"no instrument files", false, "General Synth", 0},
        {"an instrument the file does not hold", true, "Gone", 3},
        {"no instrument chosen", true, "", 3},
    };
    for (const auto& c : cases) {
        if (c.files)
            WriteInstrumentFiles();
        StoreCurrentInstrument(c.instrument);
        CTestMainFrame* frame = MakeFrame();
        ASSERT_NE(frame, nullptr) << c.what;
        HWND list = frame->Bars().m_instrument;
        EXPECT_EQ(Items(list).size(), c.listed) << c.what;
        EXPECT_EQ(Selection(list), -1) << c.what;
        EXPECT_EQ(IsWindowEnabled(list) != FALSE, c.listed > 0) << c.what;
        EXPECT_EQ(PaneText(frame, 4), "") << c.what;
        EXPECT_EQ(PaneWidth(frame, 4), 0) << c.what;
        CFakeCurveDoc controller;
        controller.m_data.m_eventKind = curvio::EventKind::ControlChange;
        frame->m_pDocument = &controller;
        frame->SyncBarsToDocument(&controller);
        // Nothing falls back to [Standard] here, although the file holds it in two of the cases.
        // The default lists serve a known instrument without lists of its own, not an unknown or
        // empty name.
        EXPECT_TRUE(Items(frame->Bars().m_parameter).empty()) << c.what;

        HMENU tools = PopupWith(GetMenu(frame->m_hWnd), ID_INSTRUMENT_SETUP);
        ASSERT_NE(tools, nullptr) << c.what;
        OpenPopup(frame, tools);
        EXPECT_EQ(Enabled(tools, 1), c.listed > 0) << c.what;
        // The submenu has to exist even when it is empty. For a missing one GetMenuItemCount gives
        // -1, which as size_t matches none of the expected counts.
        EXPECT_EQ(static_cast<size_t>(GetMenuItemCount(GetSubMenu(tools, 1))), c.listed) << c.what;
        // The fake is a local of this pass, so the frame lets go of it before it closes.
        frame->m_pDocument = nullptr;
        CloseFrame(frame);
    }
}

TEST_F(InstrumentsTest, ANamesFileThatCannotBeReadIsReportedAndOnlyItsNamesAreMissing) {
    WriteInstrumentFiles();
    // The file has to go first, because a directory cannot be created where a file of that name
    // exists. The path then exists but cannot be read as a file, which is a different case from a
    // missing file.
    fs::remove(m_folder / "Controllers.ini");
    fs::create_directories(m_folder / "Controllers.ini"); // a folder where the file should be
    StoreCurrentInstrument("General Synth");
    std::string message;
    int boxes = 0;
    // Set up before the frame is made, since the message box may come up while the frame loads.
    // The text is read before IDOK closes the box, and the counter shows that the problem is
    // reported once.
    test::WhenDialogShows([&](HWND box) {
        ++boxes;
        message = test::ItemText(box, 0xFFFF);
        test::Press(box, IDOK);
    });
    CTestMainFrame* frame = MakeFrame();
    ASSERT_NE(frame, nullptr);
    Pump();
    EXPECT_EQ(boxes, 1);
    EXPECT_NE(message.find((m_folder / "Controllers.ini").string()), std::string::npos) << message;
    EXPECT_EQ(Items(frame->Bars().m_instrument).size(), 3u);
    EXPECT_EQ(PaneText(frame, 4), "General Synth");
    CFakeCurveDoc controller;
    controller.m_data.m_eventKind = curvio::EventKind::ControlChange;
    frame->m_pDocument = &controller;
    frame->SyncBarsToDocument(&controller);
    EXPECT_TRUE(Items(frame->Bars().m_parameter).empty());
    CFakeCurveDoc rpn;
    rpn.m_data.m_eventKind = curvio::EventKind::Rpn;
    frame->m_pDocument = &rpn;
    frame->SyncBarsToDocument(&rpn);
    // The RPN names come from a file of their own, so both are there in spite of the unreadable
    // controllers file.
    EXPECT_EQ(Items(frame->Bars().m_parameter).size(), 2u);
    frame->m_pDocument = nullptr;
    CloseFrame(frame);
}

} // namespace
