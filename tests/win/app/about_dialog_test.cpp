// The About box from the application's command: the program's path, the version values of the
// resource module, the product name in bold, the owner's dialog font, and the question asked
// before the web address is opened.
#include "app/curvio_app.h"
#include "framework/dialogs/dialog.h"
#include "framework/system/resource_module.h"
#include "framework/system/version_info.h"
#include "framework/window/wnd.h"
#include "resources/resource_ids.h"
#include "support/dialog_driver.h"
#include "support/resource_fixture.h"
#include "win_test_support.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// A main window that hands out the program's dialog font.
class CFontOwner : public CWnd {
public:
    // The window is a popup without WS_VISIBLE, so it exists as an owner but does not show. The
    // class has to be registered before CreateEx can name it.
    explicit CFontOwner(HFONT font) : m_font(font) {
        RegisterWindowClass("CurvioAboutTestOwner");
        CreateEx(0, "CurvioAboutTestOwner", "owner", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr);
    }

protected:
    // Answers the font query with the handle itself, which travels as the message result;
    // everything else goes to CWnd.
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override {
        if (msg == WM_QUERYDIALOGFONT)
            return reinterpret_cast<LRESULT>(m_font);
        return CWnd::WindowProc(msg, wParam, lParam);
    }

private:
    // Borrowed, not owned: the test that creates the font deletes it after the box has closed.
    HFONT m_font;
};

// Reads the font a control really uses. The record starts zeroed, so a control without a font of
// its own gives an empty face name and zero weight, which fails the comparisons.
LOGFONTA FontOf(HWND dialog, int id) {
    LOGFONTA log{};
    auto font = reinterpret_cast<HFONT>(SendDlgItemMessageA(dialog, id, WM_GETFONT, 0, 0));
    GetObjectA(font, sizeof log, &log);
    return log;
}

// The string value of crvres.dll's file, read by the system from its one translation.
std::string FileVersionValue(const std::string& name) {
    const std::string path = CRVRES_DLL;
    DWORD handle = 0;
    // The size is 0 when the file has no version resource. The empty block is tested first below,
    // so nothing is read into it.
    std::vector<BYTE> block(GetFileVersionInfoSizeA(path.c_str(), &handle));
    if (block.empty() ||
        !GetFileVersionInfoA(path.c_str(), 0, static_cast<DWORD>(block.size()), block.data()))
        return "(no version)";
    void* text = nullptr;
    UINT length = 0;
    // The block name is the translation in hex: language 0409 (US English) and code page 04E4
    // (1252).
    if (!VerQueryValueA(block.data(), ("\\StringFileInfo\\040904E4\\" + name).c_str(), &text,
                        &length))
        return "(missing)";
    // The pointer leads into the local block, so the text is copied into the returned string
    // before the block goes.
    return static_cast<const char*>(text);
}

struct Question {
    std::string text;
    UINT style = 0;
};
// Shared with the hook procedure, which can take no context of its own. It outlives a test, so a
// test resets it first.
Question g_question;

