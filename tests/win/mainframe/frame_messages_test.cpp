// The main frame's own window messages: the command texts and shortcuts written into whole menu
// bars (at load, when a document window's menu bar is put up, after the options sheet), popups
// the menu builders made drawn like the other menus, the palettes handed to the active
// document's view, and the selection frame dropped when the window moves or changes its size.
#include "main_frame_fixture.h"

#include "document/curve_pane.h"
#include "mainframe/menus/edit_menu_layout.h"
#include "resources/window_messages.h"
#include "support/menu_reading.h"

#include <commctrl.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace curvio::test;

constexpr std::uint8_t kCtrl = FVIRTKEY | FCONTROL;

// An editor view that notes the palette requests and the selection frame the frame clears.
class CRecordingCurveView : public CView, public CCurvePane {
public:
    POINT GetScrollPosition() const override { return {0, 0}; }
    void CenterVertically(bool) override {}
    void RefreshHorizontalScroll() override {}
    bool HasSelectionFrame() const override { return m_selection; }
    void ClearSelection() override { m_selection = false; }
    void ActivateToolTips() override {}
    void ScrollByWheel(WPARAM, LPARAM) override {}
    void SetTimeRuler(CWnd*) override {}
    void SetValueRuler(CWnd*) override {}

    bool m_selection = false;
    // The window each palette request named as its cause.
    std::vector<HWND> m_realized;

protected:
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override {
        if (msg == WM_CANVAS_REALIZE) {
            m_realized.push_back(reinterpret_cast<HWND>(wParam));
            return 0;
        }
        return CView::WindowProc(msg, wParam, lParam);
    }
};

struct ItemState {
    std::string text;
    bool ownerDrawn;
    bool operator==(const ItemState&) const = default;
    friend void PrintTo(const ItemState& item, std::ostream* out) {
        *out << "{\"" << item.text << "\", " << (item.ownerDrawn ? "owner-drawn" : "plain") << "}";
    }
};

ItemState StateOf(HMENU menu, UINT command) {
    MENUITEMINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE;
    GetMenuItemInfoA(menu, command, FALSE, &info);
    char text[256] = {};
    GetMenuStringA(menu, command, text, sizeof text, MF_BYCOMMAND);
    return {text, (info.fType & MFT_OWNERDRAW) != 0};
}

class FrameMessagesTest : public MainFrameTest {
protected:
    void TearDown() override {
        if (m_frame) {
            m_app.GetFirstDocTemplate()->CloseAllDocuments();
            m_frame->SendMessage(WM_CLOSE);
            Pump();
        }
        MainFrameTest::TearDown();
    }
    // The frame over the curve document template with the recording view, and a new document;
    // the menus show icons as `icons` says.
    CRecordingCurveView* OpenDocument(bool icons = false) {
        m_frame = MakeCurveFrame<CMDIChildWnd, CRecordingCurveView>();
        if (!m_frame)
            return nullptr;
        m_frame->m_settings.m_general.m_bIconMenus = icons;
        m_frame->SendMessage(WM_COMMAND, ID_FILE_NEW);
        CDocument* document = m_frame->GetActiveDocument();
        return document ? dynamic_cast<CRecordingCurveView*>(document->GetViews().front())
                        : nullptr;
    }
    HMENU DocumentMenu(int index) {
        return GetSubMenu(m_app.GetFirstDocTemplate()->m_hMenuShared, index);
    }
    void RefreshTexts(HMENU menu, bool rebuild) {
        m_frame->SendMessage(WM_MENU_REFRESH_TEXTS, reinterpret_cast<WPARAM>(menu),
                             rebuild ? TRUE : FALSE);
    }

    CMainFrame* m_frame = nullptr;
};

