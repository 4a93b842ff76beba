#pragma once
// The favorites folder on disk as the core model reads it.
#include "core/favorites/fav_model.h"

#include <optional>
#include <string>
#include <vector>

// Every entry of the folder (path + "\*.*"), or nothing when it cannot be listed.
std::optional<std::vector<curvio::DirectoryEntry>>
ListDirectoryOnDisk(const curvio::CodePageText& cp, const std::string& path);

bool IsExistingDirectory(const std::string& path);
