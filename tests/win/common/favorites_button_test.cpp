/*
 * Opens a real file dialog with the favorites button hooked in and checks the button's place, its
 * text and what a click does. RunFileDialog blocks in the dialog's modal loop, so a timer started
 * beforehand calls DriveDialog from inside that loop. DriveDialog copies what it finds into g_seen
 * and cancels the dialog; the test compares the values after the call has returned.
 */
#include "main_frame_fixture.h"

#include "framework/docview/file_dialog.h"
#include "common/favorites_button.h"

#include <commdlg.h>

#include <string>

namespace {

// Holds copies rather than window handles, because the dialog is gone by the time the test checks
// them.
struct Seen {
    bool found = false;
    std::string buttonText;
    RECT cancel{};
    RECT button{};
    std::string nameAfter;
    std::string folderAfter;
};
Seen g_seen;

BOOL CALLBACK FindDialog(HWND wnd, LPARAM out) {
    DWORD process = 0;
    GetWindowThreadProcessId(wnd, &process);
    char name[32] = {};
    GetClassNameA(wnd, name, sizeof name);
    // Class "#32770" is shared by dialogs of other programs, hence the process check; a dialog not
    // yet shown is passed over.
    if (process == GetCurrentProcessId() && lstrcmpA(name, "#32770") == 0 && IsWindowVisible(wnd)) {
        *reinterpret_cast<HWND*>(out) = wnd;
        return FALSE;
    }
    return TRUE;
}

RECT RectIn(HWND dialog, HWND child) {
    RECT rect{};
    GetWindowRect(child, &rect);
    // Treats the rectangle as two points and converts them from the screen to the dialog, so its
    // position on the screen does not matter.
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// Runs inside the dialog's modal loop: looks at the button, presses it, then cancels.
void CALLBACK DriveDialog(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND dialog = nullptr;
    EnumWindows(FindDialog, reinterpret_cast<LPARAM>(&dialog));
    // The timer stays alive here, so the next tick looks again.
    if (!dialog)
        return;
    // Stopped before the dialog is driven, or a later tick could press the button a second time.
    KillTimer(nullptr, timer);
    HWND button = GetDlgItem(dialog, kFavoritesButtonId);
    g_seen.found = button != nullptr;
    if (button) {
        char text[64] = {};
        GetWindowTextA(button, text, sizeof text);
        g_seen.buttonText = text;
        g_seen.cancel = RectIn(dialog, GetDlgItem(dialog, IDCANCEL));
        g_seen.button = RectIn(dialog, button);
        HWND name = GetDlgItem(dialog, 1148) ? GetDlgItem(dialog, 1148) : GetDlgItem(dialog, 1152);
        SetWindowTextA(name, "keep.cvd");
        // Sent, so the click has been handled when the name and folder are read below.
        SendMessageA(button, BM_CLICK, 0, 0);
        char after[MAX_PATH] = {};
        GetWindowTextA(name, after, sizeof after);
        g_seen.nameAfter = after;
        char folder[MAX_PATH] = {};
        SendMessageA(dialog, CDM_GETFOLDERPATH, sizeof folder, reinterpret_cast<LPARAM>(folder));
        g_seen.folderAfter = folder;
    }
    // Also reached when the button is missing; otherwise the dialog would stay open and the test
    // would hang.
    PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
}

TEST_F(MainFrameTest, FavoritesButtonSitsBelowCancelAndShowsTheFavoritesFolder) {
    UseOwnProgramFolder(); // the favorites folder it makes goes with the test's own folder
    const std::string folder = FavoritesRootFolder();
    CreateDirectoryA(folder.c_str(), nullptr);
    ASSERT_NE(GetFileAttributesA(folder.c_str()), INVALID_FILE_ATTRIBUTES) << folder;
    g_seen = {};
    // A timer without a window posts to this thread's queue, and the dialog's loop dispatches it
    // to DriveDialog.
    UINT_PTR timer = SetTimer(nullptr, 0, 200, DriveDialog);
    FileDialogOptions options;
    options.open = true;
    options.filter = FilterFromLines(LoadResString(IDS_DOCUMENT_FILTER));
    options.defaultExtension = "cvd";
    options.hook = FavoritesButtonHook;
    EXPECT_FALSE(RunFileDialog(nullptr, options).has_value());
    // Covers the case that the dialog never came up and DriveDialog did not stop the timer.
    KillTimer(nullptr, timer);

    ASSERT_TRUE(g_seen.found);
    EXPECT_EQ(g_seen.buttonText, LoadResString(IDS_FAVORITES_BUTTON));
    EXPECT_EQ(g_seen.button.left, g_seen.cancel.left);
    // With Cancel ending at 60, the button has to start at 66.
    EXPECT_EQ(g_seen.button.top, g_seen.cancel.bottom + 6);
    EXPECT_EQ(g_seen.button.right - g_seen.button.left, g_seen.cancel.right - g_seen.cancel.left);
    EXPECT_EQ(g_seen.button.bottom - g_seen.button.top, g_seen.cancel.bottom - g_seen.cancel.top);
    // The typed name comes back, and the dialog now shows the favorites folder.
    EXPECT_EQ(g_seen.nameAfter, "keep.cvd");
    EXPECT_EQ(lstrcmpiA(g_seen.folderAfter.c_str(), folder.c_str()), 0)
        << g_seen.folderAfter << " / " << folder;
    // Removes the folder if it is empty.
    RemoveDirectoryA(folder.c_str());
}

} // namespace
