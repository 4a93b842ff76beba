#pragma once
// The hidden list box that list-form CAL programs read their numbers from, through the helper
// library, as a first-in first-out queue of 32-bit numbers. It is a child of the main window
// found by its text; the helper library looks it up the same way.
#include "resources/resource_ids.h"

#include <windows.h>
#include <cstdint>
#include <vector>

inline constexpr DWORD kCalListBoxStyle =
    WS_CHILD | WS_DISABLED | LBS_NOREDRAW | LBS_OWNERDRAWFIXED;
static_assert(kCalListBoxStyle == 0x48000014);

// The list box of `mainWnd` named by string 219 of the resource module; created (never shown)
// when the main window has none yet. nullptr when it cannot be created.
HWND EnsureCalListBox(HWND mainWnd, HINSTANCE resources);

// Empties the list and queues `numbers` in order. The list holds no strings: each item's data is
// the number itself.
void QueueCalNumbers(HWND list, const std::vector<std::int32_t>& numbers);
