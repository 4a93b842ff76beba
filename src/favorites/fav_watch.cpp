/*
 * Owns the watcher thread's lifetime and links its change messages to a timer. Each reported
 * change restarts the timer, and its tick leads to HandleFavChangeTimer with the watcher.
 */
#include "favorites/fav_watch.h"

#include "core/favorites/fav_names.h"
#include "favorites/fav_change_timer.h"
#include "favorites/system_code_page.h"
#include "resources/window_messages.h"

CFavoritesWatch::~CFavoritesWatch() {
    Stop();
}

bool CFavoritesWatch::Start(HWND mainFrame, const std::string& rootFolder) {
    m_mainFrame = mainFrame;
    const std::string programFolder = curvio::ParentFolderOf(SystemCodePageText(), rootFolder);
    m_watcher = std::make_unique<CFavTreeThread>(mainFrame, m_events.Get(), programFolder);
    if (!m_watcher->CreateSuspended()) {
        m_watcher.reset();
        return false;
    }
    // The first model is read while the thread is still suspended, so the two cannot meet. The
    // thread is resumed even when the root folder could not be made.
    const bool made = m_watcher->Initialise(rootFolder);
    m_watcher->Resume();
    return made;
}

// A second call does no harm, which matters because the destructor calls this again.
void CFavoritesWatch::Stop() {
    if (m_mainFrame) {
        KillTimer(m_mainFrame, kFavChangeTimerId);
    }
    if (m_watcher) {
        m_watcher->Stop();
        m_watcher.reset();
    }
}

void CFavoritesWatch::OnFolderChanged() {
    if (m_mainFrame) {
        RestartFavChangeTimer(m_mainFrame);
    }
}

bool CFavoritesWatch::OnTimer(UINT_PTR timerId) {
    if (timerId != kFavChangeTimerId) {
        return false;
    }
    // KillTimer does not remove a WM_TIMER already in the queue, so a tick can arrive after Stop.
    if (!m_watcher) {
        KillTimer(m_mainFrame, kFavChangeTimerId);
        return true;
    }
    return HandleFavChangeTimer(m_mainFrame, timerId, *m_watcher);
}
