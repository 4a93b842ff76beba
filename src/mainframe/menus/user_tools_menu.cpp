#include "mainframe/menus/user_tools_menu.h"

#include "common/shell_services.h"
#include "mainframe/menus/menu_items.h"
#include "resources/resource_ids.h"

#include <cstring>

namespace {
// The buffers of the enumeration: a value whose name or data does not fit ends the list.
constexpr DWORD kNameBufferSize = 256;
constexpr DWORD kDataBufferSize = 256;
constexpr size_t kMaxToolItems = ID_TOOL_LAST - ID_TOOL_FIRST + 1;

std::vector<curvio::StoredUserTool> ReadValues(HKEY key) {
    std::vector<curvio::StoredUserTool> values;
    for (DWORD index = 0;; ++index) {
        char name[kNameBufferSize];
        BYTE data[kDataBufferSize];
        DWORD nameLength = kNameBufferSize;
        DWORD dataLength = kDataBufferSize;
        DWORD type = 0;
        if (RegEnumValueA(key, index, name, &nameLength, nullptr, &type, data, &dataLength) !=
            ERROR_SUCCESS)
            break;
        // Only text values hold a command line; the text ends at its terminator or at the end
        // of the data, whichever comes first.
        if (type != REG_SZ && type != REG_EXPAND_SZ)
            continue;
        const char* text = reinterpret_cast<const char*>(data);
        values.push_back(
            {std::string(name, nameLength), std::string(text, strnlen(text, dataLength))});
    }
    return values;
}
} // namespace

void CUserTools::LoadUserTools(const CSettings& settings) {
    m_tools.clear();
    CRegKey key = settings.OpenUserToolsKey(true);
    if (key)
        m_tools = curvio::OrderUserTools(ReadValues(key.Get()));
}

LONG CUserTools::StoreUserTools(const CSettings& settings,
                                const std::vector<curvio::UserTool>& tools) {
    m_tools.clear();
    const std::string path = settings.UserToolsKeyPath();
    LONG error = DelRegTree(HKEY_CURRENT_USER, path);
    // Values left behind would mix with the new numbering: keep the stored list as it is.
    if (error != ERROR_SUCCESS && error != ERROR_FILE_NOT_FOUND) {
        LoadUserTools(settings);
        return error;
    }
    HKEY created = nullptr;
    error = RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                            KEY_ALL_ACCESS, nullptr, &created, nullptr);
    if (error != ERROR_SUCCESS)
        return error;
    const CRegKey key(created);
    for (size_t i = 0; i < tools.size() && error == ERROR_SUCCESS; ++i) {
        const std::string name = curvio::UserToolValueName(static_cast<int>(i), tools[i].title);
        const std::string& data = tools[i].commandLine;
        error = RegSetValueExA(key.Get(), name.c_str(), 0, REG_SZ,
                               reinterpret_cast<const BYTE*>(data.c_str()),
                               static_cast<DWORD>(data.size() + 1));
    }
    m_tools = curvio::OrderUserTools(ReadValues(key.Get()));
    return error;
}

void CUserTools::OnInitMenuPopup(HMENU popup) const {
    if (!MenuHasItem(popup, ID_INSTRUMENT_SETUP, ID_INSTRUMENT_SETUP))
        return;
    DeleteMenuItems(popup, ID_TOOL_SEPARATOR, ID_TOOL_LAST);
    if (m_tools.empty())
        return;
    AppendMenuA(popup, MF_SEPARATOR, ID_TOOL_SEPARATOR, nullptr);
    for (size_t i = 0; i < m_tools.size() && i < kMaxToolItems; ++i) {
        const UINT id = static_cast<UINT>(ID_TOOL_FIRST + i);
        if (m_tools[i].IsSeparator())
            AppendMenuA(popup, MF_SEPARATOR, id, nullptr);
        else
            AppendMenuA(popup, MF_STRING, id, m_tools[i].title.c_str());
    }
}

const curvio::UserTool* CUserTools::ToolOf(UINT id) const {
    if (id < ID_TOOL_FIRST || id > ID_TOOL_LAST)
        return nullptr;
    const size_t index = id - ID_TOOL_FIRST;
    return index < m_tools.size() ? &m_tools[index] : nullptr;
}

void CUserTools::RunUserTool(UINT id, HWND owner) const {
    const curvio::UserTool* tool = ToolOf(id);
    if (tool && !tool->IsSeparator())
        OpenWithShell(tool->commandLine, owner);
}

std::optional<std::string> CUserTools::ToolStatusText(UINT id) const {
    const curvio::UserTool* tool = ToolOf(id);
    if (!tool)
        return std::nullopt;
    return tool->commandLine;
}
