#include "mainframe/menus/menu_texts.h"

#include "core/menus/shortcut_text.h"
#include "mainframe/menus/command_texts.h"
#include "mainframe/menus/menu_items.h"
#include "mainframe/menus/menu_shortcuts.h"

#include <string>

void RefreshMenuTexts(CIconMenus& menus, HMENU menu, bool rebuild,
                      const MenuTextSettings& settings) {
    const bool menuBar = settings.isMenuBar && settings.isMenuBar(menu);
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        MENUITEMINFOA info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_SUBMENU;
        if (!GetMenuItemInfoA(menu, static_cast<UINT>(i), TRUE, &info) ||
            (info.fType & (MFT_SEPARATOR | MFT_BITMAP)))
            continue;
        if (info.hSubMenu) {
            RefreshMenuTexts(menus, info.hSubMenu, rebuild, settings);
            continue;
        }
        if (menuBar || info.wID == 0 || info.wID >= kFirstSystemCommand)
            continue;
        if (IsBuiltMenuItem(info.wID))
            return;
        std::string text;
        if (!rebuild && menus.HasText(info.wID)) {
            text = menus.TextOf(info.wID);
        } else {
            const std::string base = CommandText(info.wID).value_or(MenuItemTextAt(menu, i));
            text = curvio::WithShortcut(
                base, curvio::CommandShortcut(settings.accelerators,
                                              static_cast<std::uint16_t>(info.wID), SystemKeyName));
        }
        menus.ShowItem(menu, i, text, settings.iconMenus);
    }
}
