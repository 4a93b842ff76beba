/*
 * Wraps the Windows open and save dialogs. PromptFileName turns a template's description and
 * extension list into a filter, a default extension and flags, and RunFileDialog passes these to
 * the system and returns the chosen path. FilterFromLines converts line breaks to the zero bytes
 * the dialogs need.
 */
#include "framework/docview/file_dialog.h"

#include "framework/system/resource_module.h"
#include "resources/resource_ids.h"

#include <vector>

// "Curves\n*.crv" becomes "Curves", zero, "*.crv", zero, zero. A trailing line break already
// supplies the first closing zero, so one more is added. The result holds embedded zeros and must
// be handled by its length, not as a C string.
std::string FilterFromLines(const std::string& lines) {
    std::string filter = lines;
    for (char& c : filter)
        if (c == '\n')
            c = '\0';
    if (filter.empty() || filter.back() != '\0')
        filter += '\0';
    filter += '\0';
    return filter;
}

std::optional<std::string> RunFileDialog(HWND owner, const FileDialogOptions& options) {
    // The buffer carries the initial name in and the chosen path out. Copying at most size minus
    // one characters keeps the final zero.
    std::vector<char> name(MAX_PATH, '\0');
    options.initialName.copy(name.data(), name.size() - 1);
    OPENFILENAMEA ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = owner;
    // The structure borrows pointers into options, which stay valid because the dialog call
    // returns before options can go away.
    ofn.lpstrFilter = options.filter.empty() ? nullptr : options.filter.c_str();
    ofn.lpstrFile = name.data();
    ofn.nMaxFile = static_cast<DWORD>(name.size());
    ofn.lpstrDefExt = options.defaultExtension.empty() ? nullptr : options.defaultExtension.c_str();
    ofn.lpstrTitle = options.title.empty() ? nullptr : options.title.c_str();
    ofn.Flags = OFN_EXPLORER | OFN_ENABLESIZING | OFN_HIDEREADONLY | options.flags;
    if (options.hook) {
        ofn.Flags |= OFN_ENABLEHOOK;
        ofn.lpfnHook = options.hook;
    }
    BOOL chosen = options.open ? GetOpenFileNameA(&ofn) : GetSaveFileNameA(&ofn);
    if (!chosen)
        return std::nullopt;
    return std::string(name.data());
}

std::optional<std::string> PromptFileName(HWND owner, bool open, const std::string& filterName,
                                          const std::string& filterExtension,
                                          const std::string& initialName) {
    FileDialogOptions options;
    options.open = open;
    // ".cvd;.crv": the first extension is the default, all of them are shown.
    std::string patterns;
    std::string first;
    // For ".cvd;.crv" the first pass takes ".cvd" and moves start to 5. The second finds no
    // semicolon, takes the rest and ends the loop. The result is "*.cvd;*.crv" with "cvd" as
    // default; empty parts are skipped.
    for (size_t start = 0; start < filterExtension.size();) {
        size_t end = filterExtension.find(';', start);
        std::string ext = filterExtension.substr(start, end - start);
        if (!ext.empty() && ext[0] == '.')
            ext.erase(0, 1);
        if (!ext.empty()) {
            patterns += (patterns.empty() ? "*." : ";*.") + ext;
            if (first.empty())
                first = ext;
        }
        start = end == std::string::npos ? filterExtension.size() : end + 1;
    }
    // Without an extension there is no filter at all, not even the entry for all files.
    if (!patterns.empty())
        options.filter = FilterFromLines(filterName + "\n" + patterns + "\n" +
                                         LoadResString(IDS_FW_ALL_FILES) + "\n*.*");
    options.defaultExtension = first;
    options.initialName = initialName;
    options.flags =
        open ? OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST : OFN_PATHMUSTEXIST | OFN_OVERWRITEPROMPT;
    return RunFileDialog(owner, options);
}
