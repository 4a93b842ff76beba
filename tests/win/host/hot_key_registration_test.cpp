// The main window registers the stored switch hot key for as long as it exists, and warns when
// another program holds the key.
#include "hot_key_probe.h"
#include "main_frame_fixture.h"

#include "host/switch_hot_key.h"
#include "resources/window_messages.h"
#include "wait_until.h"
#include "win_test_support.h"

namespace {

using curvio::HotKey;

struct ShownBox {
    bool seen = false;
    std::string caption;
    std::string text;
};
ShownBox g_box;

// Reads the first message box of the thread when it is activated and closes it.
LRESULT CALLBACK AnswerBox(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE && !g_box.seen) {
        auto box = reinterpret_cast<HWND>(wParam);
        char name[32] = {};
        GetClassNameA(box, name, sizeof name);
        if (lstrcmpA(name, "#32770") == 0) {
            g_box.seen = true;
            g_box.caption = WindowText(box);
            g_box.text = WindowText(GetDlgItem(box, 0xFFFF));
            PostMessageA(box, WM_COMMAND, IDOK, 0);
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// The switch hot key messages this thread takes from its queue.
std::vector<MSG> g_hotKeys;
LRESULT CALLBACK WatchHotKeys(int code, WPARAM wParam, LPARAM lParam) {
    const auto* msg = reinterpret_cast<const MSG*>(lParam);
    if (code == HC_ACTION && wParam == PM_REMOVE && msg->message == WM_HOTKEY)
        g_hotKeys.push_back(*msg);
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

void TypeKeys(std::initializer_list<WORD> keys) {
    std::vector<INPUT> inputs;
    for (bool up : {false, true})
        for (WORD key : keys) {
            INPUT input{};
            input.type = INPUT_KEYBOARD;
            input.ki.wVk = key;
            input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
            inputs.push_back(input);
        }
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

class HotKeyRegistrationTest : public MainFrameTest {
protected:
    void StoreHotKey(const HotKey& key) {
        CSettings settings(m_app.Profile());
        settings.WriteHotKey(key);
    }
};

TEST_F(HotKeyRegistrationTest, TheStoredKeyIsTheMainWindowsUntilItIsDestroyed) {
    StoreHotKey({VK_F11, HotKey::kModShift | HotKey::kModControl});
    ASSERT_TRUE(KeyIsFree(MOD_SHIFT | MOD_CONTROL, VK_F11));
    CTestMainFrame* frame = MakeFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(KeyIsFree(MOD_SHIFT | MOD_CONTROL, VK_F11));
    // Shift and Control, not the stored bits taken as they are (Alt and Control).
    EXPECT_TRUE(KeyIsFree(MOD_ALT | MOD_CONTROL, VK_F11));

    // Pressing the key gives the main window the switch hot key's message.
    HHOOK hook = SetWindowsHookExA(WH_GETMESSAGE, WatchHotKeys, nullptr, GetCurrentThreadId());
    g_hotKeys.clear();
    ShowWindow(frame->m_hWnd, SW_SHOW);
    SetForegroundWindow(frame->m_hWnd);
    TypeKeys({VK_CONTROL, VK_SHIFT, VK_F11});
    EXPECT_TRUE(curvio::test::WaitUntil(3000, [] { return !g_hotKeys.empty(); }));
    UnhookWindowsHookEx(hook);
    ASSERT_EQ(g_hotKeys.size(), 1u);
    EXPECT_EQ(g_hotKeys[0].hwnd, frame->m_hWnd);
    EXPECT_EQ(g_hotKeys[0].wParam, static_cast<WPARAM>(kSwitchHotKeyId));

    // A new key takes the place of the old one.
    EXPECT_TRUE(RegisterSwitchHotKey(frame->m_hWnd, {'K', HotKey::kModAlt}));
    EXPECT_TRUE(KeyIsFree(MOD_SHIFT | MOD_CONTROL, VK_F11));
    EXPECT_FALSE(KeyIsFree(MOD_ALT, 'K'));

    CloseFrame(frame);
    EXPECT_TRUE(KeyIsFree(MOD_ALT, 'K'));
}

TEST_F(HotKeyRegistrationTest, AKeyHeldByAnotherProgramIsReportedAndTheProgramStartsWithoutIt) {
    constexpr int kOtherProgramsId = 7;
    ASSERT_TRUE(RegisterHotKey(nullptr, kOtherProgramsId, MOD_CONTROL | MOD_ALT, VK_F12));
    StoreHotKey({VK_F12, HotKey::kModControl | HotKey::kModAlt});

    g_box = {};
    HHOOK hook = SetWindowsHookExA(WH_CBT, AnswerBox, nullptr, GetCurrentThreadId());
    CTestMainFrame* frame = MakeFrame();
    UnhookWindowsHookEx(hook);
    UnregisterHotKey(nullptr, kOtherProgramsId);

    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(g_box.seen);
    EXPECT_EQ(g_box.text, LoadResString(IDS_HOTKEY_TAKEN));
    EXPECT_EQ(g_box.caption, LoadResString(IDS_CAPTION_WARNING));
    // The stored key is kept as it was.
    EXPECT_EQ(frame->m_settings.ReadHotKey(),
              (HotKey{VK_F12, HotKey::kModControl | HotKey::kModAlt}));
    CloseFrame(frame);
}

} // namespace
