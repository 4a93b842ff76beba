#include "mainframe/menus/menu_shortcuts.h"

#include "mainframe/menus/menu_items.h"

#include "core/menus/shortcut_text.h"

std::string SystemKeyName(std::uint16_t virtualKey) {
    const UINT scanCode = MapVirtualKeyA(virtualKey, MAPVK_VK_TO_VSC);
    if (scanCode == 0)
        return {};
    char name[64] = {};
    const int length = GetKeyNameTextA(static_cast<LONG>(scanCode << 16), name, sizeof name);
    return length > 0 ? std::string(name, static_cast<size_t>(length)) : std::string();
}

void ApplyShortcutTexts(HMENU popup, const curvio::AcceleratorTable& table) {
    for (int i = 0; i < GetMenuItemCount(popup); ++i) {
        MENUITEMINFOA info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_ID | MIIM_SUBMENU | MIIM_FTYPE;
        if (!GetMenuItemInfoA(popup, static_cast<UINT>(i), TRUE, &info) || info.hSubMenu ||
            (info.fType & (MFT_SEPARATOR | MFT_OWNERDRAW | MFT_BITMAP)) || info.wID == 0 ||
            info.wID >= kFirstSystemCommand || IsBuiltMenuItem(info.wID))
            continue;
        const std::string text = MenuItemTextAt(popup, i);
        const std::string wanted = curvio::WithShortcut(
            text,
            curvio::CommandShortcut(table, static_cast<std::uint16_t>(info.wID), SystemKeyName));
        if (wanted == text)
            continue;
        MENUITEMINFOA change{};
        change.cbSize = sizeof change;
        change.fMask = MIIM_STRING;
        change.dwTypeData = const_cast<char*>(wanted.c_str());
        SetMenuItemInfoA(popup, static_cast<UINT>(i), TRUE, &change);
    }
}
