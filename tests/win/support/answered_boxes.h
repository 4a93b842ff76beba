#pragma once
// Message boxes of the test thread answered as they come up: while an CAnsweredBoxes lives, each
// box (a "#32770" window activated on this thread) has its text noted and is closed with OK.
#include <windows.h>

#include <string>
#include <vector>

namespace curvio::test {

class CAnsweredBoxes {
public:
    CAnsweredBoxes() {
        s_texts.clear();
        m_hook = SetWindowsHookExA(WH_CBT, Answer, nullptr, GetCurrentThreadId());
    }
    ~CAnsweredBoxes() { UnhookWindowsHookEx(m_hook); }
    CAnsweredBoxes(const CAnsweredBoxes&) = delete;
    CAnsweredBoxes& operator=(const CAnsweredBoxes&) = delete;

    // The texts of the boxes so far, in the order they came; Clear starts the list again.
    const std::vector<std::string>& Texts() const { return s_texts; }
    void Clear() { s_texts.clear(); }

private:
    static LRESULT CALLBACK Answer(int code, WPARAM wParam, LPARAM lParam) {
        if (code == HCBT_ACTIVATE) {
            auto box = reinterpret_cast<HWND>(wParam);
            char name[32] = {};
            GetClassNameA(box, name, sizeof name);
            if (lstrcmpA(name, "#32770") == 0) {
                // A message box's text is the static control with id 0xFFFF.
                char text[2048] = {};
                GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
                s_texts.push_back(text);
                PostMessageA(box, WM_COMMAND, IDOK, 0);
            }
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static inline std::vector<std::string> s_texts;
    HHOOK m_hook = nullptr;
};

} // namespace curvio::test
