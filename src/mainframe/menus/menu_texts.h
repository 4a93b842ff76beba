#pragma once
// The texts of a whole menu tree at once: every command item of the menu and its submenus gets
// the program's text for its command with the shortcut of the accelerator table in use, and is
// drawn with icons while the menus show them. The main frame does this for a menu bar when it
// is loaded, when the document window's menu bar is put up and after the options sheet, so that
// the menus follow a changed shortcut before they are next opened.
#include "core/settings/accelerators.h"
#include "mainframe/menus/icon_menus.h"

#include <windows.h>

#include <functional>

struct MenuTextSettings {
    const curvio::AcceleratorTable& accelerators;
    bool iconMenus;
    // True for the menu bars, whose own items (the menu titles) keep their texts.
    std::function<bool(HMENU)> isMenuBar;
};

// Writes the texts into `menu` and its submenus. With `rebuild`, every text is made again;
// without, a command keeps the text already known for it. A popup whose items a menu builder
// makes (instruments, user tools, favorites, parameter names, points) is left to its builder
// from the first such item on.
void RefreshMenuTexts(CIconMenus& menus, HMENU menu, bool rebuild,
                      const MenuTextSettings& settings);
