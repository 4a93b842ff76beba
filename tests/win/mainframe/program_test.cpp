// The program as a separate process: its main window with a new curve document, the toolbar
// controls bound to it, a screenshot for a person, and the close request that writes the
// settings before the documents are asked to save.
#include "framework/system/registry_key.h"
#include "framework/system/registry_profile.h"
#include "resources/resource_ids.h"
#include "win_test_support.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr DWORD kTimeout = 20000;

struct Found {
    int id;
    HWND wnd;
};

BOOL CALLBACK FindId(HWND child, LPARAM data) {
    auto* found = reinterpret_cast<Found*>(data);
    if (GetDlgCtrlID(child) == found->id) {
        found->wnd = child;
        return FALSE;
    }
    return TRUE;
}

HWND Descendant(HWND parent, int id) {
    Found found{id, nullptr};
    EnumChildWindows(parent, FindId, reinterpret_cast<LPARAM>(&found));
    return found.wnd;
}

HWND WaitForBox(DWORD process) {
    return WaitForWindow([&] { return VisibleDialogOf(process); }, kTimeout);
}

class ProgramTest : public ::testing::Test {
protected:
    // The program's own profile; its settings section is cleared before and after.
    ProgramTest() : m_profile("Curvio", "curvio") {}
    void SetUp() override {
        Clear();
        // No tip dialog in front of the main window.
        m_profile.WriteProfileBinary("Options", "GeneralOptions",
                                     GeneralOptionsWithoutStartupTips());
    }
    void TearDown() override { Clear(); }
    void Clear() {
        CRegKey app = CRegKey::Open(HKEY_CURRENT_USER, m_profile.AppKeyPath(), KEY_ALL_ACCESS);
        if (app)
            DelRegTree(app.Get(), "Options");
    }
    CRegistryProfile m_profile;
};

TEST_F(ProgramTest, NewDocumentFillsTheToolbarsAndCloseWritesTheSettingsBeforeAskingToSave) {
    ChildProcess program(WinePath(CURVIO_EXE), "");
    ASSERT_TRUE(program.Started());
    HWND main = WaitForShownMainWindow(program.Id(), kTimeout);
    ASSERT_NE(main, nullptr);
    HWND kind = Descendant(main, IDC_EVENT_KIND);
    ASSERT_NE(kind, nullptr);
    // The controls follow the new document once the program is idle.
    ASSERT_NE(WaitForWindow([&] { return IsWindowEnabled(kind) ? kind : nullptr; }, kTimeout),
              nullptr);
    EXPECT_EQ(SendMessageA(kind, CB_GETCURSEL, 0, 0), 0);
    EXPECT_EQ(WindowText(Descendant(main, IDC_STEP)), "0.050");
    EXPECT_EQ(WindowText(Descendant(main, IDC_BEATS)), "4");
    EXPECT_EQ(SendMessageA(Descendant(main, IDC_ZOOM), CB_GETCURSEL, 0, 0), 6);
    HWND tpqn = Descendant(main, IDC_TPQN);
    EXPECT_EQ(SendMessageA(tpqn, CB_GETITEMDATA, SendMessageA(tpqn, CB_GETCURSEL, 0, 0), 0), 120);
    EXPECT_FALSE(IsWindowEnabled(Descendant(main, IDC_PARAMETER)));

    // The picture shows the window once it has painted: an update of another thread's windows
    // sends their paint messages and returns when they were handled.
    RedrawWindow(main, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    CreateDirectoryA(CURVIO_TEST_OUTPUT, nullptr);
    EXPECT_TRUE(SaveScreenshot(main, std::string(CURVIO_TEST_OUTPUT) + "\\main_window.bmp"));

    // The only document window is maximised, so the caption shows the child's title in
    // brackets; a change through the channel list marks it modified there.
    char caption[256] = {};
    GetWindowTextA(main, caption, sizeof caption);
    const std::string title = caption;
    EXPECT_NE(title.find(" - ["), std::string::npos) << title;
    ASSERT_EQ(title.back(), ']') << title;
    HWND channel = Descendant(main, IDC_CHANNEL);
    SendMessageA(channel, CB_SETCURSEL, 4, 0);
    SendMessageA(GetParent(channel), WM_COMMAND, MAKEWPARAM(IDC_CHANNEL, CBN_SELENDOK),
                 reinterpret_cast<LPARAM>(channel));
    GetWindowTextA(main, caption, sizeof caption);
    EXPECT_EQ(std::string(caption), title.substr(0, title.size() - 1) + " *]");

    const std::string section = "Options";
    // What the program read at start-up is written again at the close.
    m_profile.DeleteProfileEntry(section, "GeneralOptions");
    PostMessageA(main, WM_CLOSE, 0, 0);
    HWND box = WaitForBox(program.Id());
    ASSERT_NE(box, nullptr);
    // The question about the document comes after the settings and the bar state are stored.
    EXPECT_TRUE(m_profile.GetProfileBinary(section, "WindowLayout").has_value());
    EXPECT_TRUE(m_profile.GetProfileBinary(section, "GeneralOptions").has_value());
    EXPECT_GT(m_profile.GetProfileInt(section + "\\BarState-Summary", "Bars", 0), 0);
    PostMessageA(box, WM_COMMAND, IDCANCEL, 0);
    EXPECT_EQ(program.Wait(1000), static_cast<DWORD>(STILL_ACTIVE));
    EXPECT_TRUE(IsWindow(main));

    // Also the second time, then without saving the program ends.
    m_profile.DeleteProfileEntry(section, "WindowLayout");
    PostMessageA(main, WM_CLOSE, 0, 0);
    box = WaitForBox(program.Id());
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(m_profile.GetProfileBinary(section, "WindowLayout").has_value());
    PostMessageA(box, WM_COMMAND, IDNO, 0);
    EXPECT_EQ(program.Wait(kTimeout), 0u);
}

} // namespace
