/*
 * Fills in the options for a curve document and runs the file dialog with the favourites hook; one
 * function serves both opening and saving.
 */
#include "document/curve_file_dialog.h"

#include "framework/docview/file_dialog.h"
#include "framework/system/resource_module.h"
#include "common/favorites_button.h"
#include "resources/resource_ids.h"

std::optional<std::string> PromptCurveFile(HWND owner, bool open, const std::string& initialName) {
    FileDialogOptions options;
    options.open = open;
    options.filter = FilterFromLines(LoadResString(IDS_DOCUMENT_FILTER));
    options.defaultExtension = "cvd";
    options.initialName = initialName;
    options.hook = FavoritesButtonHook;
    // Either way the folder must already exist.
    options.flags =
        open ? OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST : OFN_PATHMUSTEXIST | OFN_OVERWRITEPROMPT;
    return RunFileDialog(owner, options);
}
