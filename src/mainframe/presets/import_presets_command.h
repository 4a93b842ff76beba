#pragma once
// File > Import Presets: asks for an older version's settings file and for a folder at or below
// the favorites folder, then makes a curve document of every preset of the file there.
#include "mainframe/presets/preset_import.h"

#include <windows.h>

// The program's dialogs for the questions of an import.
class CPresetImportDialogs : public IPresetImportChoices {
public:
    explicit CPresetImportDialogs(HWND owner) : m_owner(owner) {}
    int AskReplace(const std::string& path) override;
    std::optional<std::string> ChooseOtherPath(const std::string& folder,
                                               const std::string& fileName) override;

private:
    HWND m_owner;
};

// Runs the whole command; `bandTop` is that of the program's canvas.
void RunImportPresetsCommand(HWND owner, int bandTop);
