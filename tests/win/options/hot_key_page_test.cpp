// The hot key page of the options sheet, opened with the main frame's command: it shows the
// stored key and host program, OK stores and registers what it holds, and a key another program
// holds is reported while the key registered before stays in force and in the control.
#include "hot_key_probe.h"
#include "main_frame_fixture.h"
#include "settings/settings_store.h"
#include "support/dialog_driver.h"
#include "support/answered_boxes.h"
#include "win_test_support.h"

#include <commctrl.h>
#include <prsht.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace {

using curvio::HotKey;

constexpr int kHotKeyPage = 3;
constexpr int kApplyButton = 12321;
const HotKey kStoredKey{VK_F9, HotKey::kModControl | HotKey::kModShift};
constexpr UINT kStoredRegistered = MOD_CONTROL | MOD_SHIFT;

WORD ShownKey(HWND page) {
    return static_cast<WORD>(SendDlgItemMessageA(page, IDC_HOTKEY_KEY, HKM_GETHOTKEY, 0, 0));
}

// A key chosen in the control as the control reports it: the key, then its change notification.
void ChooseKey(HWND page, BYTE key, BYTE modifiers) {
    HWND control = GetDlgItem(page, IDC_HOTKEY_KEY);
    SendMessageA(control, HKM_SETHOTKEY, MAKEWORD(key, modifiers), 0);
    SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_HOTKEY_KEY, EN_CHANGE),
                 reinterpret_cast<LPARAM>(control));
}

class HotKeyPageTest : public MainFrameTest {
protected:
    void SetUp() override {
        MainFrameTest::SetUp();
        ASSERT_TRUE(KeyIsFree(kStoredRegistered, VK_F9));
        CSettings(m_app.Profile()).WriteHotKey(kStoredKey);
        m_frame = MakeFrame();
        ASSERT_NE(m_frame, nullptr);
        m_frame->m_settings.m_strHostProgram = "C:\\Sequencer\\seq.exe";
    }
    void TearDown() override {
        if (m_frame)
            CloseFrame(m_frame);
        MainFrameTest::TearDown();
    }
    // Opens the sheet on the hot key page and runs `step` on the page; the step closes the sheet.
    void OpenPage(const std::function<void(HWND sheet, HWND page)>& step) {
        bool ran = false;
        test::WhenDialogShows([&](HWND sheet) {
            ran = true;
            PropSheet_SetCurSel(sheet, nullptr, kHotKeyPage);
            step(sheet, PropSheet_GetCurrentPageHwnd(sheet));
        });
        m_frame->SendMessage(WM_COMMAND, ID_VIEW_OPTIONS);
        EXPECT_TRUE(ran);
    }

    CTestMainFrame* m_frame = nullptr;
};

TEST_F(HotKeyPageTest, OkStoresAndRegistersTheTypedKeyAndTheHostProgramInPlaceOfTheOldOnes) {
    WORD shown = 0;
    std::string hostShown;
    bool applyAtFirst = true;
    bool storedBeforeOk = false;
    OpenPage([&](HWND sheet, HWND page) {
        shown = ShownKey(page);
        hostShown = test::ItemText(page, IDC_HOTKEY_HOST_PROGRAM);
        applyAtFirst = IsWindowEnabled(GetDlgItem(sheet, kApplyButton)) != 0;
        // A key typed without a modifier becomes Ctrl + key.
        HWND control = GetDlgItem(page, IDC_HOTKEY_KEY);
        SendMessageA(control, WM_KEYDOWN, 'Q', 0);
        SendMessageA(control, WM_KEYUP, 'Q', 0xC0000001);
        SetDlgItemTextA(page, IDC_HOTKEY_HOST_PROGRAM, "D:\\Other\\host.exe");
        storedBeforeOk = m_frame->m_settings.ReadHotKey() == kStoredKey;
        PropSheet_PressButton(sheet, PSBTN_OK);
    });
    EXPECT_EQ(shown, MAKEWORD(VK_F9, HOTKEYF_CONTROL | HOTKEYF_SHIFT));
    EXPECT_EQ(hostShown, "C:\\Sequencer\\seq.exe");
    EXPECT_FALSE(applyAtFirst);
    EXPECT_TRUE(storedBeforeOk);

    const HotKey typed{'Q', HotKey::kModControl};
    EXPECT_EQ(m_frame->m_settings.ReadHotKey(), typed);
    EXPECT_EQ(m_frame->m_settings.m_hotKey, typed);
    EXPECT_FALSE(KeyIsFree(MOD_CONTROL, 'Q'));
    EXPECT_TRUE(KeyIsFree(kStoredRegistered, VK_F9));
    EXPECT_EQ(m_frame->m_settings.m_strHostProgram, "D:\\Other\\host.exe");

    // The host program reaches the profile when the main window closes, and the next page shows
    // it again.
    CloseFrame(m_frame);
    m_frame = MakeFrame();
    ASSERT_NE(m_frame, nullptr);
    OpenPage([&](HWND sheet, HWND page) {
        shown = ShownKey(page);
        hostShown = test::ItemText(page, IDC_HOTKEY_HOST_PROGRAM);
        PropSheet_PressButton(sheet, PSBTN_CANCEL);
    });
    EXPECT_EQ(shown, MAKEWORD('Q', HOTKEYF_CONTROL));
    EXPECT_EQ(hostShown, "D:\\Other\\host.exe");
}