// Answers the first message box with No, noting its text and style.
LRESULT CALLBACK AnswerNo(int code, WPARAM wParam, LPARAM lParam) {
    // By the time of activation the box has its controls, so text and buttons can be read.
    if (code == HCBT_ACTIVATE) {
        auto box = reinterpret_cast<HWND>(wParam);
        char name[16] = {};
        GetClassNameA(box, name, sizeof name);
        // A system message box has the dialog class #32770 and keeps its text in control 0xFFFF.
        // Once a text is noted, later boxes are left alone.
        if (std::string(name) == "#32770" && GetDlgItem(box, 0xFFFF) && g_question.text.empty()) {
            g_question.text = WindowText(GetDlgItem(box, 0xFFFF));
            // The style is worked out from the buttons present: Yes and Help together give
            // MB_YESNO | MB_HELP. Other flags, such as the icon, are not noted.
            g_question.style =
                (GetDlgItem(box, IDYES) ? MB_YESNO : 0) | (GetDlgItem(box, IDHELP) ? MB_HELP : 0);
            // Posted rather than sent, so that the box finishes activating and takes the answer
            // from its own message loop.
            PostMessageA(box, WM_COMMAND, IDNO, 0);
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

class AboutBoxTest : public curvio::test::ResourceModuleTest {
protected:
    CCurvioApp m_app;
};

TEST_F(AboutBoxTest, ShowsPathAndVersionValuesWithTheProductNameInBold) {
    LOGFONTA dialogFace{};
    dialogFace.lfHeight = -12;
    dialogFace.lfWeight = FW_NORMAL;
    lstrcpyA(dialogFace.lfFaceName, "Tahoma");
    HFONT dialogFont = CreateFontIndirectA(&dialogFace);
    CFontOwner owner(dialogFont);
    ASSERT_NE(owner.m_hWnd, nullptr);
    m_app.m_pMainWnd = &owner;

    // The controls are gone once the command returns, so the callback copies what the checks need
    // into these locals.
    std::map<int, std::string> texts;
    LOGFONTA product{}, path{};
    HFONT pathFont = nullptr;
    bool saved = false;
    // Set up before the command, because the box is modal and OnCmdMsg returns only after the
    // callback's IDOK has closed it.
    test::WhenDialogShows([&](HWND dialog) {
        for (int id : {IDC_ABOUT_PATH, IDC_ABOUT_PRODUCT, IDC_ABOUT_VERSION, IDC_ABOUT_LEGAL,
                       IDC_ABOUT_ADDRESS})
            texts[id] = test::ItemText(dialog, id);
        product = FontOf(dialog, IDC_ABOUT_PRODUCT);
        path = FontOf(dialog, IDC_ABOUT_PATH);
        pathFont =
            reinterpret_cast<HFONT>(SendDlgItemMessageA(dialog, IDC_ABOUT_PATH, WM_GETFONT, 0, 0));
        // For a person to look at.
        RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        CreateDirectoryA(CURVIO_TEST_OUTPUT, nullptr);
        saved = SaveScreenshot(dialog, std::string(CURVIO_TEST_OUTPUT) + "\\about_box.bmp");
        PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    });
    EXPECT_TRUE(m_app.OnCmdMsg(ID_APP_ABOUT, CmdRequest::Execute, nullptr));

    EXPECT_TRUE(saved);
    // Each control read adds one entry, so a callback that never ran stops the test here with 0.
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[IDC_ABOUT_PATH], m_app.m_strExePath);
    EXPECT_EQ(texts[IDC_ABOUT_PRODUCT], FileVersionValue("ProductName"));
    EXPECT_EQ(texts[IDC_ABOUT_VERSION], FileVersionValue("ProductVersion"));
    EXPECT_EQ(texts[IDC_ABOUT_LEGAL], FileVersionValue("LegalCopyright"));
    // A fixed text beside the comparison with the file, so a changed version resource is noticed
    // too.
    EXPECT_EQ(texts[IDC_ABOUT_VERSION], "4.70");
    EXPECT_EQ(texts[IDC_ABOUT_ADDRESS], LoadResString(IDS_ABOUT_ADDRESS));
    // Compares handles: the path must use the owner's very font, not one that looks alike.
    EXPECT_EQ(pathFont, dialogFont);
    EXPECT_STREQ(product.lfFaceName, "Tahoma");
    EXPECT_EQ(product.lfWeight, FW_BOLD);
    // Negative heights are character heights: 15 against the dialog font's 12, a quarter larger.
    EXPECT_EQ(product.lfHeight, -15);
    EXPECT_EQ(path.lfWeight, FW_NORMAL);

    // The application outlives the local owner window, so it must not keep the pointer.
    m_app.m_pMainWnd = nullptr;
    DeleteObject(dialogFont);
}

TEST_F(AboutBoxTest, TheAddressButtonAsksFirstAndNoOpensNothing) {
    g_question = {};
    bool closed = false;
    test::WhenDialogShows([&](HWND dialog) {
        // Limited to this thread, so the procedure needs no DLL. It must stay until the question
        // is answered.
        HHOOK hook = SetWindowsHookExA(WH_CBT, AnswerNo, nullptr, GetCurrentThreadId());
        test::Press(dialog, IDC_ABOUT_ADDRESS);
        UnhookWindowsHookEx(hook);
        // No answer leaves the About box open.
        closed = !IsWindow(dialog);
        PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    });
    EXPECT_TRUE(m_app.OnCmdMsg(ID_APP_ABOUT, CmdRequest::Execute, nullptr));
    EXPECT_FALSE(closed);
    EXPECT_EQ(g_question.text, LoadResString(IDS_ABOUT_VISIT_QUESTION));
    EXPECT_EQ(g_question.style, static_cast<UINT>(MB_YESNO | MB_HELP));
}

TEST(ModuleVersionStrings, FirstTranslationOrNothing) {
    // Wine's own libraries carry their values under another translation than crvres.dll.
    HMODULE library = LoadLibraryExA("comctl32.dll", nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(library, nullptr);
    // One result for each name, in the order asked. They are read after FreeLibrary, so they must
    // not point into the module.
    const auto values = ModuleVersionStrings(library, {"FileVersion", "NoSuchValue", ""});
    FreeLibrary(library);
    ASSERT_EQ(values.size(), 3u);
    EXPECT_TRUE(values[0] && !values[0]->empty());
    EXPECT_FALSE(values[1]);
    EXPECT_FALSE(values[2]);

    // A module without a version resource: the test program itself.
    const auto none = ModuleVersionStrings(GetModuleHandleA(nullptr), {"FileVersion"});
    // The list keeps its length even without a version resource; the entry is just empty.
    ASSERT_EQ(none.size(), 1u);
    EXPECT_FALSE(none[0]);
}

} // namespace
