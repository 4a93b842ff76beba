#include "mainframe/presets/import_presets_command.h"

#include "common/favorites_button.h"
#include "common/favorites_folder_browser.h"
#include "core/presets/preset_file_name.h"
#include "core/sections/section_file.h"
#include "framework/docview/app_prompt.h"
#include "framework/docview/file_dialog.h"
#include "framework/system/resource_format.h"
#include "framework/system/resource_module.h"
#include "common/replace_question_dialog.h"
#include "resources/resource_ids.h"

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

// The folder that receives the documents, ending with a backslash.
std::optional<std::string> ChooseDocumentFolder(HWND owner) {
    std::optional<std::string> folder =
        ChooseFavoritesFolder(owner, LoadResString(IDS_PRESET_FOLDER_TITLE), false);
    if (folder && (folder->empty() || folder->back() != '\\'))
        *folder += '\\';
    return folder;
}

} // namespace

int CPresetImportDialogs::AskReplace(const std::string& path) {
    const std::string text =
        TryFormatResString(AppPrompt(), IDS_PRESET_REPLACE_QUESTION, {path}).value_or(path);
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
