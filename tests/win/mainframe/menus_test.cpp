// The menus the main frame keeps up to date while they open: the active curve's points in the
// Edit menu, radio checks on its kind, channel and zoom, the shortcut texts of the accelerator
// table in use, and the status bar while a menu is open.
#include "main_frame_fixture.h"

#include "framework/docview/mdi_child_wnd.h"
#include "framework/docview/view.h"
#include "mainframe/menus/edit_menu_layout.h"
#include "support/menu_reading.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace curvio::test;

// FVIRTKEY makes the entry's key a virtual-key code instead of a character.
constexpr std::uint8_t kCtrl = FVIRTKEY | FCONTROL;

// Looks at one level of the menu. GetMenuItemID gives -1 for an entry that opens a submenu, so
// such entries do not match a command id.
int PositionOf(HMENU menu, UINT id) {
    for (int i = 0; i < GetMenuItemCount(menu); ++i)
        if (GetMenuItemID(menu, i) == id)
            return i;
    return -1;
}

// Works with the program's own frame and a real curve document. The helpers send the messages
// Windows sends while a menu is used, so the menus are brought up to date without one being shown.
class MenusTest : public MainFrameTest {
protected:
    // The documents go first, so the frame finds none open when it is asked to close. The frame is
    // deleted with its window, so its pointer must not be used afterwards.
    void CloseWithDocuments(CMainFrame* frame) {
        m_app.GetFirstDocTemplate()->CloseAllDocuments();
        frame->SendMessage(WM_CLOSE);
        Pump();
    }
    // The menu in use with a document open belongs to the document template; its popups are taken
    // by position, Edit being 1.
    HMENU EditMenu() { return GetSubMenu(m_app.GetFirstDocTemplate()->m_hMenuShared, 1); }
    // WM_INITMENUPOPUP comes just before a popup appears. Changes to the document show in a menu
    // after this message, so each check opens the popup again.
    static void Open(CMainFrame* frame, HMENU popup) {
        frame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup), 0);
    }
    // Acts as if the item were highlighted and returns the prompt from the status bar's first
    // pane.
    static std::string Highlight(CMainFrame* frame, UINT id) {
        frame->SendMessage(WM_MENUSELECT, MAKEWPARAM(id, MF_HILITE), 0);
        return frame->Bars().StatusBar().GetPaneText(0);
    }
};

TEST_F(MenusTest, ThePointsSubmenuListsTheActiveCurvesPoints) {
    CCurvioDoc* doc = nullptr;
    CMainFrame* frame = MakeFrameWithDocument(doc);
    ASSERT_NE(frame, nullptr);
    HMENU edit = EditMenu();
    HMENU points = GetSubMenu(edit, kEditPointsPosition);
    ASSERT_NE(points, nullptr);
    auto expectPoints = [&](const char* when) {
        SCOPED_TRACE(when);
        const int count = doc->Data().m_points.m_count;
        // Two openings with different jobs: opening the Edit menu enables or disables the Points
        // entry, and opening the submenu itself fills it.
        Open(frame, edit);
        EXPECT_EQ(Enabled(edit, kEditPointsPosition), count > 0);
        Open(frame, points);
        std::vector<std::string> texts;
        std::vector<UINT> ids;
        // Points are numbered from 0 in both text and id, so point 3 reads "3" and has the id
        // ID_POINT_FIRST + 3.
        for (int i = 0; i < count; ++i) {
            texts.push_back(std::to_string(i));
            ids.push_back(ID_POINT_FIRST + i);
        }
        EXPECT_EQ(MenuTexts(points), texts);
        EXPECT_EQ(MenuIds(points), ids);
    };
    expectPoints("new curve");
    ASSERT_TRUE(frame->SendMessage(WM_COMMAND, ID_CURVE_ADD_LINE) == 0);
    ASSERT_TRUE(frame->SendMessage(WM_COMMAND, ID_CURVE_ADD_BEZIER) == 0);
    ASSERT_GE(doc->Data().m_points.m_count, 5);
    expectPoints("after two segments");
    // A shorter curve shows that entries left from the longer list are removed, not just that new
    // ones are added.
    frame->SendMessage(WM_COMMAND, ID_CURVE_REMOVE_LAST);
    expectPoints("after removing one");

    EXPECT_EQ(Highlight(frame, ID_POINT_FIRST + 3), "Shows the time and value of point 3");
    CloseWithDocuments(frame);
}

