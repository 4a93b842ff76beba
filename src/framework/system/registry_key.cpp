#include "framework/system/registry_key.h"

CRegKey& CRegKey::operator=(CRegKey&& other) noexcept {
    if (this != &other) {
        Close();
        m_hKey = std::exchange(other.m_hKey, nullptr);
    }
    return *this;
}

CRegKey CRegKey::Open(HKEY parent, const std::string& path, REGSAM access) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(parent, path.c_str(), 0, access, &key) != ERROR_SUCCESS)
        return CRegKey();
    return CRegKey(key);
}

CRegKey CRegKey::Create(HKEY parent, const std::string& path, REGSAM access) {
    HKEY key = nullptr;
    if (RegCreateKeyExA(parent, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, access, nullptr,
                        &key, nullptr) != ERROR_SUCCESS)
        return CRegKey();
    return CRegKey(key);
}

void CRegKey::Close() {
    if (m_hKey) {
        RegCloseKey(m_hKey);
        m_hKey = nullptr;
    }
}

LONG DelRegTree(HKEY parent, const std::string& name) {
    // An empty name would open the parent itself and delete everything below it.
    if (name.empty())
        return ERROR_INVALID_PARAMETER;
    HKEY key = nullptr;
    LONG result = RegOpenKeyExA(parent, name.c_str(), 0, KEY_ALL_ACCESS, &key);
    if (result != ERROR_SUCCESS)
        return result;
    // Always take the first subkey: deleting it shifts the others down.
    for (;;) {
        char child[257];
        DWORD length = sizeof child;
        result = RegEnumKeyExA(key, 0, child, &length, nullptr, nullptr, nullptr, nullptr);
        if (result != ERROR_SUCCESS)
            break;
        // A subkey that cannot be deleted would be found again at index 0 for ever.
        result = DelRegTree(key, child);
        if (result != ERROR_SUCCESS)
            break;
    }
    RegCloseKey(key);
    if (result == ERROR_NO_MORE_ITEMS || result == ERROR_BADKEY)
        result = RegDeleteKeyA(parent, name.c_str());
    return result;
}
