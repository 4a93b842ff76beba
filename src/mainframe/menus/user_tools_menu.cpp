#include "mainframe/menus/user_tools_menu.h"

#include "core/app/shell_launch.h"

#include "common/shell_services.h"
#include "framework/system/resource_module.h"
#include "mainframe/menus/menu_items.h"
#include "resources/resource_ids.h"

#include <shellapi.h>

#include <algorithm>
#include <cstring>

namespace {
constexpr size_t kMaxToolItems = ID_TOOL_LAST - ID_TOOL_FIRST + 1;
// A value this large is not a command line: it is left out rather than read.
constexpr DWORD kMaxValueBytes = 1 << 20;

struct ReadResult {
    std::vector<curvio::StoredUserTool> values;
    std::vector<std::string> leftOut; // names of the values that are no tool
};

// Every value of the key, whatever the length of its name and data. A value that cannot be
// read, or that holds no text, is left out and named in the result; the others are read on.
ReadResult ReadValues(HKEY key) {
    ReadResult result;
    DWORD nameSize = 0;
    DWORD dataSize = 0;
    if (RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                         &nameSize, &dataSize, nullptr, nullptr) != ERROR_SUCCESS)
        return result;
    // Room for the terminators, which the sizes leave out.
    nameSize += 1;
    dataSize += 1;
    for (DWORD index = 0;;) {
        std::string name(nameSize, '\0');
        std::vector<BYTE> data(dataSize);
        DWORD nameLength = nameSize;
        DWORD dataLength = dataSize;
        DWORD type = 0;
        const LONG error = RegEnumValueA(key, index, name.data(), &nameLength, nullptr, &type,
                                         data.data(), &dataLength);
        if (error == ERROR_NO_MORE_ITEMS)
            break;
        if (error == ERROR_MORE_DATA && dataSize < kMaxValueBytes) {
            // The value grew since the sizes were taken: read it again with more room.
            nameSize *= 2;
            dataSize = std::max(dataSize * 2, dataLength + 1);
            continue;
        }
        ++index;
        name.resize(error == ERROR_SUCCESS ? nameLength : strnlen(name.c_str(), nameSize));
        // Only text values hold a command line; the text ends at its terminator or at the end
        // of the data, whichever comes first.
        if (error != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) {
            result.leftOut.push_back(name);
            continue;
        }
        const char* text = reinterpret_cast<const char*>(data.data());
        result.values.push_back({name, std::string(text, strnlen(text, dataLength))});
    }
    return result;
}

std::vector<std::string> LeftOutNames(const ReadResult& read) {
    std::vector<std::string> names = read.leftOut;
    for (std::string& name : curvio::UntitledUserToolValues(read.values))
        names.push_back(std::move(name));
    return names;
}
} // namespace

void CUserTools::LoadUserTools(const CSettings& settings) {
    m_tools.clear();
    m_leftOut.clear();
    m_icons.clear();
    CRegKey key = settings.OpenUserToolsKey(true);
    if (!key)
        return;
    const ReadResult read = ReadValues(key.Get());
    m_tools = curvio::OrderUserTools(read.values);
    m_leftOut = LeftOutNames(read);
}

LONG CUserTools::StoreUserTools(const CSettings& settings,
                                const std::vector<curvio::UserTool>& tools) {
    m_tools.clear();
    m_leftOut.clear();
    m_icons.clear();
    const std::string path = settings.UserToolsKeyPath();
    LONG error = DelRegTree(HKEY_CURRENT_USER, path);
    // A key that cannot be replaced leaves no tools: the old values would mix with the new
    // numbering, and the menu shows nothing that is not stored as the user now sees it.
    if (error != ERROR_SUCCESS && error != ERROR_FILE_NOT_FOUND)
        return error;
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
    const ReadResult read = ReadValues(key.Get());
    m_tools = curvio::OrderUserTools(read.values);
    m_leftOut = LeftOutNames(read);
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

std::optional<std::string> CUserTools::LeftOutStatusText() const {
    if (m_leftOut.empty())
        return std::nullopt;
    std::string names;
    for (const std::string& name : m_leftOut)
        names += (names.empty() ? "\"" : ", \"") + name + "\"";
    return FormatResString(IDS_USER_TOOLS_LEFT_OUT, names.c_str());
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

namespace {

// The full path of `file` found as the system finds programs, or nothing.
std::optional<std::string> SearchProgram(const std::string& file) {
    if (file.empty())
        return std::nullopt;
    char found[MAX_PATH] = {};
    const DWORD length = SearchPathA(nullptr, file.c_str(), nullptr, MAX_PATH, found, nullptr);
    if (length == 0 || length >= MAX_PATH)
        return std::nullopt;
    return std::string(found, length);
}

} // namespace

void CUserTools::LookUpToolIcons() {
    m_icons.assign(m_tools.size(), -1);
    for (std::size_t i = 0; i < m_tools.size(); ++i) {
        const std::string& line = m_tools[i].commandLine;
        std::optional<std::string> path = SearchProgram(line);
        if (!path)
            path = SearchProgram(curvio::SplitShellCommand(line).program);
        if (!path)
            continue;
        SHFILEINFOA info{};
        const auto list = reinterpret_cast<HIMAGELIST>(SHGetFileInfoA(
            path->c_str(), 0, &info, sizeof info, SHGFI_SYSICONINDEX | SHGFI_SMALLICON));
        if (list) {
            m_systemIcons = list;
            m_icons[i] = info.iIcon;
        }
    }
}

int CUserTools::ToolIcon(std::size_t tool) const {
    return tool < m_icons.size() ? m_icons[tool] : -1;
}

std::optional<std::string> CUserTools::ToolStatusText(UINT id) const {
    const curvio::UserTool* tool = ToolOf(id);
    if (!tool)
        return std::nullopt;
    return tool->commandLine;
}
