#include "target_track_dialog.h"

#include "framework/system/system_error.h"
#include "resources/resource_ids.h"

#include <string>

namespace {

constexpr int kTrackCount = 256;

std::uint8_t g_lastChosenTrack = 0;

struct DialogState {
    IUserPrompt& prompt;
    std::optional<std::uint8_t> chosen;
};

HWND TrackList(HWND dialog) {
    return GetDlgItem(dialog, IDC_TARGET_TRACK_LIST);
}

// OK makes sense only while one of the listed tracks is selected.
void UpdateOkButton(HWND dialog) {
    const LRESULT index = SendMessageA(TrackList(dialog), CB_GETCURSEL, 0, 0);
    EnableWindow(GetDlgItem(dialog, IDOK), index >= 0 && index < kTrackCount);
}

// The typed or selected number, minus one, when it names a track; the text may be anything.
std::optional<std::uint8_t> TypedTrack(HWND dialog) {
    BOOL ok = FALSE;
    const int number = static_cast<int>(GetDlgItemInt(dialog, IDC_TARGET_TRACK_LIST, &ok, TRUE));
    if (!ok || number < 1 || number > kTrackCount)
        return std::nullopt;
    return static_cast<std::uint8_t>(number - 1);
}

INT_PTR CALLBACK TargetTrackProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: {
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        HWND list = TrackList(dialog);
        for (int track = 1; track <= kTrackCount; ++track)
            SendMessageA(list, CB_ADDSTRING, 0,
                         reinterpret_cast<LPARAM>(std::to_string(track).c_str()));
        SendMessageA(list, CB_SETCURSEL, g_lastChosenTrack, 0);
        UpdateOkButton(dialog);
        return TRUE;
    }
    case WM_COMMAND: {
        auto* state = reinterpret_cast<DialogState*>(GetWindowLongPtrA(dialog, DWLP_USER));
        const WORD id = LOWORD(wParam);
        const WORD code = HIWORD(wParam);
        if (id == IDC_TARGET_TRACK_LIST && (code == CBN_SELCHANGE || code == CBN_EDITCHANGE)) {
            UpdateOkButton(dialog);
            return TRUE;
        }
        if (id == IDOK) {
            const std::optional<std::uint8_t> track = TypedTrack(dialog);
            if (!track) {
                ShowSystemError(state->prompt, "", ERROR_INVALID_PARAMETER, 0);
                SetFocus(TrackList(dialog));
                return TRUE;
            }
            g_lastChosenTrack = *track;
            state->chosen = track;
            EndDialog(dialog, IDOK);
            return TRUE;
        }
        if (id == IDCANCEL) {
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        }
        return FALSE;
    }
    default:
        return FALSE;
    }
}

} // namespace

std::uint8_t LastChosenTrack() {
    return g_lastChosenTrack;
}

std::optional<std::uint8_t> ChooseTargetTrack(IUserPrompt& prompt, HINSTANCE resources,
                                              HWND owner) {
    DialogState state{prompt, std::nullopt};
    DialogBoxParamA(resources, MAKEINTRESOURCEA(IDD_TARGET_TRACK), owner, TargetTrackProc,
                    reinterpret_cast<LPARAM>(&state));
    return state.chosen;
}
