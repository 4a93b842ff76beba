// File > Import Presets through the main frame, its dialogs answered from inside their modal
// loops as a user answers them: the open dialog takes the preset file, the folder browser is
// left on the folder it starts on.
#include "core/document/curve_ops.h"
#include "core/document/cvd_file.h"
#include "main_frame_fixture.h"
#include "services/program_services.h"
#include "support/dialog_driver.h"
#include "win/support/file_bytes.h"

#include <commctrl.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct ImportDialogs {
    std::string presetFile;
    bool fileChosen = false;
    bool folderChosen = false;
    std::string folderShown;               // the browser's selected item when it was answered
    std::vector<std::string> otherDialogs; // texts of anything else that came up
};
ImportDialogs g_dialogs;

std::string SelectedTreeText(HWND tree) {
    char text[MAX_PATH] = {};
    TVITEMA item{};
    item.mask = TVIF_TEXT;
    item.hItem = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_CARET, 0));
    item.pszText = text;
    item.cchTextMax = sizeof text;
    if (!item.hItem || !SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item)))
        return {};
    return text;
}

// Answers each dialog once: the open dialog with the preset file, the folder browser with OK;
// anything else (a message box) is noted and closed, so that the test fails instead of
// waiting.
void CALLBACK AnswerImportDialogs(HWND, UINT, UINT_PTR, DWORD) {
    HWND dialog = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), test::FindVisibleDialog,
                      reinterpret_cast<LPARAM>(&dialog));
    if (!dialog)
        return;
    if (HWND tree = FindWindowExA(dialog, nullptr, WC_TREEVIEWA, nullptr)) {
        if (!g_dialogs.folderChosen) {
            g_dialogs.folderChosen = true;
            g_dialogs.folderShown = SelectedTreeText(tree);
            PostMessageA(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
        }
        return;
    }
    HWND name = GetDlgItem(dialog, 1148) ? GetDlgItem(dialog, 1148) : GetDlgItem(dialog, 1152);
    if (name && !g_dialogs.fileChosen) {
        g_dialogs.fileChosen = true;
        SetWindowTextA(name, g_dialogs.presetFile.c_str());
        PostMessageA(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
        return;
    }
    if (!name) {
        char text[512] = {};
        GetDlgItemTextA(dialog, 0xFFFF, text, sizeof text);
        g_dialogs.otherDialogs.push_back(text);
        PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    }
}

TEST_F(MainFrameTest, ImportPresetsWritesIntoTheFavoritesFolderTheDocumentsOfTheCommandLineTool) {
    UseOwnProgramFolder();
    CTestMainFrame* frame = MakeFrame();
    ASSERT_NE(frame, nullptr);
    const fs::path fixtures = CURVIO_CLI_PRESETS;
    g_dialogs = {};
    g_dialogs.presetFile = curvio::test::WindowsPath((fixtures / "presets.ini").string());
    const UINT_PTR timer = SetTimer(nullptr, 0, 50, AnswerImportDialogs);
    frame->SendMessage(WM_COMMAND, ID_FILE_IMPORTPRESETS);
    KillTimer(nullptr, timer);

    EXPECT_TRUE(g_dialogs.fileChosen);
    EXPECT_TRUE(g_dialogs.folderChosen);
    // The browser starts on the favorites folder, which the command made.
    EXPECT_EQ(g_dialogs.folderShown, "favorite");
    EXPECT_TRUE(g_dialogs.otherDialogs.empty()) << g_dialogs.otherDialogs.front();
    // The tool's documents, with the screen points of the program's canvas.
    const int bandTop = GetProgramApp()->m_canvas.bandTop;
    for (const char* preset : {"Slow Swell", "Ramp", "Short Keys"}) {
        SCOPED_TRACE(preset);
        const std::string name = std::string(preset) + ".cvd";
        curvio::CCurvioDocData expected =
            curvio::ReadCurvioDocData(curvio::test::ReadBytes(fixtures / name));
        curvio::RebuildGeometry(expected, bandTop);
        EXPECT_EQ(curvio::test::ReadBytes(m_folder / "favorite" / name),
                  curvio::WriteCurvioDocData(expected));
    }
    CloseFrame(frame);
}

} // namespace
