#pragma once
// The main frame's part in watching the favorites folder: a burst of change messages from the
// watcher becomes one rescan once the folder has been quiet for a while.
#include <windows.h>

class CFavTreeThread;

// On WM_FAV_FOLDERCHANGED: (re)starts the quiet-time countdown on `frame`.
void RestartFavChangeTimer(HWND frame);

// On WM_TIMER: when it is the favorites change timer, stops it, asks the watcher for a rescan
// and returns true.
bool HandleFavChangeTimer(HWND frame, UINT_PTR timerId, CFavTreeThread& watcher);
