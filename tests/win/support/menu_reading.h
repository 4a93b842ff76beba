#pragma once
// Reading menus in tests: item texts, ids, check marks and enabled states, and the popup of a
// menu bar that holds a command.
#include <windows.h>

#include <string>
#include <vector>

namespace curvio::test {

inline std::string MenuText(HMENU menu, int position) {
    char text[256] = {};
    GetMenuStringA(menu, static_cast<UINT>(position), text, sizeof text, MF_BYPOSITION);
    return text;
}

inline std::vector<std::string> MenuTexts(HMENU menu) {
    std::vector<std::string> texts;
    for (int i = 0; i < GetMenuItemCount(menu); ++i)
        texts.push_back(MenuText(menu, i));
    return texts;
}

inline std::vector<UINT> MenuIds(HMENU menu) {
    std::vector<UINT> ids;
    for (int i = 0; i < GetMenuItemCount(menu); ++i)
        ids.push_back(GetMenuItemID(menu, i));
    return ids;
}

// The positions of the items that carry a check.
inline std::vector<int> Checked(HMENU menu) {
    std::vector<int> checked;
    for (int i = 0; i < GetMenuItemCount(menu); ++i)
        if (GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION) & MF_CHECKED)
            checked.push_back(i);
    return checked;
}

inline bool Enabled(HMENU menu, int position) {
    return (GetMenuState(menu, static_cast<UINT>(position), MF_BYPOSITION) &
            (MF_GRAYED | MF_DISABLED)) == 0;
}

// The menu of the menu bar that holds the command.
inline HMENU PopupWith(HMENU bar, UINT id) {
    for (int i = 0; i < GetMenuItemCount(bar); ++i) {
        HMENU popup = GetSubMenu(bar, i);
        for (int j = 0; popup && j < GetMenuItemCount(popup); ++j)
            if (GetMenuItemID(popup, j) == id)
                return popup;
    }
    return nullptr;
}

// The menu of the menu bar whose first item is the command (the Favorites menu begins with the
// favorites window command, which the View menu holds as well).
inline HMENU PopupStartingWith(HMENU bar, UINT id) {
    for (int i = 0; i < GetMenuItemCount(bar); ++i) {
        HMENU popup = GetSubMenu(bar, i);
        if (popup && GetMenuItemCount(popup) > 0 && GetMenuItemID(popup, 0) == id)
            return popup;
    }
    return nullptr;
}

} // namespace curvio::test
