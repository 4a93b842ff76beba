#pragma once
// The favorites window's menus: copies of the shared context menus' favorites popups, the
// thumbnail size menu, and the popups a view shows at the pointer.
#include <windows.h>

// Positions of the favorites popups in the shared context menus.
inline constexpr int kFavFolderMenu = 2;
inline constexpr int kFavDocumentMenu = 3;
inline constexpr int kFavViewMenu = 4;

// Appends each item of `source` to `target` with the same command and text, or a separator for
// an item without text; a separator never follows another one or opens a menu.
void AppendMenuItems(HMENU target, HMENU source);
// Empties `target`, then appends the items of `source`.
void CopyMenuItems(HMENU target, HMENU source);

// Appends the items of the shared context menu's popup at `position` to `target`.
void AppendSharedFavMenu(HMENU target, int position);

// The thumbnail sizes 100% (the highest zoom command) down to 10%, the current one marked.
HMENU CreateFavSizeMenu();
// Marks the current size in a size menu.
void CheckCurrentFavSize(HMENU sizeMenu);

// Shows the shared popup at `position` at a screen point, tracked with the right button; its
// commands go to `owner`. `prepare` changes the copy before it shows.
template <class Prepare>
void TrackSharedFavMenu(int position, POINT screen, HWND owner, Prepare prepare) {
    HMENU menu = CreatePopupMenu();
    AppendSharedFavMenu(menu, position);
    prepare(menu);
    TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, 0, owner, nullptr);
    DestroyMenu(menu);
}
