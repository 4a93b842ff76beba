#pragma once
// The most-recently-used file list: kept in the profile as "<format>" entries numbered from 1,
// shown in the File menu in place of the first recent-file command.
#include "framework/window/cmd_target.h"
#include "framework/system/registry_profile.h"

#include <string>
#include <vector>

class CRecentFileList {
public:
    CRecentFileList(UINT startIndex, std::string section, std::string entryFormat, int size,
                    int maxDisplayLength);

    // Puts the path first; an entry for the same file (compared without case) moves up.
    void Add(const std::string& path);
    void Remove(int index);
    int GetSize() const { return static_cast<int>(m_entries.size()); }
    // The path at `index`, empty for an unused slot.
    const std::string& operator[](int index) const { return m_entries[static_cast<size_t>(index)]; }
    std::string GetDisplayName(int index) const;

    void ReadList(const CRegistryProfile& profile);
    void WriteList(CRegistryProfile& profile) const;

    // Replaces the menu items of the recent-file commands (the first one is `ui`) by one item
    // per used entry, or a disabled placeholder when the list is empty.
    void UpdateMenu(CCmdUI& ui, UINT firstCommand) const;

private:
    std::string EntryName(int index) const;

    UINT m_nStart;
    std::string m_section;
    std::string m_entryFormat;
    int m_maxDisplayLength;
    std::vector<std::string> m_entries;
};
