#include "mainframe/presets/import_presets_command.h"

#include "common/favorites_button.h"
#include "core/core_error.h"
#include "core/midi/template_format.h"
#include "core/presets/preset_file_name.h"
#include "core/sections/section_file.h"
#include "framework/docview/app_prompt.h"
#include "framework/docview/file_dialog.h"
#include "framework/system/resource_module.h"
#include "common/replace_question_dialog.h"
#include "resources/resource_ids.h"

#include <commctrl.h>
#include <shlobj.h>

namespace {

std::optional<std::string> ChoosePresetFile(HWND owner) {
    FileDialogOptions options;
    options.open = true;
    options.filter = FilterFromLines(LoadResString(IDS_PRESET_FILE_FILTER));
    options.defaultExtension = "ini";
    options.initialName = "curvio.ini";
    options.flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST;
    return RunFileDialog(owner, options);
}

// Starts the folder browser on its root, so that OK without a click chooses the favorites
// folder itself (some browsers otherwise answer OK without a selection with the desktop).
int CALLBACK SelectRootWhenShown(HWND browser, UINT msg, LPARAM, LPARAM) {
    if (msg != BFFM_INITIALIZED)
        return 0;
    if (HWND tree = FindWindowExA(browser, nullptr, WC_TREEVIEWA, nullptr)) {
        const auto root =
            reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
        if (root)
            SendMessageA(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(root));
    }
    return 0;
}

// Whether `folder` is `root` or lies below it (letters compared without case).
bool IsAtOrBelow(const std::string& folder, const std::string& root) {
    return folder.size() >= root.size() &&
           curvio::EqualsNoCase(std::string_view(folder).substr(0, root.size()), root) &&
           (folder.size() == root.size() || folder[root.size()] == '\\');
}

// The folder browser shows only the favorites folder and the folders below it.
std::optional<std::string> ChooseDocumentFolder(HWND owner) {
    const std::string title = LoadResString(IDS_PRESET_FOLDER_TITLE);
    const std::string root = FavoritesRootFolder();
    // The favorites folder is made when it is missing, so that it can be the browser's root;
    // only where it cannot be made does the browser offer every folder.
    CreateDirectoryA(root.c_str(), nullptr);
    char chosen[MAX_PATH] = {};
    BROWSEINFOA info{};
    info.hwndOwner = owner;
    info.pidlRoot = ILCreateFromPathA(root.c_str());
    const bool rooted = info.pidlRoot != nullptr;
    info.pszDisplayName = chosen;
    info.lpszTitle = title.c_str();
    info.ulFlags = BIF_RETURNONLYFSDIRS;
    info.lpfn = SelectRootWhenShown;
    PIDLIST_ABSOLUTE picked = SHBrowseForFolderA(&info);
    const bool ok = picked && SHGetPathFromIDListA(picked, chosen);
    if (picked)
        CoTaskMemFree(picked);
    if (rooted)
        ILFree(const_cast<PIDLIST_ABSOLUTE>(info.pidlRoot));
    // Only the favorites folder and the folders below it may receive the documents.
    if (!ok || (rooted && !IsAtOrBelow(chosen, root)))
        return std::nullopt;
    std::string folder = chosen;
    if (folder.empty() || folder.back() != '\\')
        folder += '\\';
    return folder;
}

} // namespace

int CPresetImportDialogs::AskReplace(const std::string& path) {
    std::string text;
    try {
        text = curvio::FormatTemplate(LoadResString(IDS_PRESET_REPLACE_QUESTION), {path});
    } catch (const curvio::CoreError&) {
        text = path;
    }
    CReplaceQuestionDialog dialog(m_owner, LoadResString(IDS_PRESET_IMPORT_CAPTION), text);
    const INT_PTR answer = dialog.DoModal();
    return answer == IDYES || answer == IDC_YES_TO_ALL ? static_cast<int>(answer) : IDNO;
}

std::optional<std::string> CPresetImportDialogs::ChooseOtherPath(const std::string& folder,
                                                                 const std::string& fileName) {
    FileDialogOptions options;
    options.open = false;
    options.filter = FilterFromLines(LoadResString(IDS_DOCUMENT_FILTER));
    options.defaultExtension = "cvd";
    // A name the file system refuses is not offered again; the dialog opens in the folder.
    options.initialName = folder + (curvio::CheckFileName(fileName) ? "" : fileName);
    options.flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST;
    options.hook = FavoritesButtonHook;
    return RunFileDialog(m_owner, options);
}

void RunImportPresetsCommand(HWND owner, int bandTop) {
    const std::optional<std::string> presetFile = ChoosePresetFile(owner);
    if (!presetFile)
        return;
    const std::optional<std::string> folder = ChooseDocumentFolder(owner);
    if (!folder)
        return;
    CPresetImportDialogs dialogs(owner);
    ImportPresetFile(*presetFile, *folder, bandTop, dialogs, AppPrompt());
}
