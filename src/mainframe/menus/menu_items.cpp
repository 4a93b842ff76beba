#include "mainframe/menus/menu_items.h"

bool MenuHasItem(HMENU menu, UINT first, UINT last) {
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        const UINT id = MenuItemCommand(menu, i);
        if (id >= first && id <= last)
            return true;
    }
    return false;
}

UINT MenuItemCommand(HMENU menu, int position) {
    MENUITEMINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_ID | MIIM_SUBMENU;
    if (!GetMenuItemInfoA(menu, static_cast<UINT>(position), TRUE, &info) || info.hSubMenu)
        return 0;
    return info.wID;
}

void DeleteMenuItems(HMENU menu, UINT first, UINT last) {
    for (int i = GetMenuItemCount(menu) - 1; i >= 0; --i) {
        const UINT id = MenuItemCommand(menu, i);
        if (id >= first && id <= last)
            DeleteMenu(menu, static_cast<UINT>(i), MF_BYPOSITION);
    }
}
