#pragma once
// File > Import Presets after the user has chosen the preset file and the folder: every preset
// of the file becomes a curve document in the folder. Existing documents are replaced only
// when the user agrees and never when they are read-only; a document is written to a temporary
// file first and takes the old one's place only when the whole write succeeded.
#include "framework/system/user_prompt.h"

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

// The questions the import asks while it writes.
class IPresetImportChoices {
public:
    virtual ~IPresetImportChoices() = default;
    // Whether the existing document at `path` is replaced: IDYES, IDNO or IDC_YES_TO_ALL.
    virtual int AskReplace(const std::string& path) = 0;
    // Another path for a document that cannot be written where it was meant to go (a save-as
    // dialog in `folder`); nothing when the user gives up on the preset.
    virtual std::optional<std::string> ChooseOtherPath(const std::string& folder,
                                                       const std::string& fileName) = 0;
};

// Imports the presets of `presetFile` into `folder` (ending in a backslash), with screen points
// for the canvas of `bandTop`. Problems are shown through `prompt`, one preset at a time; a
// file without presets gets its own message. Returns the paths of the documents written.
std::vector<std::string> ImportPresetFile(const std::string& presetFile, const std::string& folder,
                                          int bandTop, IPresetImportChoices& choices,
                                          IUserPrompt& prompt);
