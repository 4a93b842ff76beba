#include "mainframe/menus/menu_shortcuts.h"

#include "mainframe/menus/menu_items.h"

#include "core/menus/shortcut_text.h"
#include "resources/resource_ids.h"

namespace {
// Commands from here on are system commands and the window list.
constexpr UINT kFirstSystemCommand = 0xF000;

bool BuiltByTheFrame(UINT id) {
    return id >= ID_INSTRUMENT_FIRST && id <= ID_POINT_LAST;
}

} // namespace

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
            info.wID >= kFirstSystemCommand || BuiltByTheFrame(info.wID))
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
