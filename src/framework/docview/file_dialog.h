#pragma once
// The common open and save dialogs.
#include <windows.h>
#include <commdlg.h>
#include <optional>
#include <string>

// A filter in resource form: pairs of description and pattern separated by line breaks.
// Returns the form the dialogs expect (pairs separated by zero bytes, doubly terminated).
std::string FilterFromLines(const std::string& lines);

struct FileDialogOptions {
    bool open = true;
    std::string filter;           // dialog form (see FilterFromLines); empty for none
    std::string defaultExtension; // without the dot
    std::string initialName;
    std::string title; // empty for the dialog's own
    DWORD flags = 0;   // added to the explorer, resizable and hide-read-only flags
    LPOFNHOOKPROC hook = nullptr;
};

// The chosen path, or nothing when the user cancelled.
std::optional<std::string> RunFileDialog(HWND owner, const FileDialogOptions& options);

// A dialog for documents of a template: filter from the document strings (description and
// extension), the extension as default, prompting before overwriting when saving.
std::optional<std::string> PromptFileName(HWND owner, bool open, const std::string& filterName,
                                          const std::string& filterExtension,
                                          const std::string& initialName);