TEST_F(MenusTest, TheCurvesKindChannelAndZoomCarryTheRadioCheck) {
    CCurvioDoc* doc = nullptr;
    CMainFrame* frame = MakeFrameWithDocument(doc);
    ASSERT_NE(frame, nullptr);
    HMENU edit = EditMenu();
    HMENU kinds = PopupWith(edit, ID_KIND_FIRST);
    HMENU channels = PopupWith(edit, ID_CHANNEL_FIRST);
    HMENU zoom =
        PopupWith(GetSubMenu(m_app.GetFirstDocTemplate()->m_hMenuShared, 2), ID_ZOOM_FIRST);
    ASSERT_NE(kinds, nullptr);
    ASSERT_NE(channels, nullptr);
    ASSERT_NE(zoom, nullptr);
    // The ten zoom steps are the last entries of the popup, so the number of entries before them
    // is found by counting back from the end.
    const int zoomOffset = GetMenuItemCount(zoom) - 10; // zoom in, zoom out, separator
    struct Case {
        curvio::EventKind kind;
        std::uint8_t channel;
        double zoom;
    };
    const Case cases[] = {
        {curvio::EventKind::Rpn, 4, 0.5},
        {curvio::EventKind::PitchWheel, 15, 1.0},
        {curvio::EventKind::Nrpn, 0, 0.1},
    };
    for (const Case& c : cases) {
        // Changing the curve does not touch the menus; the three openings below bring the checks
        // over.
        doc->SetEventKind(c.kind);
        doc->Data().m_channel = c.channel;
        doc->SetZoom(c.zoom);
        Open(frame, kinds);
        Open(frame, channels);
        Open(frame, zoom);
        // Comparing the whole list of checked positions also proves that the mark of the previous
        // case is gone.
        EXPECT_EQ(Checked(kinds), (std::vector<int>{static_cast<int>(c.kind)}));
        EXPECT_EQ(Checked(channels), (std::vector<int>{c.channel}));
        // Adding 0.5 rounds the product before it is cut to an integer. A zoom of 0.5 gives 5 and
        // so the sixth step, 1.0 gives 10 and the first, 0.1 gives 1 and the last.
        EXPECT_EQ(Checked(zoom), (std::vector<int>{zoomOffset + 10 - int(c.zoom * 10 + 0.5)}));
        MENUITEMINFOA info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE;
        // TRUE makes the number a position instead of a command id; the kinds stand in the menu in
        // the order of their values.
        GetMenuItemInfoA(kinds, static_cast<UINT>(c.kind), TRUE, &info);
        EXPECT_TRUE(info.fType & MFT_RADIOCHECK);
        EXPECT_TRUE(Enabled(kinds, static_cast<int>(c.kind)));
    }
    // All three groups have one prompt for the whole range of ids, so an id from inside or at the
    // end of a range must find it.
    EXPECT_EQ(Highlight(frame, ID_KIND_FIRST + 2), LoadResString(IDS_KIND_ITEM_PROMPT));
    EXPECT_EQ(Highlight(frame, ID_CHANNEL_LAST), LoadResString(IDS_CHANNEL_ITEM_PROMPT));
    EXPECT_EQ(Highlight(frame, ID_ZOOM_FIRST + 4), LoadResString(IDS_ZOOM_ITEM_PROMPT));
    CloseWithDocuments(frame);
}

