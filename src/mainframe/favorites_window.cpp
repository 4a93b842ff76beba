/*
 * Ties the favorites frame to the main window. Open creates the frame on the heap and keeps a
 * plain pointer to it; the frame deletes itself when its window is destroyed and reports back
 * through FavoritesFrameDestroyed, so m_pFrame is null whenever no frame exists. The remaining
 * host methods mostly pass the frame's requests on to the main frame, its settings or the
 * application.
 */
#include "mainframe/favorites_window.h"

#include "common/favorites_button.h"
#include "common/favorites_folder_browser.h"
#include "document/ansi_text.h"
#include "favorites/disk_listing.h"
#include "favorites/fav_frame.h"
#include "favorites/fav_tree_items.h"
#include "favorites/fav_watch.h"
#include "framework/docview/app_prompt.h"
#include "framework/system/resource_format.h"
#include "framework/system/resource_module.h"
#include "framework/system/system_error.h"
#include "mainframe/main_frame.h"
#include "resources/help_ids.h"
#include "resources/resource_ids.h"

CFavoritesWindow::~CFavoritesWindow() {
    // The frame holds a reference to this object as its host, so it has to go first.
    Destroy();
}

void CFavoritesWindow::Toggle() {
    if (!m_pFrame) {
        Open();
        return;
    }
    const HWND frame = m_pFrame->m_hWnd;
    // With a dialog of the favorites window in front, the foreground window is that dialog and not
    // the frame, so the command raises the dialog again instead of closing the window under it.
    if (GetForegroundWindow() == frame) {
        SendMessageA(frame, WM_CLOSE, 0, 0);
        return;
    }
    if (IsIconic(frame))
        ShowWindow(frame, SW_SHOWNOACTIVATE);
    const HWND popup = GetLastActivePopup(frame);
    SetForegroundWindow(popup ? popup : frame);
}

void CFavoritesWindow::Open() {
    auto* frame = new CFavoriteFrame(*this);
    // Set before Create, so the host already knows its frame while the window is being made.
    m_pFrame = frame;
    if (!frame->Create()) {
        delete frame; // clears m_pFrame
        return;
    }
    // Without its folder (a read-only program folder, a file of that name) the window stays
    // empty and its commands have nowhere to work: the user is told why as it opens.
    const std::string root = FavoritesRootFolder();
    if (!IsExistingDirectory(root) && !CreateDirectoryA(root.c_str(), nullptr)) {
        // Read at once, because later system calls may replace the error code.
        const DWORD code = GetLastError();
        ShowResMessage(AppPrompt(), IDS_FAV_FOLDER_UNUSABLE,
                       {root, SystemMessageText(code).value_or(std::to_string(code))},
                       MB_OK | MB_ICONWARNING);
    }
}

bool CFavoritesWindow::KeepsMainWindowOpen() {
    if (!m_pFrame)
        return false;
    // GetLastActivePopup returns the frame itself when it has no open popup, so only a different
    // window counts as a dialog.
    const HWND popup = GetLastActivePopup(m_pFrame->m_hWnd);
    if (!popup || popup == m_pFrame->m_hWnd)
        return false;
    if (ShowResMessage(AppPrompt(), IDS_FAV_DIALOG_OPEN, {}, MB_YESNO | MB_ICONWARNING | MB_HELP,
                       IDH_FAV_DIALOG_OPEN) == IDYES)
        SetForegroundWindow(popup);
    // The main window stays open whatever the answer; Yes only decides whether the dialog comes
    // forward.
    return true;
}

void CFavoritesWindow::Close() {
    if (m_pFrame)
        SendMessageA(m_pFrame->m_hWnd, WM_CLOSE, 0, 0);
}

void CFavoritesWindow::Destroy() {
    if (m_pFrame)
        m_pFrame->DestroyWindow(); // the frame deletes itself and clears m_pFrame
}

void CFavoritesWindow::SetTopmost(bool topmost) {
    if (m_pFrame)
        m_pFrame->SetTopmost(topmost);
}

bool CFavoritesWindow::CyclePanes(bool forward) {
    if (!m_pFrame || GetActiveWindow() != m_pFrame->m_hWnd)
        return false;
    const HWND focus = GetFocus();
    const HWND splitter = m_pFrame->Splitter().m_hWnd;
    // With the focus outside the splitter no pane is switched, yet the command still counts as
    // handled because the favorites window is active.
    if (focus && splitter && IsChild(splitter, focus))
        m_pFrame->Splitter().ActivateNextPane(forward);
    return true;
}

void CFavoritesWindow::FavoritesFrameDestroyed() {
    m_pFrame = nullptr;
}

HWND CFavoritesWindow::MainWindow() const {
    return m_main.m_hWnd;
}

curvio::WindowLayout& CFavoritesWindow::Layout() {
    return m_main.m_settings.m_layout;
}

CFavoritesWatch& CFavoritesWindow::FavoritesWatch() {
    return m_main.FavoritesWatch();
}

DWORD CFavoritesWindow::DragDocumentFile(HWND window, const std::string& path, bool leaveRect) {
    return m_main.DragDocumentFile(window, path, leaveRect);
}

std::optional<std::string> CFavoritesWindow::ChooseFavoritesFolder(HWND owner,
                                                                   const std::string& title) {
    // The leading :: is needed: the member of the same name hides the free function here.
    return ::ChooseFavoritesFolder(owner, title, true);
}

bool CFavoritesWindow::OpenDocument(const std::string& path) {
    CWinApp* app = GetApp();
    return app && app->OpenDocumentFile(path.c_str()) != nullptr;
}

bool CFavoritesWindow::IsTopmost() const {
    return m_main.m_settings.m_layout.m_bAlwaysOnTop;
}

HIMAGELIST CFavoritesWindow::FavoritesImages() {
    return m_main.FavoriteImages().Get(FavoritesRootFolder());
}

FavThumbnailContext CFavoritesWindow::ThumbnailContext() {
    FavThumbnailContext context;
    // Without a program object the width and band top keep the context's defaults; palette and
    // text conversion are set in either case.
    if (const CProgramApp* app = GetProgramApp()) {
        context.canvasWidth = app->m_canvas.width;
        context.bandTop = app->m_canvas.bandTop;
    }
    context.palette = curvio::PaletteOf(m_main.m_settings.m_ResolvedColors);
    context.toAnsi = AnsiFromSystemUtf16;
    return context;
}

void CFavoritesWindow::RefreshCanvasPalette() {
    m_main.ApplyColors();
}

HFONT CFavoritesWindow::DialogFont() const {
    return m_main.DialogFont();
}

bool CFavoritesWindow::TranslateFavoritesKeys(HWND favorites, MSG* msg) {
    // Loaded at the first key message; after a failed load the next message tries again.
    if (!m_hAccel)
        m_hAccel = LoadAcceleratorsA(GetResourceHandle(), MAKEINTRESOURCEA(IDR_FAV_ACCEL));
    // The window's own table comes first, so a key found in both tables runs the favorites
    // command. Keys found only in the main table send their command to the main window.
    if (m_hAccel && TranslateAcceleratorA(favorites, m_hAccel, msg))
        return true;
    return m_main.m_hAccelTable && TranslateAcceleratorA(m_main.m_hWnd, m_main.m_hAccelTable, msg);
}
