#pragma once
// The menu items that name a curve document: the favorites entries, the recent files and the
// document windows of the Window menu. While one is highlighted the status bar shows its path
// and the preview popup shows its curve.
#include "core/document/curve_data.h"
#include "favorites/fav_preview_popup.h"
#include "framework/bars/status_bar.h"
#include "mainframe/menus/favorites_menu.h"

#include <windows.h>

#include <optional>
#include <string>

struct MenuDocument {
    // The file; empty for a document that has never been saved.
    std::string path;
    // An open document's data, previewed when its file does not exist.
    const curvio::CCurvioDocData* data = nullptr;
    // A favorites folder: it has a path but no curve.
    bool folder = false;
};

// What the item with the command `id` names, or nothing for other items. `mdiClient` holds
// the document windows that the Window menu lists.
std::optional<MenuDocument> DocumentOfMenuItem(UINT id, const CFavoritesMenu& favorites,
                                               HWND mdiClient);

// Arms the preview for the document of the item `id` of `menu`, next to the item where a menu
// window shows it.
void PreviewMenuDocument(CFavPreviewPopup& preview, HMENU menu, UINT id,
                         const MenuDocument& document);

// Shows a path in the status bar's message pane, with folders after its drive or server part
// left out ("\...") until it fits the pane.
void ShowPathInStatus(CStatusBar& bar, const std::string& path);
