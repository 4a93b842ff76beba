#include "mainframe/menus/menu_documents.h"

#include "core/path_parts.h"
#include "framework/docview/document.h"
#include "framework/docview/frame_wnd.h"
#include "framework/docview/recent_file_list.h"
#include "framework/docview/win_app.h"
#include "resources/resource_ids.h"
#include "services/toolbar_document.h"

#include <commctrl.h>

namespace {

// The room the message pane keeps free beside its text.
constexpr int kPaneMargin = 10;

bool FileExists(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::optional<MenuDocument> RecentFile(UINT id) {
    CWinApp* app = GetApp();
    const CRecentFileList* files = app ? app->GetRecentFileList() : nullptr;
    const int index = static_cast<int>(id - ID_FILE_MRU_FILE1);
    if (!files || index >= files->GetSize() || (*files)[index].empty())
        return std::nullopt;
    return MenuDocument{(*files)[index], nullptr, false};
}

std::optional<MenuDocument> WindowDocument(UINT id, HWND mdiClient) {
    HWND child = mdiClient ? GetDlgItem(mdiClient, static_cast<int>(id)) : nullptr;
    auto* frame = child ? dynamic_cast<CFrameWnd*>(CWnd::FromHandle(child)) : nullptr;
    CDocument* document = frame ? frame->GetActiveDocument() : nullptr;
    if (!document)
        return std::nullopt;
    auto* curve = dynamic_cast<IToolbarDocument*>(document);
    return MenuDocument{document->GetPathName(), curve ? &curve->ToolbarData() : nullptr, false};
}

// The screen rectangle of the item in the menu window that shows `menu`; empty when no menu
// window shows it.
RECT MenuItemScreenRect(HMENU menu, UINT id) {
    RECT item{};
    int position = -1;
    for (int i = 0; i < GetMenuItemCount(menu) && position < 0; ++i)
        if (GetMenuItemID(menu, i) == id)
            position = i;
    if (position < 0)
        return item;
    for (HWND window = FindWindowExA(nullptr, nullptr, "#32768", nullptr); window;
         window = FindWindowExA(nullptr, window, "#32768", nullptr)) {
        if (IsWindowVisible(window) &&
            reinterpret_cast<HMENU>(SendMessageA(window, MN_GETHMENU, 0, 0)) == menu &&
            GetMenuItemRect(window, menu, static_cast<UINT>(position), &item))
            return item;
    }
    return RECT{};
}

} // namespace

std::optional<MenuDocument> DocumentOfMenuItem(UINT id, const CFavoritesMenu& favorites,
                                               HWND mdiClient) {
    if (const curvio::FavMenuEntry* entry = favorites.EntryOf(id))
        return MenuDocument{entry->path, nullptr, entry->folder};
    if (id >= ID_FILE_MRU_FILE1 && id <= ID_FILE_MRU_LAST)
        return RecentFile(id);
    if (id >= ID_MDI_FIRST_CHILD)
        return WindowDocument(id, mdiClient);
    return std::nullopt;
}

void PreviewMenuDocument(CFavPreviewPopup& preview, HMENU menu, UINT id,
                         const MenuDocument& document) {
    if (document.folder)
        return;
    const RECT item = MenuItemScreenRect(menu, id);
    const RECT* anchor = IsRectEmpty(&item) ? nullptr : &item;
    // A document that was saved shows its file; one never saved, or whose file is gone, shows
    // what is open.
    if (!document.data || FileExists(document.path))
        preview.PreviewFile(preview.Delay(), CFavPreviewPopup::Mode::Show, document.path, anchor);
    else
        preview.PreviewDocument(anchor, document.data, preview.Delay(),
                                CFavPreviewPopup::Mode::Show);
}

void ShowPathInStatus(CStatusBar& bar, const std::string& path) {
    RECT pane{};
    SendMessageA(bar.m_hWnd, SB_GETRECT, 0, reinterpret_cast<LPARAM>(&pane));
    const int room = pane.right - pane.left - kPaneMargin;
    bar.SetPaneText(0, curvio::ShortenPathToFit(path, [&](std::string_view text) {
                        return bar.TextWidth(std::string(text)) <= room;
                    }));
}
