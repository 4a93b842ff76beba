#pragma once
// The main window's part in the favorites window: opening, raising and closing it (the
// favorites command), what it asks of the main window, its keyboard table, passing the topmost
// state on, switching between its panes, and ending it before the watcher stops.
#include "favorites/favorites_host.h"

#include <windows.h>

#include <optional>
#include <string>

class CFavoriteFrame;
class CMainFrame;

class CFavoritesWindow : public IFavoritesHost {
public:
    explicit CFavoritesWindow(CMainFrame& mainFrame) : m_main(mainFrame) {}
    ~CFavoritesWindow();
    CFavoritesWindow(const CFavoritesWindow&) = delete;
    CFavoritesWindow& operator=(const CFavoritesWindow&) = delete;

    // The favorites command: makes the window when there is none, closes it when it is in
    // front, otherwise brings it forward (restored without activation when minimized).
    void Toggle();
    bool IsOpen() const { return m_pFrame != nullptr; }
    CFavoriteFrame* Frame() const { return m_pFrame; }
    // The close check of the main window: while the favorites window shows a dialog the main
    // window stays open, and the user may bring that dialog forward; true then.
    bool KeepsMainWindowOpen();
    // Closes the window as the user would (it writes its placement), if it is open.
    void Close();
    // Destroys it at the main window's tear-down.
    void Destroy();
    void SetTopmost(bool topmost);
    // The pane commands while the favorites window is active: the focus goes to the other
    // pane; false when the favorites window is not the active window.
    bool CyclePanes(bool forward);

    HWND MainWindow() const override;
    curvio::WindowLayout& Layout() override;
    CFavoritesWatch& FavoritesWatch() override;
    FavViewWindows& ViewWindows() override { return m_views; }
    DWORD DragDocumentFile(HWND window, const std::string& path, bool leaveRect) override;
    std::optional<std::string> ChooseFavoritesFolder(HWND owner, const std::string& title) override;
    bool OpenDocument(const std::string& path) override;
    bool IsTopmost() const override;
    HIMAGELIST FavoritesImages() override;
    FavThumbnailContext ThumbnailContext() override;
    void RefreshCanvasPalette() override;
    HFONT DialogFont() const override;
    bool TranslateFavoritesKeys(HWND favorites, MSG* msg) override;
    void FavoritesFrameDestroyed() override;

private:
    void Open();

    CMainFrame& m_main;
    CFavoriteFrame* m_pFrame = nullptr;
    FavViewWindows m_views;
    HACCEL m_hAccel = nullptr; // the favorites window's table, freed with the resource module
};
