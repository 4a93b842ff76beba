#include "favorites/fav_list_draw.h"

#include "core/favorites/list_layout.h"
#include "favorites/fav_thumbnail.h"

namespace {

RECT RectOf(const curvio::PixelRect& r) {
    return {r.left, r.top, r.right, r.bottom};
}

} // namespace

std::string ListBoxText(HWND list, int index) {
    const LRESULT length = SendMessageA(list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length == LB_ERR) {
        return {};
    }
    std::string text(static_cast<size_t>(length) + 1, '\0');
    SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(index),
                 reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<size_t>(length));
    return text;
}

FavListColors CurrentFavListColors() {
    return {GetSysColor(COLOR_HIGHLIGHT), GetSysColor(COLOR_HIGHLIGHTTEXT),
            GetSysColor(COLOR_WINDOW), GetSysColor(COLOR_WINDOWTEXT)};
}

int FavCaptionHeight(HWND list, HFONT font) {
    const HDC dc = GetDC(list);
    const HGDIOBJ previous = SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint32A(dc, "M", 1, &size);
    SelectObject(dc, previous);
    ReleaseDC(list, dc);
    return size.cy + 2;
}

void DrawFavEntry(const DRAWITEMSTRUCT& item, const FavListLook& look) {
    if (item.itemID == static_cast<UINT>(-1)) {
        return;
    }
    const auto* thumbnail = reinterpret_cast<const CFavThumbnail*>(item.itemData);
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    const bool highlighted = selected && GetFocus() == item.hwndItem;
    const COLORREF background = highlighted ? look.colors.highlight : look.colors.window;
    const COLORREF text = highlighted ? look.colors.highlightText : look.colors.windowText;
    const HDC dc = item.hDC;
    const curvio::PixelRect entry{item.rcItem.left, item.rcItem.top, item.rcItem.right,
                                  item.rcItem.bottom};
    const double factor = thumbnail ? thumbnail->Scale() : 0.0;
    const curvio::FavEntryLayout layout =
        curvio::LayoutFavEntry(entry, look.captionHeight, look.canvasWidth, factor);

    const bool picture = thumbnail && thumbnail->HasPicture();
    if (picture) {
        BitBlt(dc, layout.picture.x, layout.picture.y, thumbnail->Width(), thumbnail->Height(),
               thumbnail->Dc(), 0, 0, highlighted ? NOTSRCCOPY : SRCCOPY);
    }
    // Without a picture (an entry still being added) the whole part below the name line is
    // background.
    const HBRUSH brush = CreateSolidBrush(background);
    const RECT beside = RectOf(
        picture ? layout.background
                : curvio::PixelRect{entry.left, layout.caption.bottom, entry.right, entry.bottom});
    FillRect(dc, &beside, brush);
    DeleteObject(brush);

    const std::string name(curvio::FileTitleOf(
        look.codePage, ListBoxText(item.hwndItem, static_cast<int>(item.itemID))));
    const HGDIOBJ previousFont = SelectObject(dc, look.font);
    SetBkColor(dc, background);
    SetTextColor(dc, text);
    const RECT caption = RectOf(layout.caption);
    ExtTextOutA(dc, layout.nameOrigin.x, layout.nameOrigin.y, ETO_OPAQUE, &caption, name.c_str(),
                static_cast<UINT>(name.size()), nullptr);
    SelectObject(dc, previousFont);
    if (selected) {
        DrawFocusRect(dc, &item.rcItem);
    }
}

void DeleteFavEntry(const DELETEITEMSTRUCT& item) {
    delete reinterpret_cast<CFavThumbnail*>(item.itemData);
}
