#pragma once
// The context menus of the instrument dialogs: a submenu of the lists' row menu whose
// items are the dialog's buttons, each greyed while its button is disabled, with a default item;
// its commands go to the dialog.
#include <windows.h>

#include <initializer_list>

void TrackButtonMenu(HWND dialog, int submenu, UINT defaultItem,
                     std::initializer_list<UINT> buttons, POINT at);
