#include "framework/docview/shell_file_type.h"

#include "framework/docview/doc_template.h"
#include "framework/system/registry_key.h"

#include <shlobj.h>

namespace {
bool SetDefault(const curvio::ShellKeyDefault& entry) {
    CRegKey key = CRegKey::Create(HKEY_CLASSES_ROOT, entry.key, KEY_SET_VALUE);
    return key && RegSetValueExA(key.Get(), nullptr, 0, REG_SZ,
                                 reinterpret_cast<const BYTE*>(entry.value.c_str()),
                                 static_cast<DWORD>(entry.value.size() + 1)) == ERROR_SUCCESS;
}

// The key's default value; nothing when it cannot be read.
std::string ReadDefault(const std::string& key) {
    char value[520] = {};
    LONG size = sizeof value;
    if (RegQueryValueA(HKEY_CLASSES_ROOT, key.c_str(), value, &size) != ERROR_SUCCESS)
        return {};
    value[sizeof value - 1] = '\0';
    return value;
}
} // namespace

curvio::DocumentFileType DocumentFileTypeOf(const CDocTemplate& docTemplate) {
    curvio::DocumentFileType type;
    docTemplate.GetDocString(type.windowTitle, CDocTemplate::windowTitle);
    docTemplate.GetDocString(type.filterExtension, CDocTemplate::filterExt);
    docTemplate.GetDocString(type.typeId, CDocTemplate::regFileTypeId);
    docTemplate.GetDocString(type.typeName, CDocTemplate::regFileTypeName);
    return type;
}

std::string ShortPathOrLong(const std::string& path) {
    char shortPath[MAX_PATH];
    DWORD length = GetShortPathNameA(path.c_str(), shortPath, sizeof shortPath);
    return length > 0 && length < sizeof shortPath ? std::string(shortPath, length) : path;
}

bool RegisterShellFileType(const curvio::DocumentFileType& type, const std::string& exe) {
    const std::optional<curvio::FileTypeEntries> entries = curvio::FileTypeRegistration(type, exe);
    if (!entries || !SetDefault(entries->type))
        return false;
    const bool iconExisted = static_cast<bool>(
        CRegKey::Open(HKEY_CLASSES_ROOT, entries->defaultIcon.key, KEY_ALL_ACCESS));
    if (!SetDefault(entries->defaultIcon))
        return false;
    if (entries->ddeExec && !SetDefault(*entries->ddeExec))
        return false;
    if (!SetDefault(entries->openCommand))
        return false;
    if (entries->extension && ReadDefault(entries->extension->key) != entries->extension->value &&
        !SetDefault(*entries->extension))
        return false;
    if (iconExisted)
        return false;
    SHChangeNotify(SHCNE_ASSOCCHANGED, SHCNF_FLUSHNOWAIT, nullptr, nullptr);
    return true;
}

void UnregisterShellFileType(const curvio::DocumentFileType& type) {
    if (type.typeId.empty())
        return;
    const std::string extension = curvio::FirstExtension(type.filterExtension);
    if (!extension.empty() && ReadDefault(extension) == type.typeId)
        DelRegTree(HKEY_CLASSES_ROOT, extension);
    DelRegTree(HKEY_CLASSES_ROOT, type.typeId);
}
