#pragma once
// The target dialog of an SMF hand-over: an editable drop-down list of the tracks "1" to "256".
// It opens on the last chosen track and remembers the track chosen with OK for the rest of the
// process.
#include "framework/system/user_prompt.h"

#include <windows.h>
#include <cstdint>
#include <optional>

// The track (0..255) chosen last in this process; 0 until the dialog was confirmed once.
std::uint8_t LastChosenTrack();

// Shows the dialog from `resources` over `owner`. OK gives the chosen track index 0..255 (and
// makes it the last chosen one); Cancel gives nothing. A typed number that names no track is
// refused with the system's "invalid parameter" text through `prompt`.
std::optional<std::uint8_t> ChooseTargetTrack(IUserPrompt& prompt, HINSTANCE resources, HWND owner);
