#include "favorites/disk_listing.h"

#include <windows.h>

std::optional<std::vector<curvio::DirectoryEntry>>
ListDirectoryOnDisk(const curvio::CodePageText& cp, const std::string& path) {
    const std::string pattern = curvio::JoinPath(cp, path, "*.*");
    WIN32_FIND_DATAA found{};
    const HANDLE find = FindFirstFileA(pattern.c_str(), &found);
    if (find == INVALID_HANDLE_VALUE) {
        return std::nullopt;
    }
    std::vector<curvio::DirectoryEntry> entries;
    do {
        entries.push_back({found.cFileName, found.dwFileAttributes});
    } while (FindNextFileA(find, &found));
    FindClose(find);
    return entries;
}

bool IsExistingDirectory(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}
