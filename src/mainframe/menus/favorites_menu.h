#pragma once
// The main window's Favorites menu: below the command that opens the favorites window, every
// folder and document of the favorites model in model order, made anew each time the menu
// opens. A folder that holds anything opens a submenu; a chosen document is opened, a chosen
// folder is shown in the system's file explorer. While menus show icons the entries are drawn
// with the document and folder pictures.
#include "core/favorites/fav_menu.h"
#include "favorites/fav_image_list.h"
#include "favorites/fav_watch.h"

#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

class CFavoritesMenu {
public:
    using ShowPath = std::function<void(const std::string& path)>;

    // `openDocument` opens a chosen document; `showFolder` shows a chosen folder.
    // The entries are drawn with the pictures of `images`.
    CFavoritesMenu(CFavImageList& images, ShowPath openDocument, ShowPath showFolder);
    CFavoritesMenu(const CFavoritesMenu&) = delete;
    CFavoritesMenu& operator=(const CFavoritesMenu&) = delete;

    // When `popup` is the Favorites menu (the favorites window command is its first item): its
    // entries are made anew from the watcher's model, owner-drawn with `font` when `iconMenus`.
    // The watcher's rescans wait while the menu is built.
    void OnInitMenuPopup(HMENU popup, const CFavoritesWatch& watch, bool iconMenus, HFONT font);

    // The entry of a command, or null.
    const curvio::FavMenuEntry* EntryOf(UINT id) const;
    // Opens the entry's document or shows its folder; other commands do nothing.
    void Choose(UINT id) const;

    // The size and the picture of an owner-drawn entry; false for other items.
    bool Measure(MEASUREITEMSTRUCT& item) const;
    bool Draw(const DRAWITEMSTRUCT& item) const;

    // Shows a folder in the system's file explorer.
    static void ShowInExplorer(const std::string& folder);

private:
    void Append(HMENU menu, const std::vector<curvio::FavMenuEntry>& entries);
    void Index(const std::vector<curvio::FavMenuEntry>& entries);

    CFavImageList& m_imageList;
    ShowPath m_openDocument;
    ShowPath m_showFolder;
    std::vector<curvio::FavMenuEntry> m_entries;
    std::map<UINT, const curvio::FavMenuEntry*> m_byId;
    bool m_bOwnerDrawn = false;
    HFONT m_font = nullptr;
    // The document picture and the closed and open folder pictures, made at the first build.
    HIMAGELIST m_images = nullptr;
};
