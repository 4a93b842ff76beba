#pragma once
// Error messages built from the system's own text for an error code.
#include "user_prompt.h"

#include <windows.h>
#include <optional>
#include <string>
#include <string_view>

// The string the resource module holds for "a DDE or system operation failed" without a more
// precise text; shown when the system has no text for a code.
inline constexpr UINT kIdsGenericFailure = 154;

// The system's message text for `code`, without its trailing line break; nothing when the
// system has none.
std::optional<std::string> SystemMessageText(DWORD code);

// Shows the system's text for `code` (string 154 when it has none), preceded by `prefix` and a
// line break when a prefix is
// given, with MB_ICONERROR and the help context `helpId`. Code 0 shows nothing.
void ShowSystemError(IUserPrompt& prompt, std::string_view prefix, DWORD code, DWORD helpId);
