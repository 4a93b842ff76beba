#pragma once
// The shortcut texts of the menus: every command item shows, after a tab, the keys of its
// first entry in the accelerator table in use, so that the menus follow the user's table.
#include "core/settings/accelerators.h"

#include <windows.h>

#include <string>

// Writes the shortcut of each command item of `popup` (not of its submenus) after its text,
// replacing the one it had; items without a shortcut lose theirs. The items the menu builders
// make (instruments, tools, favorites, parameter names, points) and system commands are left
// as they are.
void ApplyShortcutTexts(HMENU popup, const curvio::AcceleratorTable& table);

// The system's name of a virtual key, as the keyboard driver gives it; empty when it has none.
std::string SystemKeyName(std::uint16_t virtualKey);
