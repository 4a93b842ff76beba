/*
 * Fills the Favorites popup from the favorites model as it opens, then measures, draws and carries
 * out its entries by command id. OnInitMenuPopup builds a tree of entries, Index maps each id to
 * its entry, and Append makes menu items with the same ids. The map points into the tree, so the
 * two must be emptied and filled together. Drawing relies on the font and image list kept from the
 * latest build.
 */
#include "mainframe/menus/favorites_menu.h"

#include "core/instruments/parameter_names.h"
#include "favorites/fav_tree_items.h"
#include "favorites/system_code_page.h"
#include "framework/system/resource_module.h"
#include "mainframe/menus/icon_menus.h"
#include "resources/resource_ids.h"

#include <shellapi.h>

#include <algorithm>

namespace {

constexpr int kIconSize = 16;
constexpr int kDocumentImage = 0;

// The taller of the check mark and the icon, with a pixel above and below: a 15 pixel mark gives
// max(15, 16) + 2 = 18.
int MinimumEntryHeight() {
    return std::max(GetSystemMetrics(SM_CYMENUCHECK), kIconSize) + 2;
}

} // namespace

CFavoritesMenu::CFavoritesMenu(CFavImageList& images, ShowPath openDocument, ShowPath showFolder)
    : m_imageList(images), m_openDocument(std::move(openDocument)),
      m_showFolder(std::move(showFolder)) {}

void CFavoritesMenu::OnInitMenuPopup(HMENU popup, const CFavoritesWatch& watch, bool iconMenus,
                                     HFONT font) {
    // The first item's id is what tells this popup from others, so the command must stay at the
    // top.
    if (GetMenuItemCount(popup) < 1 || GetMenuItemID(popup, 0) != ID_VIEW_FAVORITES)
        return;
    CFavTreeThread* watcher = watch.Watcher();
    // A rescan waits while the menu is made from the model, and goes on however the build ends.
    struct BuildingMenu {
        HANDLE idle;
        explicit BuildingMenu(HANDLE event) : idle(event) { ResetEvent(idle); }
        ~BuildingMenu() { SetEvent(idle); }
        BuildingMenu(const BuildingMenu&) = delete;
        BuildingMenu& operator=(const BuildingMenu&) = delete;
    } building(watch.Events().favMenuIdle);
    // Each deletion moves the rest up, so position 1 is the next to go and the command at 0 stays.
    while (GetMenuItemCount(popup) > 1)
        DeleteMenu(popup, 1, MF_BYPOSITION); // a submenu goes with its item
    // Without a watcher both stay empty and the menu shows its command alone.
    m_byId.clear();
    m_entries.clear();
    m_bOwnerDrawn = iconMenus;
    m_font = font;
    if (watcher) {
        const std::string root = watcher->GetRootPath();
        m_images = m_imageList.Get(root);
        const curvio::CodePageText cp = SystemCodePageText();
        // The model is read only inside this call; the menu items are made afterwards from
        // m_entries.
        watcher->ReadModel([&](const curvio::CFavNode& model) {
            m_entries = curvio::BuildFavMenuEntries(model, root, cp, ID_FAVORITES_MENU_FIRST,
                                                    ID_FAVORITES_MENU_LAST);
        });
    }
    if (!m_entries.empty()) {
        AppendMenuA(popup, MF_SEPARATOR, 0, nullptr);
        // Indexed once the tree is complete, since a growing vector would move its elements and
        // leave the map's pointers dangling.
        Index(m_entries);
        Append(popup, m_entries);
    }
}

void CFavoritesMenu::Index(const std::vector<curvio::FavMenuEntry>& entries) {
    for (const curvio::FavMenuEntry& entry : entries) {
        m_byId[entry.id] = &entry;
        Index(entry.children);
    }
}

