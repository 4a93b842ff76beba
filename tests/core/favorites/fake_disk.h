#pragma once
// A folder tree held in memory, listed as the system lists a directory ("." and ".." first),
// for building favorites models without touching the disk.
#include "core/favorites/fav_model.h"

#include <map>
#include <string>
#include <vector>

namespace curvio::test {

class FakeDisk {
public:
    // Adds the folder (and its parents below the disk's root, which must be added first).
    void AddFolder(const std::string& path) { m_folders[path]; }
    void AddEntry(const std::string& folder, std::string name, bool directory) {
        m_folders[folder].push_back({std::move(name), directory ? kDirectoryAttribute : 0x20u});
    }

    ListDirectory Lister() const {
        return [this](const std::string& path) -> std::optional<std::vector<DirectoryEntry>> {
            ++m_listings;
            const auto found = m_folders.find(path);
            if (found == m_folders.end()) {
                return std::nullopt;
            }
            std::vector<DirectoryEntry> entries{{".", kDirectoryAttribute},
                                                {"..", kDirectoryAttribute}};
            entries.insert(entries.end(), found->second.begin(), found->second.end());
            return entries;
        };
    }
    int Listings() const { return m_listings; }

private:
    std::map<std::string, std::vector<DirectoryEntry>> m_folders;
    mutable int m_listings = 0;
};

} // namespace curvio::test
