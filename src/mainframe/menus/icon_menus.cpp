/*
 * Turns a popup's command items into owner-drawn ones and back, and sizes and paints them in
 * between. The text map ties the steps together: ShowItem records a text under the command id, and
 * MakePlain, Measure and Draw leave alone an item whose id is not in it. The menu item keeps its
 * own text as well, which comes before the map's when the item is painted or made plain. The font
 * and the checkerboard brush belong to this object and live until it is destroyed, or for the font
 * until it is refreshed.
 */
#include "mainframe/menus/icon_menus.h"

#include "mainframe/menus/menu_items.h"
#include "resources/resource_ids.h"

#include <algorithm>
#include <vector>

namespace {

constexpr UINT kTabLength = 4;
constexpr int kIconWidth = 16;
constexpr int kIconHeight = 15;

// Instrument and parameter names are shown as they are: an "&" in them is no mnemonic.
bool IsName(UINT id) {
    return (id >= ID_INSTRUMENT_FIRST && id <= ID_INSTRUMENT_LAST) ||
           (id >= ID_PARAMETER_FIRST && id <= ID_PARAMETER_LAST);
}

struct ItemInfo {
    UINT type = 0;
    UINT id = 0;
    HMENU submenu = nullptr;
};

// The structure is zeroed first, so a failed query leaves id 0, which IsCommandItem refuses.
ItemInfo Info(HMENU menu, int position) {
    MENUITEMINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_SUBMENU;
    GetMenuItemInfoA(menu, static_cast<UINT>(position), TRUE, &info);
    return {info.fType, info.wID, info.hSubMenu};
}

bool IsCommandItem(const ItemInfo& item) {
    return !(item.type & MFT_SEPARATOR) && !item.submenu && item.id != 0 &&
           item.id < kFirstSystemCommand;
}

// Null when the pattern cannot be made; DrawMark then fills the box with the menu colour. The
// brush does not need the bitmap once it exists, so the bitmap is deleted here and the caller owns
// only the brush.
HBRUSH CheckerboardBrush() {
    const WORD rows[8] = {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA};
    HBITMAP pattern = CreateBitmap(8, 8, 1, 1, rows);
    HBRUSH brush = pattern ? CreatePatternBrush(pattern) : nullptr;
    if (pattern)
        DeleteObject(pattern);
    return brush;
}

} // namespace

CIconMenus::CIconMenus(const CMenuImages& images, ToolIcon toolIcon)
    : m_images(images), m_toolIcon(std::move(toolIcon)), m_checkerboard(CheckerboardBrush()) {
    RefreshFont();
}

