// The tip dialog over a tips file of the test's own: browsing wraps round, the tip shown and the
// check box go back into the general options, a missing file shows the no-tip texts, and the
// main frame opens it from the Help menu and writes what it changed at close.
#include "main_frame_fixture.h"
#include "mainframe/tip_dialog.h"
#include "support/dialog_driver.h"
#include "win_test_support.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// The section names are the titles. In the second text the file holds a backslash and an n, not a
// line end; the dialog turns the pair into a line break. The line ends are spelled out because
// WriteTips writes in binary mode.
const char kThreeTips[] = "; tips for the test\r\n"
                          "[Drawing]\r\n"
                          "Text=Drag a point.\r\n"
                          "[Bezier handles]\r\n"
                          "Text=first line\\nsecond line\r\n"
                          "[Sending]\r\n"
                          "Text=Press F5.\r\n";

// What the dialog shows.
struct Shown {
    std::string caption;
    std::string title;
    std::string text;
    int selected = -1;
    bool previous = false;
    bool next = false;
};

// Reads the live controls, so it has to run inside the step, before the press that closes the
// dialog. selected counts from 0 while the number in the caption counts from 1: index 2 goes with
// "Tip of the Day - 3".
Shown Read(HWND dialog) {
    Shown shown;
    shown.caption = WindowText(dialog);
    shown.title = test::ItemText(dialog, IDC_TIP_TITLE);
    shown.text = test::ItemText(dialog, IDC_TIP_TEXT);
    shown.selected =
        static_cast<int>(SendDlgItemMessageA(dialog, IDC_TIP_LIST, CB_GETCURSEL, 0, 0));
    shown.previous = IsWindowEnabled(GetDlgItem(dialog, IDC_TIP_PREVIOUS)) != 0;
    shown.next = IsWindowEnabled(GetDlgItem(dialog, IDC_TIP_NEXT)) != 0;
    return shown;
}

RECT RectIn(HWND dialog, HWND child) {
    RECT rc;
    GetWindowRect(child, &rc);
    // GetWindowRect gives screen coordinates. A RECT is laid out as two points, so one call with
    // the count 2 moves both corners into the dialog's client area.
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rc), 2);
    return rc;
}

// Returns a copy of the font's description, which stays usable after the dialog and its font are
// gone. A control without a font of its own answers WM_GETFONT with null, and the result stays all
// zero.
LOGFONTA FontOf(HWND control) {
    LOGFONTA font{};
    GetObjectA(reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0)), sizeof font,
               &font);
    return font;
}

class TipDialogTest : public MainFrameTest {
protected:
    void SetUp() override {
        MainFrameTest::SetUp();
        UseOwnProgramFolder();
    }

    void WriteTips(const char* text) {
        std::ofstream(m_folder / "Tips.ini", std::ios::binary) << text;
    }
    std::string TipsPath() const { return (m_folder / "Tips.ini").string(); }

    // Opens the dialog without owner and runs `step` on it; the step closes it.
    void Open(const std::function<void(HWND)>& step) {
        // The step is registered first because DoModal does not return until the dialog is closed.
        // A step that closes nothing would leave the test waiting here.
        test::WhenDialogShows(step);
        CTipDialog dialog(nullptr, m_options, m_folder.string());
        EXPECT_NE(dialog.DoModal(), -1);
    }

    // Outlives the dialogs, so one opening hands on to the next where to go on. m_nNextTip counts
    // from 0: closing on the third tip stores 3, and the next opening takes that as the first of
    // three.
    curvio::GeneralOptions m_options;
};