// Adds the entries behind what the menu already holds, and calls itself to fill each submenu
// before the item that owns it is inserted.
void CFavoritesMenu::Append(HMENU menu, const std::vector<curvio::FavMenuEntry>& entries) {
    for (const curvio::FavMenuEntry& entry : entries) {
        std::string label = curvio::MenuItemText(entry.text);
        MENUITEMINFOA info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_ID | MIIM_FTYPE | MIIM_STRING | MIIM_DATA;
        info.fType = m_bOwnerDrawn ? MFT_OWNERDRAW : MFT_STRING;
        info.wID = entry.id;
        info.dwItemData = entry.id;
        info.dwTypeData = label.data();
        // A folder without children gets no submenu, so it remains an item that can be chosen, and
        // Choose then shows the folder.
        if (!entry.children.empty()) {
            info.fMask |= MIIM_SUBMENU;
            info.hSubMenu = CreatePopupMenu();
            Append(info.hSubMenu, entry.children);
        }
        InsertMenuItemA(menu, static_cast<UINT>(GetMenuItemCount(menu)), TRUE, &info);
    }
}

const curvio::FavMenuEntry* CFavoritesMenu::EntryOf(UINT id) const {
    const auto found = m_byId.find(id);
    return found == m_byId.end() ? nullptr : found->second;
}

void CFavoritesMenu::Choose(UINT id) const {
    const curvio::FavMenuEntry* entry = EntryOf(id);
    if (!entry)
        return;
    // Copied: opening a document may rebuild the menu's entries.
    const std::string path = entry->path;
    const ShowPath& show = entry->folder ? m_showFolder : m_openDocument;
    if (show)
        show(path);
}

void CFavoritesMenu::ShowInExplorer(const std::string& folder) {
    // The quotes hold a path with spaces together as one argument.
    const std::string parameters = "/e, \"" + folder + "\"";
    ShellExecuteA(nullptr, nullptr, "Explorer", parameters.c_str(), nullptr, SW_SHOWNORMAL);
}

bool CFavoritesMenu::Measure(MEASUREITEMSTRUCT& item) const {
    const curvio::FavMenuEntry* entry = item.CtlType == ODT_MENU ? EntryOf(item.itemID) : nullptr;
    if (!entry)
        return false;
    // No drawing context comes with a measure request, so the screen's is borrowed; the menu font
    // must be selected for the sizes to match Draw.
    HDC dc = GetDC(nullptr);
    const HGDIOBJ previous = m_font ? SelectObject(dc, m_font) : nullptr;
    RECT bounds{0, 0, 0, 0};
    // An empty name is measured as a space so that the entry still gets a line's height.
    DrawTextA(dc, entry->text.empty() ? " " : entry->text.c_str(), -1, &bounds,
              DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    if (previous)
        SelectObject(dc, previous);
    ReleaseDC(nullptr, dc);
    item.itemHeight =
        static_cast<UINT>(std::max<LONG>(MinimumEntryHeight(), bounds.bottom - bounds.top + 4));
    // The 5 extra pixels are the margins Draw leaves around the name: 3 after the icon column and
    // 2 at the right edge.
    item.itemWidth =
        static_cast<UINT>(CIconMenus::IconColumnWidth() + (bounds.right - bounds.left) + 5);
    return true;
}

bool CFavoritesMenu::Draw(const DRAWITEMSTRUCT& item) const {
    const curvio::FavMenuEntry* entry = item.CtlType == ODT_MENU ? EntryOf(item.itemID) : nullptr;
    if (!entry)
        return false;
    HDC dc = item.hDC;
    const bool selected = item.itemState & ODS_SELECTED;
    FillRect(dc, &item.rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_MENU));
    const int column = CIconMenus::IconColumnWidth();
    // Only a folder changes its picture with the selection, from closed to open.
    const int image = !entry->folder ? kDocumentImage
                      : selected     ? kFavTreeOpenFolderImage
                                     : kFavTreeFolderImage;
    if (m_images)
        ImageList_Draw(m_images, image, dc, item.rcItem.left + (column - kIconSize) / 2,
                       item.rcItem.top + (item.rcItem.bottom - item.rcItem.top - kIconSize) / 2,
                       ILD_TRANSPARENT);
    // An entry has no shortcut on its right, so its name may use the room up to the edge: a
    // submenu is only as wide as its widest name.
    RECT text = item.rcItem;
    text.left += column + 1 + 2;
    text.right -= 2;
    const HGDIOBJ previous = m_font ? SelectObject(dc, m_font) : nullptr;
    // The text must not paint its own background over the bar filled above. The mode and the font
    // are put back before the context returns to the system.
    const int mode = SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
    DrawTextA(dc, entry->text.c_str(), -1, &text,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_LEFT);
    SetBkMode(dc, mode);
    if (previous)
        SelectObject(dc, previous);
    return true;
}
