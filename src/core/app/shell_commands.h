#pragma once
// The commands the Windows shell sends to open documents over DDE: one or more
// [open("path")] in a row. Anything else is refused as a whole.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace curvio {

// The paths of the open commands, in order; nothing when the text holds any other command or
// is malformed. The command name is matched without case; blanks between the parts are allowed.
std::optional<std::vector<std::string>> ParseShellOpenCommands(std::string_view text);

} // namespace curvio