TEST_F(TipDialogTest, NextAndPreviousWrapRoundAndTheNextOpeningStartsAfterTheTipClosedOn) {
    WriteTips(kThreeTips);
    m_options.m_nNextTip = 2;
    std::vector<Shown> seen;
    std::vector<std::string> titles;
    Open([&](HWND dialog) {
        HWND list = GetDlgItem(dialog, IDC_TIP_LIST);
        for (int i = 0; i < SendMessageA(list, CB_GETCOUNT, 0, 0); ++i) {
            // CB_GETLBTEXT takes no buffer size, so the array has to be longer than every title in
            // kThreeTips; the longest has 14 characters.
            char title[64] = {};
            SendMessageA(list, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(title));
            titles.push_back(title);
        }
        seen.push_back(Read(dialog));
        test::Press(dialog, IDC_TIP_NEXT);
        seen.push_back(Read(dialog));
        test::Press(dialog, IDC_TIP_PREVIOUS);
        seen.push_back(Read(dialog));
        // Choosing a title in the list shows that tip.
        SendMessageA(list, CB_SETCURSEL, 1, 0);
        // CB_SETCURSEL sends no notification to the parent, so the test sends the CBN_SELCHANGE
        // that a user's choice would cause.
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_TIP_LIST, CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(list));
        seen.push_back(Read(dialog));
        test::Press(dialog, IDOK);
    });
    EXPECT_EQ(titles, (std::vector<std::string>{"Drawing", "Bezier handles", "Sending"}));
    ASSERT_EQ(seen.size(), 4u);
    // One row for each step: the opening, Next past the last tip, Previous back past the first,
    // and the choice in the list.
    const struct {
        const char* caption;
        const char* title;
        int selected;
    } expected[] = {{"Tip of the Day - 3", "Sending", 2},
                    {"Tip of the Day - 1", "Drawing", 0},
                    {"Tip of the Day - 3", "Sending", 2},
                    {"Tip of the Day - 2", "Bezier handles", 1}};
    for (size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i].caption, expected[i].caption);
        EXPECT_EQ(seen[i].title, expected[i].title);
        EXPECT_EQ(seen[i].selected, expected[i].selected);
        EXPECT_TRUE(seen[i].previous && seen[i].next);
    }
    EXPECT_EQ(seen[1].text, "Drag a point.");

    // Closed on tip 2: the next opening shows tip 3.
    EXPECT_EQ(m_options.m_nNextTip, 2);
    Shown reopened;
    Open([&](HWND dialog) {
        reopened = Read(dialog);
        test::Press(dialog, IDCANCEL);
    });
    EXPECT_EQ(reopened.caption, "Tip of the Day - 3");
    EXPECT_EQ(reopened.title, "Sending");
    // After the last tip the first comes again.
    EXPECT_EQ(m_options.m_nNextTip, 3);
    Open([&](HWND dialog) {
        reopened = Read(dialog);
        test::Press(dialog, IDOK);
    });
    EXPECT_EQ(reopened.title, "Drawing");
}

