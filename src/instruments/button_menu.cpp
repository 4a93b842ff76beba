#include "instruments/button_menu.h"

#include "framework/system/resource_module.h"
#include "resources/resource_ids.h"

void TrackButtonMenu(HWND dialog, int submenu, UINT defaultItem,
                     std::initializer_list<UINT> buttons, POINT at) {
    HMENU menu = LoadMenuA(GetResourceHandle(), MAKEINTRESOURCEA(IDR_LIST_ROW_MENU));
    if (!menu)
        return;
    HMENU popup = GetSubMenu(menu, submenu);
    SetMenuDefaultItem(popup, defaultItem, FALSE);
    for (UINT id : buttons) {
        const bool enabled = IsWindowEnabled(GetDlgItem(dialog, static_cast<int>(id)));
        EnableMenuItem(popup, id, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
    }
    TrackPopupMenu(popup, TPM_LEFTALIGN | TPM_RIGHTBUTTON, at.x, at.y, 0, dialog, nullptr);
    DestroyMenu(menu);
}
