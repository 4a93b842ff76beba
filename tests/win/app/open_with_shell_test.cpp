// Opening a command text with the shell: a program with parameters opens without a word, and a
// text the shell cannot open gives one error box with the system's reason.
#include "app/curvio_app.h"
#include "common/shell_services.h"
#include "framework/system/resource_module.h"
#include "framework/system/system_error.h"
#include "resources/resource_ids.h"
#include "support/resource_fixture.h"
#include "win_test_support.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Box {
    std::string caption;
    std::string text;
};
std::vector<Box> g_boxes;

// Notes every message box and closes it.
LRESULT CALLBACK CloseBoxes(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE) {
        auto box = reinterpret_cast<HWND>(wParam);
        char name[16] = {};
        GetClassNameA(box, name, sizeof name);
        if (std::string(name) == "#32770" && GetDlgItem(box, 0xFFFF)) {
            g_boxes.push_back({WindowText(box), WindowText(GetDlgItem(box, 0xFFFF))});
            PostMessageA(box, WM_COMMAND, IDOK, 0);
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    quoted.append(text).append("\"");
    return quoted;
}

class OpenWithShellTest : public curvio::test::ResourceModuleTest {
protected:
    bool Open(const std::string& command) {
        g_boxes.clear();
        HHOOK hook = SetWindowsHookExA(WH_CBT, CloseBoxes, nullptr, GetCurrentThreadId());
        bool opened = OpenWithShell(command, nullptr);
        UnhookWindowsHookEx(hook);
        return opened;
    }
    CCurvioApp m_app;
};

TEST_F(OpenWithShellTest, AProgramWithParametersOpensSilently) {
    // The session helper shows one window and ends.
    EXPECT_TRUE(Open(Quoted(WinePath(SESSION_HELPER_EXE)) + " warm"));
    EXPECT_TRUE(g_boxes.empty());
}

TEST_F(OpenWithShellTest, FailureShowsTheSystemReasonOnce) {
    char temp[MAX_PATH];
    GetTempPathA(sizeof temp, temp);
    const std::string missing =
        std::string(temp) + curvio::test::PerTestName("no such folder") + "\\tool.exe";
    // The parameter names a file of a type nothing is registered for: Wine's shell opens a
    // whole command text by the type of its last word, and the prefix the tests share may have
    // a program registered for the curve documents.
    for (const std::string& command : {missing, Quoted(missing) + " /x \"a b.unregistered\""}) {
        EXPECT_FALSE(Open(command)) << command;
        std::string texts;
        for (const Box& box : g_boxes)
            texts += "\n" + box.caption + ": " + box.text;
        ASSERT_EQ(g_boxes.size(), 1u) << command << texts;
        EXPECT_EQ(g_boxes[0].caption, LoadResString(IDS_CAPTION_ERROR));
        // The system names the missing file or its missing folder, as it sees fit.
        const std::optional<std::string> file = SystemMessageText(ERROR_FILE_NOT_FOUND);
        const std::optional<std::string> folder = SystemMessageText(ERROR_PATH_NOT_FOUND);
        ASSERT_TRUE(file && folder);
        EXPECT_TRUE(g_boxes[0].text == *file || g_boxes[0].text == *folder)
            << command << ": " << g_boxes[0].text;
    }
}

} // namespace
