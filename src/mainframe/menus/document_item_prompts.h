#pragma once
// Status texts of the curve document's menu items that stand for a value: an event kind, a
// channel, a zoom level or a point.
#include <windows.h>

#include <optional>
#include <string>

// The status text for a highlighted item of those ranges; nothing for other commands.
std::optional<std::string> DocumentItemPrompt(UINT id);
