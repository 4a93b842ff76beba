#pragma once
// The main frame's part in keeping the favorites model in step with the disk: the three events
// that order rescans after list fills and menu builds, the watcher thread, and the timer that
// gathers a burst of changes into one rescan.
#include "favorites/fav_tree_thread.h"

#include <windows.h>

#include <memory>
#include <string>

class CFavoritesWatch {
public:
    CFavoritesWatch() = default;
    ~CFavoritesWatch();
    CFavoritesWatch(const CFavoritesWatch&) = delete;
    CFavoritesWatch& operator=(const CFavoritesWatch&) = delete;

    // At the main window's creation: creates the watcher suspended, makes the root folder when
    // it is missing and reads the first model, then lets the watcher run; the folder that holds
    // the root is the one watched. False when the root folder cannot be made (the model is
    // empty and the watcher runs all the same) or the thread cannot be created.
    bool Start(HWND mainFrame, const std::string& rootFolder);
    // At the main window's destruction (after the favorites window is gone): stops the timer,
    // then the watcher, waiting for it without a limit.
    void Stop();

    // WM_FAV_FOLDERCHANGED: (re)starts the quiet-time countdown.
    void OnFolderChanged();
    // WM_TIMER: true when it was the favorites change timer (a rescan is then asked for).
    bool OnTimer(UINT_PTR timerId);

    // The watcher while it runs, else null.
    CFavTreeThread* Watcher() const { return m_watcher.get(); }
    const FavSharedEvents& Events() const { return m_events.Get(); }

private:
    HWND m_mainFrame = nullptr;
    CFavSharedEventsOwner m_events;
    std::unique_ptr<CFavTreeThread> m_watcher;
};
