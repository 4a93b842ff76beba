// The favorites window's commands on the focused folder or document, and its view commands.
#include "favorites/fav_frame.h"

#include "core/favorites/fav_names.h"
#include "favorites/disk_listing.h"
#include "favorites/fav_list_view.h"
#include "favorites/fav_name_dialog.h"
#include "favorites/fav_transfer_ops.h"
#include "favorites/fav_tree_view.h"
#include "favorites/fav_zoom.h"
#include "favorites/system_code_page.h"
#include "framework/system/resource_module.h"
#include "framework/system/system_error.h"
#include "resources/resource_ids.h"
#include "resources/window_messages.h"

#include <shellapi.h>

void CFavoriteFrame::OnNewFolder() {
    CFavoriteTreeView* tree = TreeView();
    const std::optional<std::string> folder = tree ? tree->SelectedFolder() : std::nullopt;
    if (!folder)
        return;
    FavNameDialog dialog(m_hWnd, LoadResString(IDS_FAV_NEWFOLDER_CAPTION),
                         LoadResString(IDS_FAV_NEWFOLDER_PROMPT), "");
    if (dialog.DoModal() != IDOK)
        return;
    const std::string path = curvio::JoinPath(SystemCodePageText(), *folder, dialog.Name());
    if (CreateDirectoryA(path.c_str(), nullptr))
        return; // the watcher shows the new folder
    if (const std::optional<std::string> text = SystemMessageText(GetLastError())) {
        const std::string caption = LoadResString(IDS_CAPTION_ERROR);
        MessageBoxA(m_hWnd, text->c_str(), caption.c_str(), MB_OK | MB_ICONERROR);
    }
}

void CFavoriteFrame::OnMoveOrCopy(bool move) {
    const std::optional<std::string> path = FocusedItem();
    if (!path)
        return;
    const std::optional<std::string> target = m_host.ChooseFavoritesFolder(
        m_hWnd, LoadResString(move ? IDS_FAV_MOVE_TITLE : IDS_FAV_COPY_TITLE));
    if (!target)
        return;
    if (move)
        RunShellFileOperation(m_hWnd, {*path}, {*target}, FO_MOVE, FOF_ALLOWUNDO | FOF_SILENT);
    else
        RunShellFileOperation(m_hWnd, {*path}, {*target}, FO_COPY,
                              FOF_ALLOWUNDO | FOF_SILENT | FOF_RENAMEONCOLLISION);
}

void CFavoriteFrame::OnDelete() {
    if (!DeleteOrRenameEnabled())
        return;
    const std::optional<std::string> path = FocusedItem();
    if (!path)
        return;
    // Shift deletes for good instead of into the recycle bin.
    const FILEOP_FLAGS undo = GetKeyState(VK_SHIFT) < 0 ? 0 : FOF_ALLOWUNDO;
    RunShellFileOperation(m_hWnd, {*path}, {}, FO_DELETE, undo | FOF_SILENT);
}

void CFavoriteFrame::OnRename() {
    if (!DeleteOrRenameEnabled())
        return;
    const std::optional<std::string> path = FocusedItem();
    if (!path)
        return;
    const curvio::CodePageText cp = SystemCodePageText();
    const bool folder = CurrentFocus() == Focus::Tree;
    const std::string proposed =
        folder ? TreeView()->SelectedLabel() : std::string(curvio::FileTitleOf(cp, *path));
    FavNameDialog dialog(m_hWnd, LoadResString(IDS_FAV_RENAME_CAPTION),
                         LoadResString(IDS_FAV_RENAME_PROMPT), proposed);
    if (dialog.DoModal() != IDOK)
        return;
    if (folder) {
        if (std::optional<std::string> renamed =
                RenameFavoriteFolder(m_hWnd, cp, *path, dialog.Name()))
            if (CFavoriteTreeView* tree = TreeView())
                tree->SetCurrentFolder(std::move(*renamed));
    } else {
        RenameFavoriteDocument(m_hWnd, cp, *path, dialog.Name());
    }
}

void CFavoriteFrame::OnExplore() {
    const std::optional<std::string> path = FocusedItem();
    if (!path)
        return;
    const std::string parameters =
        (CurrentFocus() == Focus::Tree ? "/e, \"" : "/e, /select, \"") + *path + "\"";
    ShellExecuteA(m_hWnd, nullptr, "Explorer", parameters.c_str(), nullptr, SW_SHOWNORMAL);
}

void CFavoriteFrame::OnProperties() {
    const std::optional<std::string> path = FocusedItem();
    if (!path)
        return;
    SHELLEXECUTEINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = SEE_MASK_INVOKEIDLIST;
    info.hwnd = m_hWnd;
    info.lpVerb = "properties";
    info.lpFile = path->c_str();
    info.nShow = SW_SHOWNORMAL;
    ShellExecuteExA(&info);
}

void CFavoriteFrame::OnToggleInfoBar() {
    const bool show = !m_infoBar.IsVisible();
    ShowWindow(m_infoBar.m_hWnd, show ? SW_SHOWNA : SW_HIDE);
    m_host.Layout().m_bFavInfoBar = show;
    RecalcLayout();
}

void CFavoriteFrame::OnZoom(UINT id) {
    CurrentFavZoom().index = static_cast<int>(id) - 100;
    CFavoriteTreeView* tree = TreeView();
    const std::optional<std::string> folder = tree ? tree->SelectedFolder() : std::nullopt;
    if (folder && ListView())
        ListView()->SendMessage(WM_FAVLIST_SHOWFOLDER, 0,
                                reinterpret_cast<LPARAM>(folder->c_str()));
}
