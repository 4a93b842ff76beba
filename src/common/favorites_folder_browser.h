#pragma once
// The folder browser over the favorites folder: it shows the favorites folder and the folders
// below it and answers only with one of them.
#include <windows.h>

#include <optional>
#include <string>

// The chosen folder (without a trailing backslash unless it is a drive root); nothing when the
// user cancels or picks a folder outside the favorites folder. `newStyle` asks for the
// resizable browser with its own New Folder button.
std::optional<std::string> ChooseFavoritesFolder(HWND owner, const std::string& title,
                                                 bool newStyle);
