#pragma once
// Drawing the favorites document list's entries: a name line in the dialog font above the
// entry's thumbnail, in the highlight colours (and the picture inverted) while the entry is
// selected in the focused list.
#include "core/favorites/fav_names.h"

#include <windows.h>

#include <string>

struct FavListColors {
    COLORREF highlight = 0;
    COLORREF highlightText = 0;
    COLORREF window = 0;
    COLORREF windowText = 0;
};

// The four system colours the list uses, as they are now.
FavListColors CurrentFavListColors();

// The height of the name line: the height of "M" in `font` plus 2 pixels.
int FavCaptionHeight(HWND list, HFONT font);

// What the list's entries are drawn with.
struct FavListLook {
    FavListColors colors;
    HFONT font = nullptr; // the program's dialog font
    int captionHeight = 0;
    int canvasWidth = 0;
    curvio::CodePageText codePage;
};

// Draws one entry (its item data a CFavThumbnail, or none while the entry is being added).
void DrawFavEntry(const DRAWITEMSTRUCT& item, const FavListLook& look);

// The text of a list box entry (a document's full path); empty when there is no such entry.
std::string ListBoxText(HWND list, int index);

// Deletes the thumbnail of an entry that leaves the list.
void DeleteFavEntry(const DELETEITEMSTRUCT& item);
