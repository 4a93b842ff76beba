// The target track dialog from the resource module, driven from a timer inside its own modal
// loop as a user would: it opens on the last chosen track, refuses a number that names no
// track, and remembers the track chosen with OK but not one left with Cancel.
#include "host/target_track_dialog.h"
#include "recording_prompt.h"
#include "resources/resource_ids.h"

#include "windows_path.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using curvio::test::WindowsPath;

// Runs `step` once the thread's dialog is up; the dialog's modal loop dispatches the timer.
std::function<void(HWND)> g_step;

BOOL CALLBACK FindDialog(HWND wnd, LPARAM found) {
    char name[16];
    if (GetClassNameA(wnd, name, sizeof name) && std::string(name) == "#32770" &&
        IsWindowVisible(wnd)) {
        *reinterpret_cast<HWND*>(found) = wnd;
        return FALSE;
    }
    return TRUE;
}

void CALLBACK OnTimer(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND dialog = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindDialog, reinterpret_cast<LPARAM>(&dialog));
    if (!dialog || !g_step)
        return;
    KillTimer(nullptr, timer);
    auto step = std::move(g_step);
    g_step = nullptr;
    step(dialog);
}

std::string ComboText(HWND dialog) {
    char text[32] = {};
    GetDlgItemTextA(dialog, IDC_TARGET_TRACK_LIST, text, sizeof text);
    return text;
}

TEST(TargetTrackDialog, OpensOnTheLastTrackAndKeepsOnlyConfirmedChoices) {
    HMODULE resources =
        LoadLibraryExA(WindowsPath(CRVRES_DLL).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(resources, nullptr);
    test::CRecordingPrompt prompt;
    EXPECT_EQ(LastChosenTrack(), 0);

    // First opening: track "1" selected, OK available. Type a number beyond the list, press OK:
    // refused with the system's text for an invalid parameter, the dialog stays. Then 12.
    std::string firstText;
    bool okEnabled = false;
    size_t shownAfterRefusal = 0;
    g_step = [&](HWND dialog) {
        firstText = ComboText(dialog);
        okEnabled = IsWindowEnabled(GetDlgItem(dialog, IDOK));
        HWND combo = GetDlgItem(dialog, IDC_TARGET_TRACK_LIST);
        EXPECT_EQ(SendMessageA(combo, CB_GETCOUNT, 0, 0), 256);
        SetWindowTextA(combo, "300");
        SendMessageA(dialog, WM_COMMAND, IDOK, 0);
        shownAfterRefusal = prompt.shown.size();
        EXPECT_TRUE(IsWindow(dialog));
        SetWindowTextA(combo, "12");
        SendMessageA(dialog, WM_COMMAND, IDOK, 0);
    };
    SetTimer(nullptr, 0, 20, OnTimer);
    EXPECT_EQ(ChooseTargetTrack(prompt, resources, nullptr), std::optional<std::uint8_t>(11));
    EXPECT_EQ(firstText, "1");
    EXPECT_TRUE(okEnabled);
    ASSERT_EQ(shownAfterRefusal, 1u);
    EXPECT_EQ(prompt.shown[0].type, UINT(MB_ICONERROR));
    EXPECT_EQ(LastChosenTrack(), 11);

    // Second opening: on track "12". Choose "200" from the list, then cancel: nothing chosen,
    // the last track stays.
    std::string secondText;
    g_step = [&](HWND dialog) {
        secondText = ComboText(dialog);
        SendDlgItemMessageA(dialog, IDC_TARGET_TRACK_LIST, CB_SETCURSEL, 199, 0);
        SendMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    };
    SetTimer(nullptr, 0, 20, OnTimer);
    EXPECT_EQ(ChooseTargetTrack(prompt, resources, nullptr), std::nullopt);
    EXPECT_EQ(secondText, "12");
    EXPECT_EQ(LastChosenTrack(), 11);
    FreeLibrary(resources);
}

} // namespace
