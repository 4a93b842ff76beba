#pragma once
// Driving the instrument setup as a user would, over the main frame: steps that run on the
// dialogs as they show, and readers of the tree and the program's files.
#include "main_frame_fixture.h"

#include "instruments/tree_state.h"
#include "support/menu_reading.h"

#include <commctrl.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace setup_test {

namespace fs = std::filesystem;

// Each step runs on the innermost dialog of the thread (the visible, enabled one: a modal
// dialog disables its owner), in turn, each once it shows.
inline std::deque<std::function<void(HWND)>>& Steps() {
    static std::deque<std::function<void(HWND)>> steps;
    return steps;
}

inline BOOL CALLBACK FindInnermostDialog(HWND wnd, LPARAM found) {
    char name[16] = {};
    if (GetClassNameA(wnd, name, sizeof name) && std::string(name) == "#32770" &&
        IsWindowVisible(wnd) && IsWindowEnabled(wnd)) {
        *reinterpret_cast<HWND*>(found) = wnd;
        return FALSE;
    }
    return TRUE;
}

inline HWND g_lastDialog = nullptr;

inline void CALLBACK RunStep(HWND, UINT, UINT_PTR, DWORD) {
    HWND dialog = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindInnermostDialog, reinterpret_cast<LPARAM>(&dialog));
    // A step runs once on a dialog; the next step waits for the next dialog to show.
    if (!dialog || dialog == g_lastDialog || Steps().empty())
        return;
    g_lastDialog = dialog;
    auto step = std::move(Steps().front());
    Steps().pop_front();
    step(dialog);
}

// Runs `command` with the steps queued; true when every step ran.
inline bool Drive(std::vector<std::function<void(HWND)>> steps,
                  const std::function<void()>& command) {
    Steps().assign(steps.begin(), steps.end());
    g_lastDialog = nullptr;
    const UINT_PTR timer = SetTimer(nullptr, 0, 20, RunStep);
    command();
    KillTimer(nullptr, timer);
    const bool all = Steps().empty();
    Steps().clear();
    return all;
}

inline void Press(HWND dialog, int id) {
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

inline std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The tree as lines: each item's text indented by its depth.
inline std::vector<std::string> TreeLines(HWND tree) {
    std::vector<std::string> lines;
    std::function<void(HTREEITEM, int)> walk = [&](HTREEITEM item, int depth) {
        for (; item; item = TreeView_GetNextSibling(tree, item)) {
            lines.push_back(std::string(static_cast<size_t>(depth) * 2, ' ') +
                            TreeItemText(tree, item));
            walk(TreeView_GetChild(tree, item), depth + 1);
        }
    };
    walk(TreeView_GetRoot(tree), 0);
    return lines;
}

// The item of the tree with this path of texts from the root.
inline HTREEITEM Find(HWND tree, const std::vector<std::string>& path) {
    HTREEITEM item = TreeView_GetRoot(tree);
    for (size_t depth = 0; item && depth < path.size(); ++depth) {
        while (item && TreeItemText(tree, item) != path[depth])
            item = TreeView_GetNextSibling(tree, item);
        if (item && depth + 1 < path.size())
            item = TreeView_GetChild(tree, item);
    }
    return item;
}

inline void Select(HWND dialog, const std::vector<std::string>& path) {
    HWND tree = GetDlgItem(dialog, IDC_SETUP_TREE);
    TreeView_SelectItem(tree, Find(tree, path));
}

inline bool ButtonEnabled(HWND dialog, int id) {
    return IsWindowEnabled(GetDlgItem(dialog, id)) != FALSE;
}

class SetupDialogTest : public MainFrameTest {
protected:
    // The program folder holds the files given.
    void StartWith(const std::vector<std::pair<std::string, std::string>>& files) {
        UseOwnProgramFolder();
        for (const auto& [name, text] : files)
            Write(name, text);
        m_frame = MakeFrame();
        ASSERT_NE(m_frame, nullptr);
    }
    void TearDown() override {
        if (m_frame)
            CloseFrame(m_frame);
        MainFrameTest::TearDown();
    }
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(m_folder / name, std::ios::binary) << text;
    }
    bool Setup(std::vector<std::function<void(HWND)>> steps) {
        return Drive(std::move(steps),
                     [this] { m_frame->SendMessage(WM_COMMAND, ID_INSTRUMENT_SETUP); });
    }
    std::string File(const std::string& name) const { return ReadFile(m_folder / name); }

    CTestMainFrame* m_frame = nullptr;
};

} // namespace setup_test
