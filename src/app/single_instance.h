#pragma once
// The second-instance side of the single-instance hand-off: find the first instance's main
// window, bring it to the front and pass it the file to open through the named shared block.
#include <windows.h>
#include <string>

// The first instance's main window of class `windowClass`. A first instance that is still
// starting gets a few seconds to make its window; null when none appears.
HWND FindFirstInstance(const std::string& windowClass);

// Restores a minimised window, or takes the last active popup of a disabled one (a modal
// dialog is up), and brings it to the foreground.
void BringToFront(HWND window);

// Writes the path (cut to 259 characters) into the block `blockName` and sends the hand-off
// message; returns when the first instance has taken it. Several second instances may start at
// once, so the write and the send are serialised by a named lock. False when the block or the
// lock could not be made.
bool HandOffPath(HWND firstInstance, const std::string& blockName, const std::string& path);