TEST_F(TipDialogTest, TheTipSitsInAFrameAboveTheControlsWithATwoLineTextInItsOwnFonts) {
    WriteTips(kThreeTips);
    m_options.m_nNextTip = 1;
    std::string text;
    LRESULT lines = 0;
    RECT client{}, frame{}, title{}, body{};
    LONG frameStyle = 0, frameExStyle = 0;
    LOGFONTA titleFont{}, textFont{};
    COLORREF brushColor = 0, brushColorAfterChange = 0;
    LONG lowestControlTop = LONG_MAX;
    Open([&](HWND dialog) {
        text = test::ItemText(dialog, IDC_TIP_TEXT);
        HWND textBox = GetDlgItem(dialog, IDC_TIP_TEXT);
        lines = SendMessageA(textBox, EM_GETLINECOUNT, 0, 0);
        GetClientRect(dialog, &client);
        HWND frameWnd = GetDlgItem(dialog, 0xFFFF);
        ASSERT_NE(frameWnd, nullptr);
        frame = RectIn(dialog, frameWnd);
        frameStyle = GetWindowLongA(frameWnd, GWL_STYLE);
        frameExStyle = GetWindowLongA(frameWnd, GWL_EXSTYLE);
        title = RectIn(dialog, GetDlgItem(dialog, IDC_TIP_TITLE));
        body = RectIn(dialog, textBox);
        // The highest of the five controls is enough: if its top edge lies below the frame, all of
        // them do.
        for (int id : {IDC_TIP_AT_STARTUP, IDC_TIP_LIST, IDC_TIP_PREVIOUS, IDC_TIP_NEXT, IDOK})
            lowestControlTop =
                std::min(lowestControlTop, RectIn(dialog, GetDlgItem(dialog, id)).top);
        titleFont = FontOf(GetDlgItem(dialog, IDC_TIP_TITLE));
        textFont = FontOf(textBox);
        // The tip is painted in the window colour, also after the system colours change.
        HDC dc = GetDC(textBox);
        // Asks the dialog as the text box would before painting; a read-only edit control sends
        // WM_CTLCOLORSTATIC, not WM_CTLCOLOREDIT. Without a brush the result is CLR_INVALID, which
        // equals no system colour.
        auto brushColorOf = [&] {
            auto brush = reinterpret_cast<HBRUSH>(SendMessageA(dialog, WM_CTLCOLORSTATIC,
                                                               reinterpret_cast<WPARAM>(dc),
                                                               reinterpret_cast<LPARAM>(textBox)));
            LOGBRUSH log{};
            return brush && GetObjectA(brush, sizeof log, &log) ? log.lbColor : CLR_INVALID;
        };
        brushColor = brushColorOf();
        // The colours themselves stay as they are, so the second reading shows that the dialog
        // still has a valid brush of the right colour once it has handled the message.
        SendMessageA(dialog, WM_SYSCOLORCHANGE, 0, 0);
        brushColorAfterChange = brushColorOf();
        ReleaseDC(textBox, dc);
        UpdateWindow(dialog);
        CreateDirectoryA(CURVIO_TEST_OUTPUT, nullptr);
        SaveScreenshot(dialog, std::string(CURVIO_TEST_OUTPUT) + "\\tip_dialog.bmp");
        test::Press(dialog, IDOK);
    });
    EXPECT_EQ(text, "first line\r\nsecond line");
    EXPECT_EQ(lines, 2);

    // The frame keeps 12 from the left, top and right and leaves 12 + 66 below. With a client area
    // of 400 by 300 it would be 12, 12, 388, 222.
    const RECT expectedFrame{12, 12, client.right - 12, client.bottom - 12 - 66};
    EXPECT_TRUE(EqualRect(&frame, &expectedFrame))
        << frame.left << "," << frame.top << "," << frame.right << "," << frame.bottom;
    EXPECT_TRUE(frameStyle & WS_BORDER);
    EXPECT_TRUE(frameExStyle & WS_EX_STATICEDGE);
    EXPECT_GT(lowestControlTop, frame.bottom) << "a control lies under the tip's frame";
    EXPECT_EQ(title.left, frame.left + 12);
    EXPECT_EQ(title.top, frame.top + 12);
    EXPECT_EQ(body.top, title.bottom + 10);
    EXPECT_EQ(body.bottom, frame.bottom - 12);
    // The checks above would also hold for a title of no height.
    EXPECT_GT(title.bottom, title.top);

    const std::string face = LoadResString(IDS_DIALOG_FACE_FALLBACK);
    // A negative lfHeight gives the height of the characters, without the internal leading; a
    // positive one would mean the whole cell.
    EXPECT_EQ(titleFont.lfHeight, -16);
    EXPECT_EQ(titleFont.lfWeight, FW_BOLD);
    EXPECT_EQ(titleFont.lfFaceName, face);
    EXPECT_EQ(textFont.lfHeight, -14);
    EXPECT_EQ(textFont.lfWeight, FW_NORMAL);
    EXPECT_EQ(textFont.lfFaceName, face);
    EXPECT_EQ(brushColor, GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(brushColorAfterChange, GetSysColor(COLOR_WINDOW));
}

TEST_F(TipDialogTest, WithoutTwoTipsTheButtonsAreOffAndWithoutAnyTheNoTipTextsShow) {
    const struct {
        const char* file; // null: no tips file
        int nextTip;
        const char* caption;
        const char* title; // null: the error caption
        // Without tips the old value simply goes up by one, 4 to 5. With one tip 500 is out of
        // range, so index 0 is shown and the value after it, 1, is stored.
        int nextTipAfter;
    } cases[] = {
        {nullptr, 0, "Tip of the Day", nullptr, 1},
        {"; a file without sections\r\norphan=1\r\n", 4, "Tip of the Day", nullptr, 5},
        {"[Only tip]\r\nText=x\r\n", 500, "Tip of the Day - 1", "Only tip", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption + std::to_string(c.nextTip));
        std::error_code ignored;
        fs::remove(TipsPath(), ignored);
        if (c.file)
            WriteTips(c.file);
        m_options.m_nNextTip = static_cast<std::int16_t>(c.nextTip);
        Shown shown;
        // Starts at -1 so that a step that never ran cannot pass for an empty list.
        LRESULT items = -1;
        Open([&](HWND dialog) {
            shown = Read(dialog);
            items = SendDlgItemMessageA(dialog, IDC_TIP_LIST, CB_GETCOUNT, 0, 0);
            test::Press(dialog, IDOK);
        });
        EXPECT_EQ(shown.caption, c.caption);
        EXPECT_FALSE(shown.previous);
        EXPECT_FALSE(shown.next);
        if (c.title) {
            EXPECT_EQ(shown.title, c.title);
            EXPECT_EQ(items, 1);
        } else {
            EXPECT_EQ(shown.title, LoadResString(IDS_CAPTION_ERROR));
            EXPECT_NE(shown.text.find(TipsPath()), std::string::npos) << shown.text;
            EXPECT_EQ(items, 0);
        }
        EXPECT_EQ(m_options.m_nNextTip, c.nextTipAfter);
    }
}

TEST_F(TipDialogTest, TheCheckBoxShowsAndStoresWhetherTipsOpenAtStartUp) {
    WriteTips(kThreeTips);
    for (bool before : {true, false}) {
        SCOPED_TRACE(before);
        m_options.m_bTipsAtStartup = before;
        UINT shown = 0;
        Open([&](HWND dialog) {
            shown = IsDlgButtonChecked(dialog, IDC_TIP_AT_STARTUP);
            // BM_CLICK acts as a mouse click: the box toggles and the dialog gets its
            // notification. The new state shows in m_options once the dialog is closed, by either
            // button.
            SendMessageA(GetDlgItem(dialog, IDC_TIP_AT_STARTUP), BM_CLICK, 0, 0);
            // Escape closes as Close does.
            test::Press(dialog, before ? IDOK : IDCANCEL);
        });
        EXPECT_EQ(shown, before ? BST_CHECKED : BST_UNCHECKED);
        EXPECT_EQ(m_options.m_bTipsAtStartup, !before);
    }
}

// Lines of `box` that do not fit its height.
LRESULT LinesBeyondTheBox(HWND box) {
    HDC dc = GetDC(box);
    // A new device context starts with the system font, so the control's own font is selected
    // before measuring, and the old one put back before the release.
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageA(box, WM_GETFONT, 0, 0)));
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(box, dc);
    RECT client;
    GetClientRect(box, &client);
    const LRESULT fitting = metrics.tmHeight > 0 ? client.bottom / metrics.tmHeight : 0;
    return SendMessageA(box, EM_GETLINECOUNT, 0, 0) - fitting;
}