TEST_F(FrameMessagesTest, MenuBarsShowTheShortcutsInUseBeforeTheirMenusOpen) {
    ASSERT_NE(OpenDocument(), nullptr);
    HMENU bar = m_app.GetFirstDocTemplate()->m_hMenuShared;
    ASSERT_EQ(GetMenu(m_frame->m_hWnd), bar);
    HMENU file = DocumentMenu(0);
    HMENU edit = DocumentMenu(1);
    HMENU view = DocumentMenu(2);
    HMENU zoom = PopupWith(view, ID_ZOOM_IN);
    ASSERT_NE(zoom, nullptr);
    // Putting up the document window's menu bar wrote the resource module's shortcuts into it;
    // no menu has been opened.
    EXPECT_EQ(StateOf(file, ID_FILE_SAVE), (ItemState{"&Save\tCtrl+S", false}));
    EXPECT_EQ(StateOf(edit, ID_EDIT_UNDO), (ItemState{"&Undo\tCtrl+Z", false}));
    EXPECT_EQ(StateOf(edit, ID_CURVE_SEND), (ItemState{"Sen&d to Sequencer\tF5", false}));

    // The keyboard page stores a table of the user's own, then the options sheet closes.
    m_frame->InstallAccelerators({
        {static_cast<std::uint8_t>(kCtrl | FSHIFT), 0, VK_F5, ID_FILE_SAVE},
        {FVIRTKEY, 0, VK_F9, ID_ZOOM_IN},
        {kCtrl, 0, 'Q', ID_EDIT_UNDO},
    });
    // An item whose text went astray gets the program's text for its command again.
    ModifyMenuA(file, ID_FILE_NEW, MF_BYCOMMAND | MF_STRING, ID_FILE_NEW, "Stale\tCtrl+N");
    m_frame->OnOptionsSheetClosed();
    EXPECT_EQ(StateOf(file, ID_FILE_SAVE), (ItemState{"&Save\tCtrl+Shift+F5", false}));
    EXPECT_EQ(StateOf(file, ID_FILE_NEW), (ItemState{"&New", false}));
    EXPECT_EQ(StateOf(edit, ID_EDIT_UNDO), (ItemState{"&Undo\tCtrl+Q", false}));
    EXPECT_EQ(StateOf(edit, ID_CURVE_SEND), (ItemState{"Sen&d to Sequencer", false}));
    // A command the program names no text for keeps its own, with its shortcut, in a submenu.
    EXPECT_EQ(StateOf(zoom, ID_ZOOM_IN), (ItemState{"Zoom &In\tF9", false}));
    EXPECT_EQ(StateOf(zoom, ID_ZOOM_FIRST + 2), (ItemState{"80%", false}));
    // The menu titles and the submenus of the menu bar keep their texts.
    EXPECT_EQ(MenuTexts(bar).front(), "&File");
    EXPECT_EQ(MenuText(edit, kEditPointsPosition), "&Points");

    // Without the rebuild flag the texts already known stay.
    m_frame->InstallAccelerators({});
    RefreshTexts(bar, false);
    EXPECT_EQ(StateOf(file, ID_FILE_SAVE), (ItemState{"&Save\tCtrl+Shift+F5", false}));
    RefreshTexts(bar, true);
    EXPECT_EQ(StateOf(file, ID_FILE_SAVE), (ItemState{"&Save", false}));

    // While menus show icons every command item of the tree is owner-drawn, its text kept; the
    // disabled item stays disabled.
    m_frame->m_settings.m_general.m_bIconMenus = true;
    EnableMenuItem(edit, ID_EDIT_REDO, MF_BYCOMMAND | MF_GRAYED);
    RefreshTexts(bar, true);
    EXPECT_EQ(StateOf(file, ID_FILE_SAVE), (ItemState{"&Save", true}));
    EXPECT_EQ(StateOf(zoom, ID_ZOOM_IN), (ItemState{"Zoom &In", true}));
    EXPECT_EQ(GetMenuState(edit, ID_EDIT_REDO, MF_BYCOMMAND) & MF_GRAYED, MF_GRAYED);
    EXPECT_TRUE(StateOf(edit, ID_EDIT_REDO).ownerDrawn);
    EXPECT_EQ(m_frame->IconMenus().TextOf(ID_FILE_SAVE), "&Save");
    m_frame->m_settings.m_general.m_bIconMenus = false;
    RefreshTexts(bar, true);
    EXPECT_EQ(StateOf(file, ID_FILE_SAVE), (ItemState{"&Save", false}));
}

