#pragma once
// The texts of the favorites window that come from the resource module: the information bar's
// description of the selected document, and the prefixes of pasted copies' names.
#include "core/favorites/fav_thumbnail_doc.h"
#include "favorites/fav_transfer_ops.h"

#include <windows.h>

#include <string>

struct FavInfoTexts {
    std::string kind;      // the event kind's name; empty for a kind the program does not know
    std::string parameter; // the parameter's name, or the text for "no parameter"
    std::string tpqn;      // "480 TPQN"
    friend bool operator==(const FavInfoTexts&, const FavInfoTexts&) = default;
};

// The information bar's three texts for a document, or three empty texts without one.
FavInfoTexts InfoBarTextsOf(const curvio::ThumbnailSummary* summary);

// "Copy of " and "Copy (n) of ", as the resource module words them.
CopyNamePrefixes ResourceCopyNamePrefixes();

// Shows the texts in the information bar of the favorites window `frame`, if it has one.
void ShowFavInfoTexts(HWND frame, const FavInfoTexts& texts);
