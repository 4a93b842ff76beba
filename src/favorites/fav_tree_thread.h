#pragma once
// The favorites watcher: a worker thread that owns the folder model, watches the program's
// folder for changes and rebuilds the model when the main frame asks for a rescan.
//
// A change is posted to the main frame as WM_FAV_FOLDERCHANGED; the main frame gathers a burst
// of them with its timer and then asks for one rescan. A rescan first asks a running list fill
// to stop (list-cancel), waits until no fill runs (list-idle) and the Favorites menu is not
// being built from the model (menu-idle), and only then takes the model lock, so no thread
// waits on another while it holds the lock. A new model is announced to the favorites window,
// if one exists, with WM_FAV_MODELREADY.
#include "core/favorites/fav_model.h"
#include "favorites/fav_shared_events.h"

#include <windows.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>

class CFavTreeThread {
public:
    // mainFrame receives the change messages; programFolder is the folder that is watched
    // (the favorites root lies inside it).
    CFavTreeThread(HWND mainFrame, const FavSharedEvents& events, std::string programFolder);
    // Stops the thread first if it still runs.
    ~CFavTreeThread();
    CFavTreeThread(const CFavTreeThread&) = delete;
    CFavTreeThread& operator=(const CFavTreeThread&) = delete;

    // Creates the thread suspended, at normal priority.
    bool CreateSuspended();
    // Before the thread runs: creates the root folder when it is missing (false when that
    // fails), then sets the root path and builds the first model.
    bool Initialise(const std::string& rootPath);
    void Resume();
    // Sets the stop event and waits without limit for the thread to end.
    void Stop();

    // Asks for a rescan. The request is kept until the watcher takes it, so one that comes
    // while a rescan runs leads to one more rescan instead of being lost.
    void RequestRescan();

    // The window told about new models; null while there is none.
    void SetFavoritesFrame(HWND frame) { m_favoritesFrame.store(frame); }

    std::string GetRootPath();
    // Runs `read` over the current model while holding the model lock; `read` must not wait.
    void ReadModel(const std::function<void(const curvio::CFavNode& root)>& read);

    HANDLE ThreadHandle() const { return m_thread; }

private:
    static DWORD WINAPI ThreadMain(void* self);
    void Watch();
    void OnChange();
    void Rescan();
    HANDLE OpenChangeNotification() const;

    HWND m_mainFrame;
    FavSharedEvents m_events;
    std::string m_programFolder;
    std::atomic<HWND> m_favoritesFrame{nullptr};
    curvio::CodePageText m_codePage;

    HANDLE m_thread = nullptr;
    HANDLE m_change = nullptr; // the change notification on the program folder, if it opened
    HANDLE m_evStop;           // auto-reset: end the thread
    HANDLE m_evRescan;         // auto-reset: rebuild the model
    CRITICAL_SECTION m_csModel;
    std::unique_ptr<curvio::CFavNode> m_pRoot;
    std::string m_strRootPath;
};
