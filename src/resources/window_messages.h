#pragma once
// Private window messages exchanged between the program's windows, its threads and other
// instances. Their numbers are fixed.
#include <windows.h>

constexpr UINT WM_CURVIO_HANDOFF = WM_USER + 1001;         // 2025: a second instance passes a path
constexpr UINT WM_CURVIO_PARAMETER_TYPED = WM_USER + 1002; // 2026: Enter in the parameter box
constexpr UINT WM_SELFRAME_TRACK = WM_USER + 1003;     // 2027: the tracked selection frame changed
constexpr UINT WM_FAVTREE_REFRESH = WM_USER + 1005;    // 2029: rebuild the folder tree's items
constexpr UINT WM_FAVLIST_SHOWFOLDER = WM_USER + 1006; // 2030: show a folder in the document list
constexpr UINT WM_FAVLIST_FILL = WM_USER + 1007;       // 2031: the list thread fills a folder
constexpr UINT WM_FAVLIST_QUIT = WM_USER + 1008;       // 2032: the list thread ends
constexpr UINT WM_FAV_FOLDERCHANGED = WM_USER + 1009;  // 2033: the watcher saw a change
constexpr UINT WM_FAV_MODELREADY = WM_USER + 1010;     // 2034: a new folder model was built
constexpr UINT WM_TOOL_DROPPED = WM_USER + 1011;   // 2035: a program was dropped on the tools list
constexpr UINT WM_CANVAS_REALIZE = WM_USER + 1014; // 2038: realize the canvas palette

// 2036: the main frame writes the command texts and shortcuts into a menu and its submenus
// (wParam: the menu; lParam: nonzero to make every text again, not keep those already known).
constexpr UINT WM_MENU_REFRESH_TEXTS = WM_USER + 1012;
// 2037: the main frame draws a popup that a menu builder made as it draws the other menus
// (wParam: the popup).
constexpr UINT WM_MENU_MAKE_OWNERDRAWN = WM_USER + 1013;

// The main frame's timer that gathers a burst of favorites folder changes into one rescan.
constexpr UINT_PTR kFavChangeTimerId = 1000;
constexpr UINT kFavChangeQuietMs = 500;

// The identifier of the system-wide hot key that switches between the program and the host
// sequencer; WM_HOTKEY carries it.
constexpr int kSwitchHotKeyId = 125;

// The main frame's timer that keeps the event count pane up to date while a point is dragged
// (the drag runs its own message loop, so idle time never comes), and its period.
constexpr UINT_PTR kEventCountTimerId = 1024;
constexpr UINT kEventCountTimerMs = 150;
