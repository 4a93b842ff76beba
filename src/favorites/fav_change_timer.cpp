#include "favorites/fav_change_timer.h"

#include "favorites/fav_tree_thread.h"
#include "resources/window_messages.h"

void RestartFavChangeTimer(HWND frame) {
    SetTimer(frame, kFavChangeTimerId, kFavChangeQuietMs, nullptr);
}

bool HandleFavChangeTimer(HWND frame, UINT_PTR timerId, CFavTreeThread& watcher) {
    if (timerId != kFavChangeTimerId) {
        return false;
    }
    KillTimer(frame, kFavChangeTimerId);
    watcher.RequestRescan();
    return true;
}
