#pragma once
// The system-wide hot key that switches between the program and the host sequencer: a press
// while the program is in front brings the host's window to the front, any other press brings
// the program back (its modal dialog when one is open).
#include "core/settings/hot_key.h"

#include <windows.h>

#include <string>

// Registers the key for the main window, in place of the one registered before; false when
// another program holds it (the window then has no switch hot key).
bool RegisterSwitchHotKey(HWND mainWindow, const curvio::HotKey& key);
void UnregisterSwitchHotKey(HWND mainWindow);

// WM_HOTKEY of the main window; identifiers other than the switch hot key's are ignored.
// `hostProgram` is the full path of the host's program file.
void OnSwitchHotKey(HWND mainWindow, WPARAM id, const std::string& hostProgram);
