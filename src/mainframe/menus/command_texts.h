#pragma once
// The texts the menus show for the program's commands, whatever the menu resource says, so that
// every menu names a command the way the keyboard page does.
#include <windows.h>

#include <optional>
#include <string>

// The command's menu text without a shortcut; nothing for a command the table does not name.
std::optional<std::string> CommandText(UINT command);