TEST_F(FrameMessagesTest, TheProgramsMenuBarHasItsShortcutsFromTheStart) {
    UseOwnProgramFolder();
    CTestMainFrame* frame = MakeFrame();
    ASSERT_NE(frame, nullptr);
    HMENU file = GetSubMenu(GetMenu(frame->m_hWnd), 0);
    // Menus show icons unless the user chose otherwise.
    ASSERT_TRUE(frame->m_settings.m_general.m_bIconMenus);
    EXPECT_EQ(StateOf(file, ID_FILE_NEW), (ItemState{"&New\tCtrl+N", true}));
    EXPECT_EQ(StateOf(file, ID_FILE_OPEN), (ItemState{"&Open...\tCtrl+O", true}));
    CloseFrame(frame);
}

TEST_F(FrameMessagesTest, EachKindsParameterMenuKeepsItsOwnNamesWhenDrawnWithIcons) {
    UseOwnProgramFolder();
    std::ofstream(m_folder / "Instruments.ini", std::ios::binary)
        << "[Synth]\r\nControl=Synth Controls\r\nRPN=Synth RPNs\r\n";
    std::ofstream(m_folder / "Controllers.ini", std::ios::binary)
        << "[Synth Controls]\r\n1=Mod Wheel\r\n7=Main Volume\r\n";
    std::ofstream(m_folder / "RPNs.ini", std::ios::binary) << "[Synth RPNs]\r\n0=Bend Range\r\n";
    const SettingsNames names = SettingsNames::Load();
    m_app.WriteProfileString(names.section, names.currentInstrument, "Synth");
    CTestMainFrame* frame = MakeFrame();
    ASSERT_NE(frame, nullptr);
    HMENU controllers = frame->InstrumentNames().Popup(curvio::ParameterKind::Controller);
    HMENU rpns = frame->InstrumentNames().Popup(curvio::ParameterKind::Rpn);
    ASSERT_NE(controllers, nullptr);
    ASSERT_NE(rpns, nullptr);
    frame->m_settings.m_general.m_bIconMenus = false;
    frame->SelectInstrument();
    controllers = frame->InstrumentNames().Popup(curvio::ParameterKind::Controller);
    EXPECT_EQ(StateOf(controllers, ID_PARAMETER_FIRST), (ItemState{"Mod Wheel", false}));

    // Loading the names while menus show icons draws the new menus with icons at once.
    frame->m_settings.m_general.m_bIconMenus = true;
    frame->SelectInstrument();
    controllers = frame->InstrumentNames().Popup(curvio::ParameterKind::Controller);
    rpns = frame->InstrumentNames().Popup(curvio::ParameterKind::Rpn);
    EXPECT_EQ(StateOf(controllers, ID_PARAMETER_FIRST), (ItemState{"Mod Wheel", true}));
    EXPECT_EQ(StateOf(controllers, ID_PARAMETER_FIRST + 1), (ItemState{"Main Volume", true}));
    EXPECT_EQ(StateOf(rpns, ID_PARAMETER_FIRST), (ItemState{"Bend Range", true}));

    // Both menus use the same commands; each opening keeps the names of the menu opened.
    for (HMENU popup : {rpns, controllers, rpns, controllers}) {
        frame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup), 0);
        const std::string expected = popup == rpns ? "Bend Range" : "Mod Wheel";
        EXPECT_EQ(StateOf(popup, ID_PARAMETER_FIRST), (ItemState{expected, true}));
        EXPECT_EQ(frame->IconMenus().TextOf(ID_PARAMETER_FIRST), expected);
    }
    // A popup made plain again by the message while menus show no icons.
    frame->m_settings.m_general.m_bIconMenus = false;
    frame->SendMessage(WM_MENU_MAKE_OWNERDRAWN, reinterpret_cast<WPARAM>(rpns));
    EXPECT_EQ(StateOf(rpns, ID_PARAMETER_FIRST), (ItemState{"Bend Range", false}));
    CloseFrame(frame);
}

