#pragma once
// Small questions about the items of a menu that the menu builders share.
#include <windows.h>

// True when an item of the menu (not of its submenus) has a command in first..last.
bool MenuHasItem(HMENU menu, UINT first, UINT last);

// The item's command id; separators keep the id they were made with; 0 for a submenu.
UINT MenuItemCommand(HMENU menu, int position);

// Deletes every item of the menu whose command id lies in first..last.
void DeleteMenuItems(HMENU menu, UINT first, UINT last);
