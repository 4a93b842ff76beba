#include "settings/launch_entry.h"

#include "framework/system/registry_key.h"
#include "framework/system/resource_module.h"
#include "resources/resource_ids.h"

#include <vector>

namespace {

std::string ShortPath(const std::string& path) {
    const DWORD length = GetShortPathNameA(path.c_str(), nullptr, 0);
    if (length == 0) {
        return path; // no short form (the file system keeps none): the long path still starts it
    }
    std::vector<char> buffer(length);
    const DWORD written = GetShortPathNameA(path.c_str(), buffer.data(), length);
    return written > 0 && written < length ? std::string(buffer.data(), written) : path;
}

void SetString(HKEY key, UINT nameId, const std::string& value) {
    RegSetValueExA(key, LoadResString(nameId).c_str(), 0, REG_SZ,
                   reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>(value.size() + 1));
}

} // namespace

LaunchEntryTexts BuildLaunchEntryTexts(const std::string& exePath, const std::string& helpFile,
                                       std::uint32_t resourceVersion) {
    // The version is appended to the title rather than formatted into it, so a title that
    // happens to hold a percent sign is shown as it is.
    const std::string display =
        LoadResString(IDR_MAINFRAME) + FormatText(" %d.%d", static_cast<int>(resourceVersion >> 16),
                                                  static_cast<int>(resourceVersion & 0xFFFF));
    return {ShortPath(exePath) + " /" + LoadResString(IDS_START_SWITCH), display,
            LoadResString(IDS_LAUNCH_CATEGORY), helpFile};
}

LaunchEntryResult UpdateLaunchEntry(bool keep, const LaunchEntryTexts& texts, HKEY root) {
    const std::string keyName = LoadResString(IDS_LAUNCH_ENTRY_KEY);
    if (!keep) {
        const LONG result = DelRegTree(root, keyName);
        return result == ERROR_SUCCESS || result == ERROR_FILE_NOT_FOUND
                   ? LaunchEntryResult::Deleted
                   : LaunchEntryResult::NoAccess;
    }
    CRegKey key = CRegKey::Create(root, keyName, KEY_SET_VALUE);
    if (!key) {
        return LaunchEntryResult::NoAccess;
    }
    SetString(key.Get(), IDS_LAUNCH_COMMAND, texts.command);
    SetString(key.Get(), IDS_LAUNCH_DISPLAY_NAME, texts.displayText);
    SetString(key.Get(), IDS_LAUNCH_DESCRIPTION, texts.displayText);
    SetString(key.Get(), IDS_LAUNCH_CATEGORY_NAME, texts.category);
    SetString(key.Get(), IDS_LAUNCH_HELP_FILE, texts.helpFile);
    const DWORD enabled = 1;
    RegSetValueExA(key.Get(), LoadResString(IDS_LAUNCH_ENABLED).c_str(), 0, REG_DWORD,
                   reinterpret_cast<const BYTE*>(&enabled), sizeof enabled);
    return LaunchEntryResult::Written;
}
