#include "common/favorites_button.h"

#include "framework/system/resource_module.h"
#include "framework/docview/win_app.h"
#include "resources/resource_ids.h"

#include <commctrl.h>

namespace {
// The gap between Cancel and the button below it.
constexpr int kGap = 6;
// File name controls of the explorer-style dialogs: the old-style edit, the new-style combo,
// and the control after the file name label.
constexpr int kFileNameEdit = 1152;
constexpr int kFileNameCombo = 1148;
constexpr int kFileNameLabel = 1090;

RECT ChildRect(HWND dialog, HWND child) {
    RECT rect{};
    GetWindowRect(child, &rect);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

void PlaceButton(HWND dialog) {
    HWND cancel = GetDlgItem(dialog, IDCANCEL);
    HWND button = GetDlgItem(dialog, kFavoritesButtonId);
    if (!cancel || !button)
        return;
    RECT rect = ChildRect(dialog, cancel);
    int height = rect.bottom - rect.top;
    SetWindowPos(button, nullptr, rect.left, rect.bottom + kGap, rect.right - rect.left, height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

HWND FileNameControl(HWND dialog) {
    if (HWND edit = GetDlgItem(dialog, kFileNameEdit))
        return edit;
    if (HWND combo = GetDlgItem(dialog, kFileNameCombo))
        return combo;
    HWND label = GetDlgItem(dialog, kFileNameLabel);
    return label ? GetNextDlgTabItem(dialog, label, FALSE) : nullptr;
}

// Puts the favorites folder into the file name field and presses OK, so the dialog changes
// to it; then the name typed before comes back.
void ShowFavorites(HWND dialog) {
    HWND name = FileNameControl(dialog);
    if (!name)
        return;
    char typed[MAX_PATH] = {};
    GetWindowTextA(name, typed, sizeof typed);
    SetWindowTextA(name, FavoritesRootFolder().c_str());
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK)));
    if (IsWindow(name))
        SetWindowTextA(name, typed);
}

LRESULT CALLBACK DialogSubclass(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                DWORD_PTR) {
    switch (msg) {
    case WM_COMMAND:
        if (LOWORD(wParam) == kFavoritesButtonId && HIWORD(wParam) == BN_CLICKED) {
            ShowFavorites(dialog);
            return 0;
        }
        break;
    case WM_SIZE: {
        LRESULT result = DefSubclassProc(dialog, msg, wParam, lParam);
        PlaceButton(dialog);
        return result;
    }
    case WM_GETMINMAXINFO: {
        LRESULT result = DefSubclassProc(dialog, msg, wParam, lParam);
        if (HWND button = GetDlgItem(dialog, kFavoritesButtonId)) {
            RECT rect{};
            GetWindowRect(button, &rect);
            reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize.y +=
                rect.bottom - rect.top + kGap;
        }
        return result;
    }
    default:
        break;
    }
    return DefSubclassProc(dialog, msg, wParam, lParam);
}
} // namespace

std::string FavoritesRootFolder() {
    std::string program = GetApp() ? GetApp()->m_strExePath : std::string();
    if (program.empty()) {
        char path[MAX_PATH] = {};
        GetModuleFileNameA(nullptr, path, sizeof path);
        program = path;
    }
    return program.substr(0, program.find_last_of("\\/")) + "\\favorite";
}

UINT_PTR CALLBACK FavoritesButtonHook(HWND hookDialog, UINT msg, WPARAM, LPARAM) {
    HWND dialog = GetParent(hookDialog);
    if (msg == WM_INITDIALOG) {
        HWND cancel = GetDlgItem(dialog, IDCANCEL);
        if (!cancel)
            return 0;
        std::string text = LoadResString(IDS_FAVORITES_BUTTON);
        HWND button = CreateWindowExA(
            0, "BUTTON", text.c_str(), WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, 0, 0,
            0, dialog, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFavoritesButtonId)),
            GetModuleHandleA(nullptr), nullptr);
        SendMessageA(button, WM_SETFONT, SendMessageA(dialog, WM_GETFONT, 0, 0), FALSE);
        PlaceButton(dialog);
        SetWindowSubclass(dialog, DialogSubclass, 1, 0);
    } else if (msg == WM_DESTROY) {
        RemoveWindowSubclass(dialog, DialogSubclass, 1);
    }
    return 0;
}
