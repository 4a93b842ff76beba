#pragma once
// Drives a modal dialog from inside its own modal loop, as a user would: a thread timer finds
// the thread's visible dialog and runs the test's step on it once.
#include <windows.h>

#include <functional>
#include <string>
#include <utility>

namespace test {

inline std::function<void(HWND)>& PendingDialogStep() {
    static std::function<void(HWND)> step;
    return step;
}

inline BOOL CALLBACK FindVisibleDialog(HWND wnd, LPARAM found) {
    char name[16] = {};
    if (GetClassNameA(wnd, name, sizeof name) && std::string(name) == "#32770" &&
        IsWindowVisible(wnd)) {
        *reinterpret_cast<HWND*>(found) = wnd;
        return FALSE;
    }
    return TRUE;
}

inline void CALLBACK RunDialogStep(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND dialog = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindVisibleDialog, reinterpret_cast<LPARAM>(&dialog));
    if (!dialog || !PendingDialogStep())
        return;
    KillTimer(nullptr, timer);
    auto step = std::move(PendingDialogStep());
    PendingDialogStep() = nullptr;
    step(dialog);
}

// Runs `step` on the next dialog this thread shows; call before opening it.
inline void WhenDialogShows(std::function<void(HWND)> step) {
    PendingDialogStep() = std::move(step);
    SetTimer(nullptr, 0, 20, RunDialogStep);
}

inline std::string ItemText(HWND dialog, int id) {
    char text[256] = {};
    GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
}

inline void Press(HWND dialog, int id) {
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

} // namespace test
