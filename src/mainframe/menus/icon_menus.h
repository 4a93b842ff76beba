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

    // Plain text items again, with the texts the map keeps for them; owner-drawn items that
    // other builders made stay as they are.
    void MakePlain(HMENU popup) const;
    // Owner-drawn items for the popup's commands (not its separators, submenus and system
    // commands), their texts kept in the map.
    void MakeOwnerDrawn(HMENU popup);

    // The item's size and picture; false for an item that is not one of these menus'.
    bool Measure(MEASUREITEMSTRUCT& item) const;
    bool Draw(const DRAWITEMSTRUCT& item) const;

    // The text kept for a command, empty when none.
    std::string TextOf(UINT command) const;

    // The system's menu font (null when it cannot be made) and the width of the icon column,
    // which every menu drawn with icons shares.
    HFONT Font() const { return m_font; }
    static int IconColumnWidth();

private:
    int MinimumItemHeight() const;
    void DrawMark(HDC dc, RECT column, bool radio, bool selected) const;

    const CMenuImages& m_images;
    ToolIcon m_toolIcon;
    std::map<UINT, std::string> m_texts;
    HFONT m_font = nullptr;
    HBRUSH m_checkerboard = nullptr;
};
