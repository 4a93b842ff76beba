#pragma once
// The program's own open and save dialogs for curve documents: filter string 131, default
// extension "cvd".
#include <windows.h>

#include <optional>
#include <string>

// The chosen path, or nothing when the user cancelled. Opening wants an existing file, saving
// asks before it overwrites one.
std::optional<std::string> PromptCurveFile(HWND owner, bool open, const std::string& initialName);
