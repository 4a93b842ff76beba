#include "common/favorites_folder_browser.h"

#include "common/favorites_button.h"
#include "core/sections/section_file.h"

#include <commctrl.h>
#include <shlobj.h>

namespace {

// Starts the folder browser on its root, so that OK without a click chooses the favorites
// folder itself (some browsers otherwise answer OK without a selection with the desktop).
int CALLBACK SelectRootWhenShown(HWND browser, UINT msg, LPARAM, LPARAM) {
    if (msg != BFFM_INITIALIZED)
        return 0;
    if (HWND tree = FindWindowExA(browser, nullptr, WC_TREEVIEWA, nullptr)) {
        const auto root =
            reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
        if (root)
            SendMessageA(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(root));
    }
    return 0;
}

// Whether `folder` is `root` or lies below it (letters compared without case).
bool IsAtOrBelow(const std::string& folder, const std::string& root) {
    return folder.size() >= root.size() &&
           curvio::EqualsNoCase(std::string_view(folder).substr(0, root.size()), root) &&
           (folder.size() == root.size() || folder[root.size()] == '\\');
}

} // namespace

std::optional<std::string> ChooseFavoritesFolder(HWND owner, const std::string& title,
                                                 bool newStyle) {
    const std::string root = FavoritesRootFolder();
    // The favorites folder is made when it is missing, so that it can be the browser's root;
    // only where it cannot be made does the browser offer every folder.
    CreateDirectoryA(root.c_str(), nullptr);
    char chosen[MAX_PATH] = {};
    BROWSEINFOA info{};
    info.hwndOwner = owner;
    info.pidlRoot = ILCreateFromPathA(root.c_str());
    const bool rooted = info.pidlRoot != nullptr;
    info.pszDisplayName = chosen;
    info.lpszTitle = title.c_str();
    info.ulFlags = BIF_RETURNONLYFSDIRS | (newStyle ? BIF_NEWDIALOGSTYLE : 0);
    info.lpfn = SelectRootWhenShown;
    PIDLIST_ABSOLUTE picked = SHBrowseForFolderA(&info);
    const bool ok = picked && SHGetPathFromIDListA(picked, chosen);
    if (picked)
        CoTaskMemFree(picked);
    if (rooted)
        ILFree(const_cast<PIDLIST_ABSOLUTE>(info.pidlRoot));
    // Only the favorites folder and the folders below it may receive the documents.
    if (!ok || (rooted && !IsAtOrBelow(chosen, root)))
        return std::nullopt;
    return std::string(chosen);
}
