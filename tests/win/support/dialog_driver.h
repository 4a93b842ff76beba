#pragma once
// Drives a modal dialog from inside its own modal loop, as a user would: a thread timer finds
// the thread's newly shown dialog and runs the test's step on it once.
#include <windows.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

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

// The dialogs that were already up when the step was armed (a property sheet whose page opens
// the dialog): the step waits for a new one, however late it shows.
inline std::vector<HWND>& DialogsBeforeStep() {
    static std::vector<HWND> dialogs;
    return dialogs;
}

inline BOOL CALLBACK CollectVisibleDialogs(HWND wnd, LPARAM found) {
    char name[16] = {};
    if (GetClassNameA(wnd, name, sizeof name) && std::string(name) == "#32770" &&
        IsWindowVisible(wnd))
        reinterpret_cast<std::vector<HWND>*>(found)->push_back(wnd);
    return TRUE;
}

inline std::vector<HWND> VisibleThreadDialogs() {
    std::vector<HWND> dialogs;
    EnumThreadWindows(GetCurrentThreadId(), CollectVisibleDialogs,
                      reinterpret_cast<LPARAM>(&dialogs));
    return dialogs;
}

inline void CALLBACK RunDialogStep(HWND, UINT, UINT_PTR timer, DWORD) {
    if (!PendingDialogStep())
        return;
    const std::vector<HWND>& before = DialogsBeforeStep();
    HWND dialog = nullptr;
    for (HWND shown : VisibleThreadDialogs())
        if (std::find(before.begin(), before.end(), shown) == before.end()) {
            dialog = shown;
            break;
        }
    if (!dialog)
        return;
    KillTimer(nullptr, timer);
    auto step = std::move(PendingDialogStep());
    PendingDialogStep() = nullptr;
    step(dialog);
}

// Runs `step` on the next dialog this thread shows; call before opening it.
inline void WhenDialogShows(std::function<void(HWND)> step) {
    PendingDialogStep() = std::move(step);
    DialogsBeforeStep() = VisibleThreadDialogs();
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
