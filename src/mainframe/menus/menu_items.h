#pragma once
// Small questions about the items of a menu that the menu builders share.
#include <windows.h>

#include <optional>
#include <string>

// Commands from here on are system commands and the window list.
constexpr UINT kFirstSystemCommand = 0xF000;

// The items the menu builders make each time their menu opens: instruments, user tools,
// favorites, parameter names and points.
bool IsBuiltMenuItem(UINT id);

// True when an item of the menu (not of its submenus) has a command in first..last.
bool MenuHasItem(HMENU menu, UINT first, UINT last);

// The item's command id; separators keep the id they were made with; 0 for a submenu.
UINT MenuItemCommand(HMENU menu, int position);

// Deletes every item of the menu whose command id lies in first..last.
void DeleteMenuItems(HMENU menu, UINT first, UINT last);

// The item's whole text, however long.
std::string MenuItemTextAt(HMENU menu, int position);

// The text of the first item with the command in the menu or its submenus, without a shortcut
// text after a tab; nothing when no item has it.
std::optional<std::string> CommandItemText(HMENU menu, UINT command);