TEST_F(TipDialogTest, EveryTipOfTheInstalledFileFitsItsBoxes) {
    // The tips file the build puts beside the program.
    const std::string program = WinePath(CURVIO_EXE);
    const std::string folder = program.substr(0, program.find_last_of('\\'));
    m_options.m_nNextTip = 0;
    int tips = 0;
    test::WhenDialogShows([&](HWND dialog) {
        tips = static_cast<int>(SendDlgItemMessageA(dialog, IDC_TIP_LIST, CB_GETCOUNT, 0, 0));
        // Starts on tip 0 and presses Next after each check, so every tip comes up once; the last
        // press wraps round to the first.
        for (int i = 0; i < tips; ++i) {
            const std::string title = test::ItemText(dialog, IDC_TIP_TITLE);
            EXPECT_LE(LinesBeyondTheBox(GetDlgItem(dialog, IDC_TIP_TITLE)), 0) << title;
            EXPECT_LE(LinesBeyondTheBox(GetDlgItem(dialog, IDC_TIP_TEXT)), 0) << title;
            test::Press(dialog, IDC_TIP_NEXT);
        }
        test::Press(dialog, IDOK);
    });
    CTipDialog dialog(nullptr, m_options, folder);
    EXPECT_NE(dialog.DoModal(), -1);
    // With an empty list the loop checks nothing, and without this line the test would still pass.
    EXPECT_GE(tips, 10);
}

TEST_F(TipDialogTest, TheHelpMenuOpensItFromTheMainFrameWhoseCloseWritesItsChoices) {
    WriteTips(kThreeTips);
    for (UINT menuId : {IDR_MAINFRAME, IDR_CURVETYPE}) {
        HMENU menu = LoadMenuA(s_resources, MAKEINTRESOURCEA(menuId));
        EXPECT_NE(GetMenuState(menu, ID_HELP_TIPS, MF_BYCOMMAND), static_cast<UINT>(-1)) << menuId;
        DestroyMenu(menu);
    }
    CTestMainFrame* frame = MakeFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->m_settings.m_general.m_bTipsAtStartup);
    EXPECT_EQ(frame->m_settings.m_general.m_nNextTip, 0);

    std::string caption;
    HWND owner = nullptr;
    test::WhenDialogShows([&](HWND dialog) {
        caption = WindowText(dialog);
        owner = GetWindow(dialog, GW_OWNER);
        SendMessageA(GetDlgItem(dialog, IDC_TIP_AT_STARTUP), BM_CLICK, 0, 0);
        test::Press(dialog, IDC_TIP_NEXT);
        test::Press(dialog, IDOK);
    });
    // Returns after the modal dialog has closed, so the step has run and the settings are already
    // changed.
    frame->SendMessage(WM_COMMAND, ID_HELP_TIPS);
    EXPECT_EQ(caption, "Tip of the Day - 1");
    EXPECT_EQ(owner, frame->m_hWnd);
    EXPECT_FALSE(frame->m_settings.m_general.m_bTipsAtStartup);
    EXPECT_EQ(frame->m_settings.m_general.m_nNextTip, 2);

    // The close is what writes the settings, so the profile is read only afterwards; the frame is
    // not used again.
    CloseFrame(frame);
    const SettingsNames names = SettingsNames::Load();
    const auto stored = m_app.GetProfileBinary(names.section, names.generalOptions);
    ASSERT_TRUE(stored.has_value());
    const curvio::GeneralOptions written = curvio::GeneralOptions::FromStored(*stored);
    EXPECT_FALSE(written.m_bTipsAtStartup);
    EXPECT_EQ(written.m_nNextTip, 2);
}

} // namespace