TEST_F(HotKeyPageTest, AKeyAnotherProgramHoldsIsReportedAndThePreviousKeyStaysInForce) {
    constexpr int kOtherProgramsId = 7;
    ASSERT_TRUE(RegisterHotKey(nullptr, kOtherProgramsId, MOD_ALT | MOD_SHIFT, VK_F8));
    WORD shownAfter = 0;
    bool previousHeld = false;
    std::vector<curvio::test::AnsweredBox> boxes;
    OpenPage([&](HWND sheet, HWND page) {
        ChooseKey(page, VK_F8, HOTKEYF_ALT | HOTKEYF_SHIFT);
        {
            const curvio::test::CAnsweredBoxes answered;
            PropSheet_PressButton(sheet, PSBTN_APPLYNOW);
            Pump();
            boxes = answered.Boxes();
        }
        shownAfter = ShownKey(page);
        previousHeld = !KeyIsFree(kStoredRegistered, VK_F9);
        PropSheet_PressButton(sheet, PSBTN_CANCEL);
    });
    UnregisterHotKey(nullptr, kOtherProgramsId);

    ASSERT_EQ(boxes.size(), 1u);
    const curvio::test::AnsweredBox& box = boxes.front();
    EXPECT_EQ(box.text, LoadResString(IDS_HOTKEY_TAKEN));
    EXPECT_TRUE(box.helpButton);
    EXPECT_EQ(box.helpContext, 0x40007u);
    EXPECT_EQ(shownAfter, MAKEWORD(VK_F9, HOTKEYF_CONTROL | HOTKEYF_SHIFT));
    EXPECT_TRUE(previousHeld);
    // The refused key is stored all the same: the next start tries it again.
    EXPECT_EQ(m_frame->m_settings.ReadHotKey(),
              (HotKey{VK_F8, HotKey::kModAlt | HotKey::kModShift}));
}

TEST_F(HotKeyPageTest, ClearingTheKeyLeavesTheProgramWithoutASwitchHotKey) {
    bool boxShown = false;
    OpenPage([&](HWND sheet, HWND page) {
        ChooseKey(page, 0, 0);
        const curvio::test::CAnsweredBoxes answered;
        PropSheet_PressButton(sheet, PSBTN_OK);
        boxShown = !answered.Boxes().empty();
    });
    EXPECT_FALSE(boxShown);
    EXPECT_TRUE(KeyIsFree(kStoredRegistered, VK_F9));
    EXPECT_EQ(m_frame->m_settings.ReadHotKey(), std::nullopt);
    EXPECT_EQ(m_frame->m_settings.m_hotKey, std::nullopt);
}

TEST_F(HotKeyPageTest, BrowsePutsTheChosenProgramFileIntoTheFieldAndHelpOpensThePagesTopic) {
    const std::filesystem::path program =
        std::filesystem::temp_directory_path() / (m_company + ".exe");
    std::ofstream(program, std::ios::binary) << "MZ";
    m_frame->m_bRecordHelp = true;
    std::string chosen;
    OpenPage([&](HWND sheet, HWND page) {
        test::WhenDialogShows([&](HWND dialog) {
            // The file name box of the open dialog.
            constexpr int kFileNameBox = 0x47C;
            SetDlgItemTextA(dialog, kFileNameBox, program.string().c_str());
            test::Press(dialog, IDOK);
        });
        test::Press(page, IDC_HOTKEY_BROWSE);
        chosen = test::ItemText(page, IDC_HOTKEY_HOST_PROGRAM);
        HWND control = GetDlgItem(page, IDC_HOTKEY_KEY);
        HELPINFO info{};
        info.cbSize = sizeof info;
        info.iContextType = HELPINFO_WINDOW;
        info.iCtrlId = IDC_HOTKEY_KEY;
        info.hItemHandle = control;
        info.dwContextId = GetWindowContextHelpId(control);
        SendMessageA(page, WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
        PropSheet_PressButton(sheet, PSBTN_CANCEL);
    });
    std::error_code ignored;
    std::filesystem::remove(program, ignored);
    EXPECT_EQ(std::filesystem::path(chosen), program);
    EXPECT_EQ(m_frame->m_help, (std::vector<HelpCall>{{131257, HELP_CONTEXT}}));
}

} // namespace
