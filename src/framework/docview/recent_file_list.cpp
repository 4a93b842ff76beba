#include "framework/docview/recent_file_list.h"

#include "core/app/startup_rules.h"
#include "framework/system/resource_module.h"
#include "resources/resource_ids.h"

#include <strings.h>

CRecentFileList::CRecentFileList(UINT startIndex, std::string section, std::string entryFormat,
                                 int size, int maxDisplayLength)
    : m_nStart(startIndex), m_section(std::move(section)), m_entryFormat(std::move(entryFormat)),
      m_maxDisplayLength(maxDisplayLength), m_entries(static_cast<size_t>(size > 0 ? size : 0)) {}

void CRecentFileList::Add(const std::string& path) {
    if (path.empty() || m_entries.empty())
        return;
    size_t found = m_entries.size() - 1;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (strcasecmp(m_entries[i].c_str(), path.c_str()) == 0) {
            found = i;
            break;
        }
    }
    for (size_t i = found; i > 0; --i)
        m_entries[i] = std::move(m_entries[i - 1]);
    m_entries[0] = path;
}

void CRecentFileList::Remove(int index) {
    if (index < 0 || index >= GetSize())
        return;
    for (size_t i = static_cast<size_t>(index); i + 1 < m_entries.size(); ++i)
        m_entries[i] = std::move(m_entries[i + 1]);
    m_entries.back().clear();
}

std::string CRecentFileList::GetDisplayName(int index) const {
    return curvio::AbbreviatePath((*this)[index], static_cast<size_t>(m_maxDisplayLength));
}

std::string CRecentFileList::EntryName(int index) const {
    return FormatText(m_entryFormat.c_str(), index + 1);
}

void CRecentFileList::ReadList(const CRegistryProfile& profile) {
    for (int i = 0; i < GetSize(); ++i)
        m_entries[static_cast<size_t>(i)] = profile.GetProfileString(m_section, EntryName(i));
}

void CRecentFileList::WriteList(CRegistryProfile& profile) const {
    // Used entries are written from the top; the remaining names are removed.
    int written = 0;
    for (const std::string& entry : m_entries) {
        if (!entry.empty())
            profile.WriteProfileString(m_section, EntryName(written++), entry);
    }
    for (int i = written; i < GetSize(); ++i)
        profile.DeleteProfileEntry(m_section, EntryName(i));
}

void CRecentFileList::UpdateMenu(CCmdUI& ui, UINT firstCommand) const {
    if (!ui.m_hMenu)
        return;
    for (int i = 0; i < GetSize(); ++i)
        DeleteMenu(ui.m_hMenu, firstCommand + static_cast<UINT>(i), MF_BYCOMMAND);
    UINT position = ui.m_nIndex;
    int shown = 0;
    for (int i = 0; i < GetSize(); ++i) {
        if ((*this)[i].empty())
            continue;
        // Ampersands in file names must not become mnemonics.
        std::string name;
        for (char c : GetDisplayName(i)) {
            name += c;
            if (c == '&')
                name += '&';
        }
        std::string text =
            FormatText("&%u %s", m_nStart + static_cast<UINT>(shown) + 1, name.c_str());
        InsertMenuA(ui.m_hMenu, position++, MF_BYPOSITION | MF_STRING,
                    firstCommand + static_cast<UINT>(i), text.c_str());
        ++shown;
    }
    if (shown == 0)
        InsertMenuA(ui.m_hMenu, position, MF_BYPOSITION | MF_STRING | MF_GRAYED, firstCommand,
                    LoadResString(IDS_FW_NO_RECENT_FILES).c_str());
    ui.m_bEnableChanged = true;
}
