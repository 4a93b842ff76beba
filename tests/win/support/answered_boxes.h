#pragma once
// Message boxes of the test thread answered as they come up: while an CAnsweredBoxes lives, each
// box (a "#32770" window with a message text, activated on this thread) is noted with its text,
// whether it has a Help button and the help context the application noted for it, and is
// closed with OK.
#include "framework/docview/win_app.h"

#include <windows.h>

#include <string>
#include <vector>

namespace curvio::test {

struct AnsweredBox {
    std::string text;
    bool helpButton = false;
    DWORD helpContext = 0;
};

class CAnsweredBoxes {
public:
    CAnsweredBoxes() {
        s_boxes.clear();
        m_hook = SetWindowsHookExA(WH_CBT, Answer, nullptr, GetCurrentThreadId());
    }
    ~CAnsweredBoxes() { UnhookWindowsHookEx(m_hook); }
    CAnsweredBoxes(const CAnsweredBoxes&) = delete;
    CAnsweredBoxes& operator=(const CAnsweredBoxes&) = delete;

    // The boxes so far, in the order they came, and their texts; Clear starts the list again.
    const std::vector<AnsweredBox>& Boxes() const { return s_boxes; }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const AnsweredBox& box : s_boxes)
            texts.push_back(box.text);
        return texts;
    }
    void Clear() { s_boxes.clear(); }

private:
    static LRESULT CALLBACK Answer(int code, WPARAM wParam, LPARAM lParam) {
        if (code == HCBT_ACTIVATE) {
            auto box = reinterpret_cast<HWND>(wParam);
            char name[32] = {};
            GetClassNameA(box, name, sizeof name);
            if (lstrcmpA(name, "#32770") == 0 && GetDlgItem(box, 0xFFFF)) {
                // A message box's text is the static control with id 0xFFFF.
                char text[2048] = {};
                GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
                s_boxes.push_back({text, GetDlgItem(box, IDHELP) != nullptr,
                                   GetApp() ? GetApp()->m_dwPromptContext : 0});
                PostMessageA(box, WM_COMMAND, IDOK, 0);
            }
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static inline std::vector<AnsweredBox> s_boxes;
    HHOOK m_hook = nullptr;
};

} // namespace curvio::test
