#pragma once
// Reads the first message box the thread shows while the watch lives, and closes it with OK:
// for steps that run a command which may tell the user something.
#include "framework/docview/win_app.h"

#include <windows.h>

#include <string>

namespace test {

struct ShownBox {
    bool seen = false;
    std::string text;
    bool helpButton = false;
    DWORD helpContext = 0;
};

class MessageBoxWatch {
public:
    MessageBoxWatch() {
        Box() = {};
        m_hook = SetWindowsHookExA(WH_CBT, Answer, nullptr, GetCurrentThreadId());
    }
    MessageBoxWatch(const MessageBoxWatch&) = delete;
    MessageBoxWatch& operator=(const MessageBoxWatch&) = delete;
    ~MessageBoxWatch() { UnhookWindowsHookEx(m_hook); }

    // The box seen so far; its help context is the one the application noted for it.
    static ShownBox& Box() {
        static ShownBox box;
        return box;
    }

private:
    static LRESULT CALLBACK Answer(int code, WPARAM wParam, LPARAM lParam) {
        if (code == HCBT_ACTIVATE && !Box().seen) {
            auto box = reinterpret_cast<HWND>(wParam);
            char name[32] = {};
            GetClassNameA(box, name, sizeof name);
            if (lstrcmpA(name, "#32770") == 0 && GetDlgItem(box, 0xFFFF)) {
                ShownBox& shown = Box();
                shown.seen = true;
                char text[1024] = {};
                GetWindowTextA(GetDlgItem(box, 0xFFFF), text, sizeof text);
                shown.text = text;
                shown.helpButton = GetDlgItem(box, IDHELP) != nullptr;
                shown.helpContext = GetApp() ? GetApp()->m_dwPromptContext : 0;
                PostMessageA(box, WM_COMMAND, IDOK, 0);
            }
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    HHOOK m_hook = nullptr;
};

} // namespace test
