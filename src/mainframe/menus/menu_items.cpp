#include "mainframe/menus/menu_items.h"

#include "resources/resource_ids.h"

bool IsBuiltMenuItem(UINT id) {
    return id >= ID_INSTRUMENT_FIRST && id <= ID_POINT_LAST;
}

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

std::string MenuItemTextAt(HMENU menu, int position) {
    const int length = GetMenuStringA(menu, static_cast<UINT>(position), nullptr, 0, MF_BYPOSITION);
    if (length <= 0)
        return {};
    std::string text(static_cast<size_t>(length) + 1, '\0');
    GetMenuStringA(menu, static_cast<UINT>(position), text.data(), length + 1, MF_BYPOSITION);
    text.resize(static_cast<size_t>(length));
    return text;
}

std::optional<std::string> CommandItemText(HMENU menu, UINT command) {
    if (!menu)
        return std::nullopt;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        if (HMENU submenu = GetSubMenu(menu, i)) {
            if (std::optional<std::string> text = CommandItemText(submenu, command))
                return text;
        } else if (MenuItemCommand(menu, i) == command) {
            std::string text = MenuItemTextAt(menu, i);
            return text.substr(0, text.find('\t'));
        }
    }
    return std::nullopt;
}
