#pragma once
// The folder tree's answers to its control's notifications: a new selection shows its folder
// in the document list, the root item cannot be renamed, and a confirmed new label renames the
// folder on disk (the label is kept only when the rename succeeded).
#include "core/favorites/fav_names.h"
#include "favorites/fav_drop_target.h"

#include <windows.h>

#include <commctrl.h>

#include <functional>
#include <optional>
#include <string>

struct FavTreeSite {
    HWND tree = nullptr;
    std::function<std::string()> rootPath; // read under the model lock
    curvio::CodePageText codePage;
    HWND owner = nullptr; // the window the shell's rename belongs to
    // Shows a folder in the document list (WM_FAVLIST_SHOWFOLDER to the list view, if any).
    std::function<void(const std::string& folder)> showFolder;
};

// The folder an item stands for, when it names an existing directory.
std::optional<std::string> FolderOfTreeItem(const FavTreeSite& site, HTREEITEM item);

// Where files dragged over the tree go: the folder of the item under the pointer, which gets
// the drop highlight while a drag that offers files is over it.
FavDropSite TreeDropSite(const FavTreeSite& site);

class CFavTreeNotifications {
public:
    explicit CFavTreeNotifications(FavTreeSite site) : m_site(std::move(site)) {}

    // Handles TVN_SELCHANGED, TVN_BEGINLABELEDIT and TVN_ENDLABELEDIT; the result is the
    // notification's answer. Other notifications are not handled (nothing).
    std::optional<LRESULT> OnNotify(const NMHDR& header);

    // The folder of the latest valid selection (or of the latest rename).
    const std::string& CurrentFolder() const { return m_currentFolder; }
    // A rename through the window's Rename command moved the current folder.
    void SetCurrentFolder(std::string folder) { m_currentFolder = std::move(folder); }

private:
    FavTreeSite m_site;
    std::string m_currentFolder;
};
