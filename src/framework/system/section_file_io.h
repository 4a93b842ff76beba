#pragma once
// Section files on disk. Reading keeps the bytes in the system's code page; writing replaces
// the file only once the whole new content is on disk, so a failed save keeps the old file.
#include "core/sections/section_file.h"

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

// Replaces the model's content with the file's and makes `path` its path. An empty path or a
// missing file gives an empty model and success; a file that cannot be read gives an empty
// model and the system's error code.
DWORD LoadSectionFile(const std::string& path, curvio::SectionFile& file);

// Writes the model to its path, with "; comment" as its first line when a comment is given.
// 0 on success, else the system's error code; the file on disk is then the one before.
DWORD SaveSectionFile(const curvio::SectionFile& file,
                      std::optional<std::string_view> headerComment = std::nullopt);