// Deletes the font that Font() handed out before, so whoever keeps that handle must fetch it
// again.
void CIconMenus::RefreshFont() {
    if (m_font)
        DeleteObject(m_font);
    // Cleared so that a failed query leaves null, not a deleted handle; measuring and drawing then
    // use the context's own font.
    m_font = nullptr;
    NONCLIENTMETRICSA metrics{};
    metrics.cbSize = sizeof metrics;
    if (SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
        m_font = CreateFontIndirectA(&metrics.lfMenuFont);
}

CIconMenus::~CIconMenus() {
    if (m_font)
        DeleteObject(m_font);
    if (m_checkerboard)
        DeleteObject(m_checkerboard);
}

std::string CIconMenus::TextOf(UINT command) const {
    const auto found = m_texts.find(command);
    return found == m_texts.end() ? std::string() : found->second;
}

void CIconMenus::MakePlain(HMENU popup) const {
    for (int i = 0; i < GetMenuItemCount(popup); ++i) {
        const ItemInfo item = Info(popup, i);
        // An owner-drawn item whose command is not in the map came from another builder and is
        // left as it is.
        if (!(item.type & MFT_OWNERDRAW) || !m_texts.contains(item.id))
            continue;
        std::string text = MenuItemTextAt(popup, i);
        if (text.empty())
            text = TextOf(item.id);
        MENUITEMINFOA info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE | MIIM_STRING | MIIM_DATA;
        // Only the owner-draw bit goes; other type bits, such as the radio mark, stay.
        info.fType = (item.type & ~MFT_OWNERDRAW) | MFT_STRING;
        info.dwTypeData = text.data();
        info.dwItemData = 0;
        SetMenuItemInfoA(popup, static_cast<UINT>(i), TRUE, &info);
    }
}

void CIconMenus::MakeOwnerDrawn(HMENU popup) {
    for (int i = 0; i < GetMenuItemCount(popup); ++i) {
        const ItemInfo item = Info(popup, i);
        // Items already owner-drawn are skipped, so the data another builder attached to them is
        // not overwritten.
        if (IsCommandItem(item) && !(item.type & MFT_OWNERDRAW))
            ShowItem(popup, i, MenuItemTextAt(popup, i), true);
    }
}

void CIconMenus::ShowItem(HMENU menu, int position, const std::string& text, bool ownerDrawn) {
    const ItemInfo item = Info(menu, position);
    // One text per command: showing the same id in a second menu replaces what the map kept for
    // the first.
    m_texts[item.id] = text;
    // The item keeps its text while it is owner-drawn, so that it can be made plain again.
    std::string buffer = text;
    MENUITEMINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_STRING;
    info.dwTypeData = buffer.data();
    SetMenuItemInfoA(menu, static_cast<UINT>(position), TRUE, &info);
    // The second call sets type and data with a mask that leaves out the string, so the text just
    // stored is not touched. Neither mask names the state, which is why checks and greying
    // survive.
    info.fMask = MIIM_FTYPE | MIIM_DATA;
    info.fType = ownerDrawn ? (item.type | MFT_OWNERDRAW) : (item.type & ~MFT_OWNERDRAW);
    info.dwItemData = ownerDrawn ? item.id : 0;
    SetMenuItemInfoA(menu, static_cast<UINT>(position), TRUE, &info);
}

int CIconMenus::IconColumnWidth() {
    // A 15 pixel wide check mark gives max(15, 16) + 2 = 18.
    return std::max(GetSystemMetrics(SM_CXMENUCHECK), kIconWidth) + 2;
}

int CIconMenus::MinimumItemHeight() const {
    return std::max(GetSystemMetrics(SM_CYMENUCHECK), kIconHeight) + 2;
}

bool CIconMenus::Measure(MEASUREITEMSTRUCT& item) const {
    if (item.CtlType != ODT_MENU || !m_texts.contains(item.itemID))
        return false;
    const std::string text = TextOf(item.itemID);
    const size_t tab = text.find('\t');
    HDC dc = GetDC(nullptr);
    const HGDIOBJ previous = m_font ? SelectObject(dc, m_font) : nullptr;
    UINT format = DT_CALCRECT | DT_SINGLELINE;
    if (IsName(item.itemID))
        format |= DT_NOPREFIX;
    // The text before the tab, the tab's room of four average characters, the shortcut.
    auto extent = [&](const std::string& part) {
        // An empty part is measured as a space to get the line's height, but counts as zero width.
        RECT bounds{0, 0, 0, 0};
        DrawTextA(dc, part.empty() ? " " : part.c_str(), -1, &bounds, format);
        return SIZE{part.empty() ? 0 : bounds.right - bounds.left, bounds.bottom - bounds.top};
    };
    // Without a tab the position is npos, and substr takes the whole text as the left part.
    const SIZE left = extent(text.substr(0, tab));
    LONG width = left.cx;
    if (tab != std::string::npos) {
        TEXTMETRICA metrics{};
        GetTextMetricsA(dc, &metrics);
        // With a 60 pixel name, 6 pixel average characters and a 40 pixel shortcut the width is 60
        // + 4 * 6 + 40 = 124.
        width += static_cast<LONG>(kTabLength) * metrics.tmAveCharWidth +
                 extent(text.substr(tab + 1)).cx;
    }
    RECT bounds{0, 0, width, left.cy};
    if (previous)
        SelectObject(dc, previous);
    ReleaseDC(nullptr, dc);
    item.itemHeight =
        static_cast<UINT>(std::max<LONG>(MinimumItemHeight(), bounds.bottom - bounds.top + 4));
    // Continuing that example with an 18 pixel icon column, the item asks for 18 + 124 + 5 = 147
    // pixels.
    item.itemWidth = static_cast<UINT>(IconColumnWidth() + (bounds.right - bounds.left) + 5);
    return true;
}

void CIconMenus::DrawMark(HDC dc, RECT column, bool radio, bool selected) const {
    // A seventh of the smaller side: for a column 18 wide and items 17 high both divisions give 2,
    // so the box is 14 pixels wide.
    const int inset = std::min(IconColumnWidth() / 7, MinimumItemHeight() / 7);
    RECT box = column;
    InflateRect(&box, -inset, -inset);
    if (selected || !m_checkerboard) {
        FillRect(dc, &box, GetSysColorBrush(COLOR_MENU));
    } else {
        // A one-bit pattern brush is painted in the context's text and background colours, so both
        // are set for this fill and then restored.
        const COLORREF text = SetTextColor(dc, GetSysColor(COLOR_BTNHIGHLIGHT));
        const COLORREF back = SetBkColor(dc, GetSysColor(COLOR_MENU));
        FillRect(dc, &box, m_checkerboard);
        SetTextColor(dc, text);
        SetBkColor(dc, back);
    }
    DrawEdge(dc, &box, BDR_SUNKENOUTER, BF_RECT);
    // The system's mark comes black on white; AND lays the black onto the box.
    const int width = box.right - box.left;
    const int height = box.bottom - box.top;
    HDC mark = CreateCompatibleDC(dc);
    // Made to match the target context: a new memory context holds a one-bit bitmap, and one made
    // to match that would be monochrome too.
    HBITMAP bitmap = CreateCompatibleBitmap(dc, width, height);
    if (mark && bitmap) {
        const HGDIOBJ old = SelectObject(mark, bitmap);
        RECT area{0, 0, width, height};
        DrawFrameControl(mark, &area, DFC_MENU, radio ? DFCS_MENUBULLET : DFCS_MENUCHECK);
        BitBlt(dc, box.left, box.top, width, height, mark, 0, 0, SRCAND);
        // The bitmap must be out of the context before it can be deleted.
        SelectObject(mark, old);
    }
    if (bitmap)
        DeleteObject(bitmap);
    if (mark)
        DeleteDC(mark);
}

std::string CIconMenus::DrawnText(const DRAWITEMSTRUCT& item) const {
    // For a menu item this field holds the menu's handle, not a window's. IsMenu is asked before
    // it is used.
    const auto menu = reinterpret_cast<HMENU>(item.hwndItem);
    const int length =
        IsMenu(menu) ? GetMenuStringA(menu, item.itemID, nullptr, 0, MF_BYCOMMAND) : 0;
    if (length <= 0)
        return TextOf(item.itemID);
    // GetMenuStringA writes a closing zero and needs room for it; the resize afterwards takes it
    // off again.
    std::string text(static_cast<size_t>(length) + 1, '\0');
    GetMenuStringA(menu, item.itemID, text.data(), length + 1, MF_BYCOMMAND);
    text.resize(static_cast<size_t>(length));
    return text;
}

bool CIconMenus::Draw(const DRAWITEMSTRUCT& item) const {
    if (item.CtlType != ODT_MENU || !m_texts.contains(item.itemID))
        return false;
    HDC dc = item.hDC;
    const UINT id = item.itemID;
    const bool selected = item.itemState & ODS_SELECTED;
    const bool disabled = item.itemState & (ODS_GRAYED | ODS_DISABLED);
    const bool checked = item.itemState & ODS_CHECKED;
    const int columnWidth = IconColumnWidth();
    RECT column = item.rcItem;
    column.right = column.left + columnWidth;
    RECT textArea = item.rcItem;
    textArea.left = column.right;

    HIMAGELIST images = m_images.Images();
    int image = m_images.ImageOf(id);
    // The tool's icon is asked for only when the toolbar images have none for the command. A null
    // list leaves the image at -1, so the item falls through to the check mark or the empty
    // column.
    if (image < 0 && id >= ID_TOOL_FIRST && id <= ID_TOOL_LAST && m_toolIcon) {
        const auto [list, index] = m_toolIcon(id);
        images = list;
        image = list ? index : -1;
    }
    const int iconX = column.left + (columnWidth - kIconWidth) / 2;
    const int iconY = column.top + (column.bottom - column.top - kIconHeight) / 2;
    // Only the text area is filled here. The icon column is filled in each branch below, because
    // beside a picture it keeps the menu colour even when the item is selected.
    FillRect(dc, &textArea, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_MENU));
    if (image >= 0 && images) {
        FillRect(dc, &column, GetSysColorBrush(COLOR_MENU));
        if (disabled) {
            // The greyed look is drawn from an icon, not from the list. ImageList_GetIcon makes a
            // new icon on each call, so it must be destroyed after drawing.
            HICON icon = ImageList_GetIcon(images, image, ILD_NORMAL);
            DrawStateA(dc, nullptr, nullptr, reinterpret_cast<LPARAM>(icon), 0, iconX, iconY, 0, 0,
                       DST_ICON | DSS_DISABLED);
            DestroyIcon(icon);
        } else {
            if (selected || checked) {
                RECT edge = column;
                // A checked item looks pressed in whether or not it is selected; a selected one
                // without a check looks raised.
                DrawEdge(dc, &edge, checked ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
            }
            ImageList_Draw(images, image, dc, iconX, iconY, ILD_TRANSPARENT);
        }
    } else if (checked) {
        FillRect(dc, &column, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_MENU));
        MENUITEMINFOA info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE;
        // The item state tells that there is a mark but not which kind, so the type is read from
        // the menu. The lookup is by command, since the draw request carries the id and no
        // position.
        GetMenuItemInfoA(reinterpret_cast<HMENU>(item.hwndItem), id, FALSE, &info);
        DrawMark(dc, column, (info.fType & MFT_RADIOCHECK) != 0, selected);
    } else {
        FillRect(dc, &column, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_MENU));
    }

    const std::string text = DrawnText(item);
    const size_t tab = text.find('\t');
    const std::string left = text.substr(0, tab);
    const std::string right = tab == std::string::npos ? std::string() : text.substr(tab + 1);
    RECT textRect = item.rcItem;
    // The text starts 3 pixels after the column: at 21 for an item at 0 with an 18 pixel column.
    // On the right a column's width plus 2 pixels stays free, so shortcuts end short of the edge.
    textRect.left += columnWidth + 1 + 2;
    textRect.right -= 2 + columnWidth;
    const HGDIOBJ previous = m_font ? SelectObject(dc, m_font) : nullptr;
    const int mode = SetBkMode(dc, TRANSPARENT);
    UINT format = DT_SINGLELINE | DT_VCENTER;
    if (IsName(id))
        format |= DT_NOPREFIX;
    // The light copy, one pixel down and to the right, must be drawn before the dark text that
    // covers most of it; together they look engraved. On the highlight bar it is left out.
    if (disabled && !selected) {
        RECT embossed = textRect;
        OffsetRect(&embossed, 1, 1);
        SetTextColor(dc, GetSysColor(COLOR_BTNHIGHLIGHT));
        DrawTextA(dc, left.c_str(), -1, &embossed, format | DT_LEFT);
        DrawTextA(dc, right.c_str(), -1, &embossed, format | DT_RIGHT);
    }
    SetTextColor(dc, GetSysColor(disabled   ? (selected ? COLOR_GRAYTEXT : COLOR_BTNSHADOW)
                                 : selected ? COLOR_HIGHLIGHTTEXT
                                            : COLOR_MENUTEXT));
    DrawTextA(dc, left.c_str(), -1, &textRect, format | DT_LEFT);
    // Name and shortcut share one rectangle and differ only in alignment; without a tab the right
    // part is empty and draws nothing.
    DrawTextA(dc, right.c_str(), -1, &textRect, format | DT_RIGHT);
    SetBkMode(dc, mode);
    if (previous)
        SelectObject(dc, previous);
    return true;
}
