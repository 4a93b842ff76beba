#pragma once
// Strings of the resource module with arguments. The module can be damaged or replaced, so its
// strings are never handed to a variadic formatter: each conversion is matched against the
// arguments (curvio::FormatTemplate) and a string that does not fit is refused. Where such a
// string was to be shown, the formatter's error is shown instead as a failure message.
#include "core/core_error.h"
#include "core/template_format.h"
#include "framework/system/user_prompt.h"

#include <optional>
#include <string>

using ResStringArgs = std::initializer_list<curvio::TemplateArg>;

// The string `id` of `prompt` filled from `args`; nothing when it does not fit them. For texts
// that have a fallback of their own and are asked for without the user doing anything (status
// panes, tooltips, menu prompts), where a message box would interrupt.
std::optional<std::string> TryFormatResString(const IUserPrompt& prompt, UINT id,
                                              ResStringArgs args);

// The string `id` of `prompt` filled from `args`. When it does not fit them, the formatter's
// error is shown through `prompt` as a failure message and nothing is returned.
std::optional<std::string> FormatResString(IUserPrompt& prompt, UINT id, ResStringArgs args);

// Shows the string `id` filled from `args` in a message box of `type` with help `helpId` and
// returns the button pressed. When the string does not fit, the failure message is shown in its
// place and the answer is IDCANCEL, so a question counts as cancelled.
int ShowResMessage(IUserPrompt& prompt, UINT id, ResStringArgs args, UINT type, DWORD helpId = 0);

// Shows a formatter's error (a string that did not fit its arguments) as a failure message.
void ShowFormatFailure(IUserPrompt& prompt, const curvio::CoreError& error);
