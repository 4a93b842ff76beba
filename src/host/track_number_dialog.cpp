#include "host/track_number_dialog.h"

#include "core/core_error.h"
#include "core/midi/template_format.h"
#include "framework/system/system_error.h"
#include "resources/resource_ids.h"

#include <string>

namespace {

constexpr int kTracks = 256;

std::uint8_t g_lastSentTrack = 0;

} // namespace

TrackNumberDialog::TrackNumberDialog(HWND parent, const CHostLink& link, IUserPrompt& prompt)
    : CDialogEx(IDD_TRACK_NUMBER, parent), m_link(link), m_prompt(prompt) {}

std::uint8_t TrackNumberDialog::LastSentTrack() {
    return g_lastSentTrack;
}

HWND TrackNumberDialog::Combo() const {
    return GetDlgItem(m_hWnd, IDC_TRACK_NUMBER);
}

bool TrackNumberDialog::OnInitDialog() {
    CDialogEx::OnInitDialog();
    HWND combo = Combo();
    // The combo box's edit box takes digits only.
    HWND edit = ChildWindowFromPoint(combo, POINT{5, 5});
    if (edit && edit != combo)
        SetWindowLongPtrA(edit, GWL_STYLE, GetWindowLongPtrA(edit, GWL_STYLE) | ES_NUMBER);
    for (int track = 1; track <= kTracks; ++track)
        ::SendMessageA(combo, CB_ADDSTRING, 0,
                       reinterpret_cast<LPARAM>(std::to_string(track).c_str()));
    ::SendMessageA(combo, CB_SETCURSEL, g_lastSentTrack, 0);
    return true;
}

bool TrackNumberDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == IDC_TRACK_NUMBER) {
        const UINT code = HIWORD(wParam);
        if (code == CBN_SELCHANGE) {
            const auto index = ::SendMessageA(Combo(), CB_GETCURSEL, 0, 0);
            EnableWindow(GetDlgItem(m_hWnd, IDOK), index >= 0 && index < kTracks);
            return true;
        }
        if (code == CBN_EDITCHANGE) {
            BOOL ok = FALSE;
            const int number = static_cast<int>(GetDlgItemInt(m_hWnd, IDC_TRACK_NUMBER, &ok, TRUE));
            EnableWindow(GetDlgItem(m_hWnd, IDOK), ok && number >= 1 && number <= kTracks);
            return true;
        }
    }
    return CDialogEx::OnCommand(wParam, lParam);
}

void TrackNumberDialog::OnOK() {
    BOOL ok = FALSE;
    const int track = static_cast<int>(GetDlgItemInt(m_hWnd, IDC_TRACK_NUMBER, &ok, TRUE)) - 1;
    if (!ok || track < 0 || track >= kTracks) {
        ShowSystemError(m_prompt, "", ERROR_INVALID_PARAMETER, 0);
        SetFocus(Combo());
        return;
    }
    std::string program;
    try {
        program = curvio::FormatTemplate(m_prompt.Text(IDS_HOST_SELECT_TRACK), {track});
    } catch (const curvio::CoreError& error) {
        m_prompt.Show(error.what(), MB_ICONERROR, 0);
        return;
    }
    // A failed execute has shown its message; the dialog stays for another try.
    if (m_link.DdeExecuteProgram(program) != 0)
        return;
    g_lastSentTrack = static_cast<std::uint8_t>(track);
    EndDialog(IDOK);
}