TEST_F(MenusTest, CommandsShowTheShortcutOfTheTableInUse) {
    CCurvioDoc* doc = nullptr;
    CMainFrame* frame = MakeFrameWithDocument(doc);
    ASSERT_NE(frame, nullptr);
    HMENU edit = EditMenu();
    HMENU file = GetSubMenu(m_app.GetFirstDocTemplate()->m_hMenuShared, 0);
    // The resource module's table.
    Open(frame, edit);
    // The text after the tab is the shortcut, which is the part the frame replaces on opening.
    EXPECT_EQ(MenuText(edit, 0), "&Undo\tCtrl+Z");
    EXPECT_EQ(MenuText(edit, 5), "Remove Last &Segment\tCtrl+BkSp");
    EXPECT_EQ(MenuText(edit, PositionOf(edit, ID_CURVE_SEND)), "Sen&d to Sequencer\tF5");

    // A table of the user's own: the first entry of each command counts; a key whose system
    // name is longer than one character gives no shortcut at all.
    frame->m_settings.m_accelerators = {
        {static_cast<std::uint8_t>(kCtrl | FSHIFT), 0, VK_F5, ID_FILE_NEW},
        {FVIRTKEY, 0, VK_VOLUME_MUTE, ID_FILE_OPEN},
        {kCtrl, 0, 'O', ID_FILE_OPEN},
        {static_cast<std::uint8_t>(FVIRTKEY | FALT), 0, VK_NUMPAD7, ID_EDIT_UNDO},
        // A key of no name of its own goes by the keyboard's one-character name.
        {kCtrl, 0, VK_OEM_COMMA, ID_EDIT_REDO},
    };
    Open(frame, file);
    Open(frame, edit);
    EXPECT_EQ(MenuText(file, 0), "&New\tCtrl+Shift+F5");
    // The mute key comes first for this command and has no short name, so the entry shows nothing;
    // the later Ctrl+O is not used instead.
    EXPECT_EQ(MenuText(file, 1), "&Open...");
    // Save and Send to Sequencer have no entry in the new table, so the shortcuts of the old one
    // must disappear.
    EXPECT_EQ(MenuText(file, 3), "&Save");
    EXPECT_EQ(MenuText(edit, 0), "&Undo\tAlt+Num 7");
    EXPECT_EQ(MenuText(edit, 1), "&Redo\tCtrl+,");
    EXPECT_EQ(MenuText(edit, PositionOf(edit, ID_CURVE_SEND)), "Sen&d to Sequencer");
    // A long text keeps all of it.
    std::string longText(300, 'w');
    // An outdated shortcut after the tab, which has to be replaced while the 300 characters before
    // it stay.
    longText += "\tOld";
    ModifyMenuA(file, 3, MF_BYPOSITION | MF_STRING, ID_FILE_SAVE, longText.c_str());
    frame->m_settings.m_accelerators.push_back({kCtrl, 0, 'S', ID_FILE_SAVE});
    Open(frame, file);
    // Larger than the 307 characters expected, so a cut text could not come from this buffer.
    char saved[512] = {};
    GetMenuStringA(file, 3, saved, sizeof saved, MF_BYPOSITION);
    EXPECT_EQ(std::string(saved), std::string(300, 'w') + "\tCtrl+S");
    // Submenus keep their texts.
    EXPECT_EQ(MenuText(edit, kEditPointsPosition), "&Points");
    CloseWithDocuments(frame);
}

TEST_F(MenusTest, TheDocumentsPanesAreEmptyWhileAMenuIsOpen) {
    // An instrument the program's instrument file holds, so that pane 4 shows it.
    const fs::path folder = fs::temp_directory_path() / m_company;
    // The folder is named after the test's own profile name, which keeps it apart from other
    // tests.
    fs::create_directories(folder);
    std::ofstream(folder / "Instruments.ini", std::ios::binary) << "[Synth]\r\n";
    // The instrument file is looked for beside the program file, so the path must point here
    // before the frame is made.
    m_app.m_strExePath = (folder / "curvio.exe").string();
    // Makes "Synth" the current instrument in the settings that the frame starts with.
    m_app.WriteProfileString(SettingsNames::Load().section, SettingsNames::Load().currentInstrument,
                             "Synth");
    CCurvioDoc* doc = nullptr;
    CMainFrame* frame = MakeFrameWithDocument(doc);
    ASSERT_NE(frame, nullptr);
    frame->SyncBarsToDocument(doc);
    CStatusBarEx& bar = frame->Bars().StatusBar();
    // Filled by hand so that the first of the four panes has something to lose. It is left out of
    // the comparison at the end.
    bar.SetPaneText(1, "1:01:000  0");
    const std::vector<std::string> before{bar.GetPaneText(2), bar.GetPaneText(3),
                                          bar.GetPaneText(4)};
    EXPECT_FALSE(before[0].empty());
    EXPECT_EQ(before[2], "Synth");

    frame->SendMessage(WM_ENTERMENULOOP, FALSE, 0);
    for (int pane = 1; pane <= 4; ++pane)
        EXPECT_EQ(bar.GetPaneText(pane), "") << pane;
    // Moving through the menu writes prompts to the status bar and must not bring the document's
    // panes back.
    frame->SendMessage(WM_MENUSELECT, MAKEWPARAM(ID_FILE_NEW, MF_HILITE), 0);
    EXPECT_EQ(bar.GetPaneText(2), "");

    // Leaving the menu restores the panes from the document, without another sync by the test.
    frame->SendMessage(WM_EXITMENULOOP, FALSE, 0);
    EXPECT_EQ(
        (std::vector<std::string>{bar.GetPaneText(2), bar.GetPaneText(3), bar.GetPaneText(4)}),
        before);
    CloseWithDocuments(frame);
    // With an error code, remove_all reports a failure instead of throwing, so a file still in use
    // does not fail the test.
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

} // namespace
