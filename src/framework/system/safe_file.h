#pragma once
// Reading a whole file and replacing a file safely: the new content goes to a temporary file in
// the same folder, is flushed, and only then takes the target's place, so a failed write never
// destroys the previous file.
#include <windows.h>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// Error code 0 on success; otherwise a system error code (ERROR_FILE_TOO_LARGE above `limit`).
DWORD ReadWholeFile(const std::string& path, size_t limit, std::vector<uint8_t>& bytes);
DWORD ReplaceFileContent(const std::string& path, std::span<const uint8_t> bytes);
