#pragma once
// The Points submenu of the curve document's Edit menu: one item per point of the active
// curve ("%d" of its index, command 29000 + index), which opens that point's dialog.
#include "services/toolbar_document.h"

#include <windows.h>

class CPointMenu {
public:
    // `documentMenu` is the menu of the active document's window (null when none). When
    // `popup` is its Edit menu, the Points item is enabled only while the curve has points;
    // when `popup` is the Points submenu, its items are made anew when the number of points
    // changed since they were last made.
    void OnInitMenuPopup(HMENU popup, HMENU documentMenu, IToolbarDocument* document);

private:
    HMENU m_built = nullptr;
    int m_builtCount = -1;
};
