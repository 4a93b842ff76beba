#pragma once
// What the favorites window asks of the program's main window, which implements it and hands
// it to the window when it makes it: the placement record, the folder model's watcher, the
// slots that hold the views' window handles, dragging a file out, the favorites folder
// browser, opening a document, the topmost state, the pictures of the folder tree, what
// thumbnails are drawn with, and the keys of both keyboard tables.
#include "core/settings/window_layout.h"
#include "favorites/fav_thumbnail.h"

#include <windows.h>

#include <commctrl.h>

#include <optional>
#include <string>

class CFavoritesWatch;

// The window handles of the two favorites views while they exist (null otherwise); the views
// and the list thread send each other messages through them.
struct FavViewWindows {
    HWND tree = nullptr;
    HWND list = nullptr;
};

class IFavoritesHost {
public:
    virtual HWND MainWindow() const = 0;
    // The record whose favorites fields (rectangle, maximized, information bar, tree width)
    // the window reads at its creation and writes as it changes.
    virtual curvio::WindowLayout& Layout() = 0;
    virtual CFavoritesWatch& FavoritesWatch() = 0;
    virtual FavViewWindows& ViewWindows() = 0;
    // Drags a document or folder out of `window`; the drop effect, or none.
    virtual DWORD DragDocumentFile(HWND window, const std::string& path, bool leaveRect) = 0;
    // The folder browser over the favorites folder; nothing when the user cancels.
    virtual std::optional<std::string> ChooseFavoritesFolder(HWND owner,
                                                             const std::string& title) = 0;
    // Opens a document as the File menu's Open does; whether it was opened.
    virtual bool OpenDocument(const std::string& path) = 0;
    virtual bool IsTopmost() const = 0;
    // The 16x16 pictures: the document icon, the closed and the open folder.
    virtual HIMAGELIST FavoritesImages() = 0;
    virtual FavThumbnailContext ThumbnailContext() = 0;
    // The system colours changed: the canvas palette is made again.
    virtual void RefreshCanvasPalette() = 0;
    virtual HFONT DialogFont() const = 0;
    // A key message of the favorites window: its own table first (commands to `favorites`),
    // then the main window's (commands to the main window); true when one took it.
    virtual bool TranslateFavoritesKeys(HWND favorites, MSG* msg) = 0;
    // The favorites window's object is gone.
    virtual void FavoritesFrameDestroyed() = 0;

protected:
    ~IFavoritesHost() = default;
};
