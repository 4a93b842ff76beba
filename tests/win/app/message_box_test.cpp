// The application's message boxes: the caption follows the icon, and boxes without an icon
// show the application name with an exclamation icon unless their buttons say otherwise.
#include "app/curvio_app.h"
#include "framework/system/resource_module.h"
#include "resources/resource_ids.h"
#include "win_test_support.h"

#include <gtest/gtest.h>

namespace {

// Result of one Show call. A box without an icon and no box at all both leave icon null, so seen
// tells them apart.
struct ShownBox {
    std::string caption;
    HICON icon = nullptr;
    bool seen = false;
};
// A hook procedure gets no pointer from its caller, so WatchBoxes hands its findings to Show
// through this global.
ShownBox g_shown;

BOOL CALLBACK FindIcon(HWND child, LPARAM data) {
    char name[32] = {};
    GetClassNameA(child, name, sizeof name);
    // The box's text is a Static control too; the type bits of the style pick out the one that
    // holds an icon.
    if (lstrcmpiA(name, "Static") == 0 &&
        (GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON)
        *reinterpret_cast<HICON*>(data) =
            reinterpret_cast<HICON>(SendMessageA(child, STM_GETICON, 0, 0));
    return TRUE;
}

BOOL CALLBACK FindButton(HWND child, LPARAM data) {
    char name[32] = {};
    GetClassNameA(child, name, sizeof name);
    if (lstrcmpiA(name, "Button") != 0)
        return TRUE;
    *reinterpret_cast<int*>(data) = GetDlgCtrlID(child);
    // Stops at the first button, so an MB_YESNO box gives IDYES and an MB_ABORTRETRYIGNORE box
    // gives IDABORT.
    return FALSE;
}

// Records the box when it is activated and presses its first button.
LRESULT CALLBACK WatchBoxes(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE) {
        auto box = reinterpret_cast<HWND>(wParam);
        char className[32] = {};
        GetClassNameA(box, className, sizeof className);
        // A box can be activated more than once; the seen flag keeps the first record and prevents
        // a second press.
        if (lstrcmpA(className, "#32770") == 0 && !g_shown.seen) {
            g_shown.seen = true;
            g_shown.caption = WindowText(box);
            EnumChildWindows(box, FindIcon, reinterpret_cast<LPARAM>(&g_shown.icon));
            int button = IDOK;
            EnumChildWindows(box, FindButton, reinterpret_cast<LPARAM>(&button));
            // Posted rather than sent, because the box is still being activated here and handles
            // the command once its own loop runs.
            PostMessageA(box, WM_COMMAND, static_cast<WPARAM>(button), 0);
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

class MessageBoxTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_resources =
            LoadLibraryExA(WinePath(CURVIO_RESOURCES).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(s_resources, nullptr);
        SetResourceHandle(s_resources);
    }
    static void TearDownTestSuite() {
        // The handle is withdrawn before the library is freed, so it does not outlast the module.
        SetResourceHandle(nullptr);
        FreeLibrary(s_resources);
    }

    ShownBox Show(UINT type) {
        g_shown = {};
        HHOOK hook = SetWindowsHookExA(WH_CBT, WatchBoxes, nullptr, GetCurrentThreadId());
        // Blocks until the command posted by WatchBoxes closes the box, so g_shown is filled in
        // when it returns. The hook covers this thread, which is the one showing the box.
        AppMessageBox("text", type);
        UnhookWindowsHookEx(hook);
        return g_shown;
    }

    static HMODULE s_resources;
    CCurvioApp m_app;
};
HMODULE MessageBoxTest::s_resources = nullptr;

TEST_F(MessageBoxTest, CaptionAndIconFollowTheType) {
    struct Case {
        UINT type;
        UINT captionId; // 0: the application name
        LPCSTR icon;    // null: no icon
    };
    const Case cases[] = {
        {MB_OK | MB_ICONERROR, IDS_CAPTION_ERROR, IDI_HAND},
        {MB_YESNO | MB_ICONQUESTION, IDS_CAPTION_QUESTION, IDI_QUESTION},
        {MB_OKCANCEL | MB_ICONEXCLAMATION, IDS_CAPTION_WARNING, IDI_EXCLAMATION},
        {MB_OK | MB_ICONINFORMATION, IDS_CAPTION_INFORMATION, IDI_ASTERISK},
        {MB_OK, 0, IDI_EXCLAMATION},
        {MB_OKCANCEL, 0, IDI_EXCLAMATION},
        {MB_YESNOCANCEL, 0, IDI_EXCLAMATION},
        {MB_YESNO, 0, IDI_EXCLAMATION},
        {MB_ABORTRETRYIGNORE, 0, nullptr},
        {MB_RETRYCANCEL, 0, nullptr},
    };
    for (const Case& c : cases) {
        ShownBox shown = Show(c.type);
        // Ends the test when no box came up, as the comparisons below would look at a blank
        // record.
        ASSERT_TRUE(shown.seen) << std::hex << c.type;
        std::string caption = c.captionId ? LoadResString(c.captionId) : m_app.m_strAppName;
        // Guards the next check: a missing string would otherwise match a box with an empty
        // caption.
        EXPECT_FALSE(caption.empty());
        EXPECT_EQ(shown.caption, caption) << std::hex << c.type;
        // With a null module LoadIconA returns the shared system icon, so handles can be compared
        // directly and need no freeing.
        HICON expected = c.icon ? LoadIconA(nullptr, c.icon) : nullptr;
        EXPECT_EQ(shown.icon, expected) << std::hex << c.type;
    }
}

} // namespace
