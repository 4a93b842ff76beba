#pragma once
// Writing a whole output file so that a failure never leaves a partial file or destroys the
// file it was to replace.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace curvio::cli {

// Writes the bytes to a new temporary file in the target's folder and renames it over the
// target only when every byte is written. On failure the temporary file is removed, the target
// is as it was, and `error` says why.
bool WriteFileWhole(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                    std::string& error);

} // namespace curvio::cli
