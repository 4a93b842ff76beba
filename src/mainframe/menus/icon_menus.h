#pragma once
// Menus drawn with icons: while menus show icons, the command items of each popup become
// owner-drawn items that carry their text (shortcut after a tab) in the menu text map, and are
// drawn with the image of the toolbar button of the same command, the user tool's program
// icon, or a check or radio mark in the icon column. Before a popup is built again its items go
// back to plain text, so the menu builders and the shortcut texts work on them as on any menu.
#include "mainframe/menus/menu_images.h"

#include <windows.h>

#include <functional>
#include <map>
#include <string>

class CIconMenus {
public:
    // `toolIcon` gives the system small-icon list and index of a user tool's command, or a
    // null list.
    using ToolIcon = std::function<std::pair<HIMAGELIST, int>(UINT command)>;

    CIconMenus(const CMenuImages& images, ToolIcon toolIcon);
    CIconMenus(const CIconMenus&) = delete;
    CIconMenus& operator=(const CIconMenus&) = delete;
    ~CIconMenus();

    // Plain text items again. An owner-drawn item keeps its own text; only an item without one
    // takes the text the map keeps for its command. Owner-drawn items that other builders made
    // stay as they are.
    void MakePlain(HMENU popup) const;
    // Owner-drawn items for the popup's commands (not its separators, submenus and system
    // commands), their texts kept in the map.
    void MakeOwnerDrawn(HMENU popup);
    // Gives the command item at `position` the text, as a plain item or, with `ownerDrawn`, as
    // an owner-drawn one; the map keeps the text either way. Its checks and disabled state stay.
    void ShowItem(HMENU menu, int position, const std::string& text, bool ownerDrawn);

    // The item's size and picture; false for an item that is not one of these menus'.
    bool Measure(MEASUREITEMSTRUCT& item) const;
    bool Draw(const DRAWITEMSTRUCT& item) const;

    // Takes the system's menu font again, after the user changed the look of the system.
    void RefreshFont();

    // The text kept for a command, empty when none.
    std::string TextOf(UINT command) const;
    bool HasText(UINT command) const { return m_texts.contains(command); }

    // The system's menu font (null when it cannot be made) and the width of the icon column,
    // which every menu drawn with icons shares.
    HFONT Font() const { return m_font; }
    static int IconColumnWidth();

private:
    int MinimumItemHeight() const;
    void DrawMark(HDC dc, RECT column, bool radio, bool selected) const;
    // The drawn item's own text; the map's when the item has none. Builders reuse command ids
    // in menus of their own (the parameter names of each kind), so the item's text is the one
    // that belongs to it.
    std::string DrawnText(const DRAWITEMSTRUCT& item) const;

    const CMenuImages& m_images;
    ToolIcon m_toolIcon;
    std::map<UINT, std::string> m_texts;
    HFONT m_font = nullptr;
    HBRUSH m_checkerboard = nullptr;
};