// An 8-bit picture of 4 x 4 pixels in two colours: a picture with a palette of its own.
std::vector<char> IndexedBmp() {
    constexpr std::uint32_t kHeaders = 14 + 40;
    constexpr std::uint32_t kPalette = 2 * 4;
    constexpr std::uint32_t kPixels = 4 * 4;
    std::vector<char> b(kHeaders + kPalette + kPixels, 0);
    auto put32 = [&](size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b[at + static_cast<size_t>(i)] = static_cast<char>(v >> (8 * i));
    };
    b[0] = 'B';
    b[1] = 'M';
    put32(2, static_cast<std::uint32_t>(b.size()));
    put32(10, kHeaders + kPalette);
    put32(14, 40);
    put32(18, 4);
    put32(22, 4);
    b[26] = 1;
    b[28] = 8;
    put32(46, 2);
    put32(54, 0x00C08040);
    put32(58, 0x00204080);
    for (size_t i = 0; i < kPixels; ++i)
        b[kHeaders + kPalette + i] = static_cast<char>(i % 2);
    return b;
}

LRESULT CALLBACK NotePaletteChange(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                   DWORD_PTR noted) {
    if (msg == WM_PALETTECHANGED)
        reinterpret_cast<std::vector<HWND>*>(noted)->push_back(reinterpret_cast<HWND>(wParam));
    return DefSubclassProc(wnd, msg, wParam, lParam);
}

TEST_F(FrameMessagesTest, PaletteMessagesGoToTheActiveDocumentsView) {
    UseOwnProgramFolder();
    CTestMainFrame* frame = MakeFrame();
    ASSERT_NE(frame, nullptr);
    // Without a document the picture behind the documents answers: it has no palette at first.
    EXPECT_FALSE(frame->SendMessage(WM_QUERYNEWPALETTE));
    const std::string picture = (m_folder / "indexed.bmp").string();
    {
        const std::vector<char> bytes = IndexedBmp();
        std::ofstream(picture, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    }
    ASSERT_TRUE(frame->SetBackgroundPicture(picture, nullptr));
    EXPECT_TRUE(frame->SendMessage(WM_QUERYNEWPALETTE));
    // Another window's palette is handed on to the document area, which shows the picture.
    std::vector<HWND> handedOn;
    ASSERT_TRUE(SetWindowSubclass(frame->m_hWndMDIClient, NotePaletteChange, 1,
                                  reinterpret_cast<DWORD_PTR>(&handedOn)));
    frame->SendMessage(WM_PALETTECHANGED, reinterpret_cast<WPARAM>(GetDesktopWindow()));
    RemoveWindowSubclass(frame->m_hWndMDIClient, NotePaletteChange, 1);
    EXPECT_EQ(handedOn, std::vector<HWND>{GetDesktopWindow()});
    CloseFrame(frame);

    CRecordingCurveView* view = OpenDocument();
    ASSERT_NE(view, nullptr);
    // The active document's canvas takes the foreground palette, named by the view itself...
    EXPECT_TRUE(m_frame->SendMessage(WM_QUERYNEWPALETTE));
    // ...and follows a palette another window realized, as a background palette.
    HWND other = GetDesktopWindow();
    m_frame->SendMessage(WM_PALETTECHANGED, reinterpret_cast<WPARAM>(other));
    EXPECT_EQ(view->m_realized, (std::vector<HWND>{view->m_hWnd, other}));
}

TEST_F(FrameMessagesTest, MovingOrSizingTheWindowDropsTheSelectionFrame) {
    CRecordingCurveView* view = OpenDocument();
    ASSERT_NE(view, nullptr);
    const struct {
        const char* name;
        UINT msg;
    } cases[] = {{"move", WM_MOVE}, {"size", WM_SIZE}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        view->m_selection = true;
        m_frame->SendMessage(c.msg, c.msg == WM_SIZE ? SIZE_RESTORED : 0, MAKELPARAM(640, 480));
        EXPECT_FALSE(view->m_selection);
    }
    // A real move through the system does the same.
    view->m_selection = true;
    SetWindowPos(m_frame->m_hWnd, nullptr, 30, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    EXPECT_FALSE(view->m_selection);
}

} // namespace
