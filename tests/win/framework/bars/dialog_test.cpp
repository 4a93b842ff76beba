/*
 * Follows a dialog font from the choice of its family to the controls of a running dialog. The
 * first test checks the logical font that CDialogFont makes from a character set, a preferred face
 * and a fallback. The second lets a frame answer WM_QUERYDIALOGFONT and opens a modal dialog on
 * it, which notes its controls' fonts while it starts and then closes itself. Both take a family
 * found in the current session.
 */
#include "bar_test_frame.h"

#include "framework/dialogs/dialog.h"
#include "common/dialog_font.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// GetObjectA gives back the face the font was asked for, not the one GDI may substitute when
// drawing, so a fallback name can be compared even if no such font is installed.
std::string FaceOf(HFONT font) {
    LOGFONTA log{};
    GetObjectA(font, sizeof log, &log);
    return log.lfFaceName;
}

// Returning 1 goes on with the enumeration and 0 ends it, so the first acceptable family wins.
// Faces starting with '@' are the rotated variants for vertical text. Names under four characters
// are passed over, which leaves at least three when the test cuts one off.
int CALLBACK TakeFamily(const LOGFONTA* font, const TEXTMETRICA*, DWORD, LPARAM out) {
    auto* name = reinterpret_cast<std::string*>(out);
    if (font->lfFaceName[0] == '@' || std::string(font->lfFaceName).size() < 4)
        return 1;
    *name = font->lfFaceName;
    return 0;
}

// Some family of this session, so the test does not depend on which fonts are present.
std::string InstalledFamily() {
    LOGFONTA query{};
    query.lfCharSet = DEFAULT_CHARSET;
    std::string name;
    HDC dc = GetDC(nullptr);
    EnumFontFamiliesExA(dc, &query, TakeFamily, reinterpret_cast<LPARAM>(&name), 0);
    ReleaseDC(nullptr, dc);
    // Stays empty if TakeFamily accepted nothing, which the first test checks before it uses the
    // name.
    return name;
}

TEST(DialogFont, PreferredFaceWhenInstalledElseFallbackWithTheWrittenCharacterSet) {
    const std::string installed = InstalledFamily();
    ASSERT_FALSE(installed.empty());
    // A near miss of a real family: "Arial" would become "Aria".
    const std::string truncated = installed.substr(0, installed.size() - 1);
    struct Case {
        const char* charset;
        std::string preferred;
        std::string fallback;
        std::string face;
        int expectedCharset;
    };
    // The character set is given as decimal text, so "238" has to arrive as lfCharSet 238 even
    // when the fallback face is taken.
    const Case cases[] = {
        {"0", installed, "Fallback Face", installed, 0},
        {"238", "No Such Family 7", "Fallback Face", "Fallback Face", 238},
        {"", "No Such Family 7", installed, installed, 0},
        // Only an exact family name counts as installed.
        {"0", truncated, "Fallback Face", "Fallback Face", 0},
    };
    for (const Case& c : cases) {
        CDialogFont font(c.charset, c.preferred, c.fallback);
        ASSERT_NE(font.Get(), nullptr) << c.preferred;
        EXPECT_EQ(font.Face(), c.face) << c.preferred;
        LOGFONTA log{};
        GetObjectA(font.Get(), sizeof log, &log);
        // A negative height asks for the character height without internal leading, here 12
        // pixels; a positive one would mean the whole cell.
        EXPECT_EQ(log.lfHeight, -12);
        EXPECT_EQ(log.lfWeight, FW_NORMAL);
        EXPECT_EQ(log.lfCharSet, c.expectedCharset) << c.charset;
        EXPECT_EQ(FaceOf(font.Get()), c.face);
    }
    EXPECT_FALSE(IsFontFamilyInstalled(""));
}

// A frame that hands out a dialog font, and a dialog that records its controls' fonts.
class CFontFrame : public CBarTestFrame {
public:
    // The frame only hands this on and does not delete it, so the font has to outlive any dialog
    // opened on the frame. Null stands for no font.
    HFONT m_font = nullptr;

protected:
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override {
        if (msg == WM_QUERYDIALOGFONT)
            return reinterpret_cast<LRESULT>(m_font);
        return CBarTestFrame::WindowProc(msg, wParam, lParam);
    }
};

class CProbeDialog : public CDialogEx {
public:
    using CDialogEx::CDialogEx;
    // Filled while the dialog starts, because its controls no longer exist once DoModal has
    // returned.
    std::map<int, HFONT> m_fonts;
    int m_helpRequests = 0;

protected:
    // The base class runs first, so the fonts are read after its own set-up.
    bool OnInitDialog() override {
        CDialogEx::OnInitDialog();
        for (int id : {1001, 1002, IDOK})
            m_fonts[id] =
                reinterpret_cast<HFONT>(SendDlgItemMessageA(m_hWnd, id, WM_GETFONT, 0, 0));
        // Help is sent and so is counted before this method returns. IDOK is posted instead, so it
        // is handled after initialisation and ends DoModal without a user.
        SendMessage(WM_COMMAND, IDHELP);
        PostMessageA(m_hWnd, WM_COMMAND, IDOK, 0);
        return true;
    }
    void OnCommandHelp() override { ++m_helpRequests; }
};

TEST(DialogEx, EveryControlGetsTheFrameDialogFontAndHelpGoesToTheHelpCommand) {
    CFontFrame frame;
    CDialogFont font("0", InstalledFamily(), "MS Sans Serif");
    frame.m_font = font.Get();
    CProbeDialog dialog(IDD_TEST_DIALOG, frame.m_hWnd);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    ASSERT_EQ(dialog.m_fonts.size(), 3u);
    for (const auto& [id, used] : dialog.m_fonts)
        EXPECT_EQ(used, font.Get()) << id;
    EXPECT_EQ(dialog.m_helpRequests, 1);
    EXPECT_EQ(dialog.m_hWnd, nullptr);

    // Without a font from the owner the template's font stays.
    frame.m_font = nullptr;
    CProbeDialog plain(IDD_TEST_DIALOG, frame.m_hWnd);
    EXPECT_EQ(plain.DoModal(), IDOK);
    EXPECT_NE(plain.m_fonts[1001], font.Get());
    // The subscript would insert a null entry for a control that was never recorded, so this check
    // catches that case too.
    EXPECT_NE(plain.m_fonts[1001], nullptr);
}

} // namespace
