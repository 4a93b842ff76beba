#include "favorites/fav_menus.h"

#include "favorites/fav_zoom.h"
#include "framework/system/resource_module.h"
#include "resources/resource_ids.h"

#include <string>

namespace {

bool LastIsSeparator(HMENU menu) {
    const int count = GetMenuItemCount(menu);
    if (count <= 0)
        return true; // a menu does not begin with a separator either
    MENUITEMINFOA item{};
    item.cbSize = sizeof item;
    item.fMask = MIIM_FTYPE;
    return GetMenuItemInfoA(menu, static_cast<UINT>(count - 1), TRUE, &item) &&
           (item.fType & MFT_SEPARATOR);
}

} // namespace

void AppendMenuItems(HMENU target, HMENU source) {
    const int count = source ? GetMenuItemCount(source) : 0;
    for (int i = 0; i < count; ++i) {
        char text[256] = {};
        GetMenuStringA(source, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
        if (text[0] == '\0') {
            if (!LastIsSeparator(target))
                AppendMenuA(target, MF_SEPARATOR, 0, nullptr);
        } else {
            AppendMenuA(target, MF_STRING, GetMenuItemID(source, i), text);
        }
    }
}

void CopyMenuItems(HMENU target, HMENU source) {
    while (GetMenuItemCount(target) > 0)
        DeleteMenu(target, 0, MF_BYPOSITION);
    AppendMenuItems(target, source);
}

void AppendSharedFavMenu(HMENU target, int position) {
    HMENU shared = LoadMenuA(GetResourceHandle(), MAKEINTRESOURCEA(IDR_LIST_ROW_MENU));
    if (!shared)
        return;
    AppendMenuItems(target, GetSubMenu(shared, position));
    DestroyMenu(shared);
}

HMENU CreateFavSizeMenu() {
    HMENU menu = CreatePopupMenu();
    for (UINT id = ID_FAVORITES_ZOOM_LAST; id >= ID_FAVORITES_ZOOM_FIRST; --id) {
        const std::string label = std::to_string((id - 100) * 10) + "%";
        AppendMenuA(menu, MF_STRING, id, label.c_str());
    }
    CheckCurrentFavSize(menu);
    return menu;
}

void CheckCurrentFavSize(HMENU sizeMenu) {
    const UINT current = static_cast<UINT>(100 + CurrentFavZoom().index);
    CheckMenuRadioItem(sizeMenu, ID_FAVORITES_ZOOM_FIRST, ID_FAVORITES_ZOOM_LAST, current,
                       MF_BYCOMMAND);
}
