#pragma once
// Reading a whole input file for a subcommand.
#include <optional>
#include <string>

namespace curvio::cli {

// The bytes of the file at path, or nothing with `error` saying why (a folder, a file that
// cannot be opened or read).
std::optional<std::string> ReadFileWhole(const std::string& path, std::string& error);

} // namespace curvio::cli
