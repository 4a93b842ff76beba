#include "framework/system/registry_profile.h"

CRegistryProfile::CRegistryProfile(std::string company, std::string application)
    : m_company(std::move(company)), m_application(std::move(application)) {}

std::string CRegistryProfile::AppKeyPath() const {
    return "Software\\" + m_company + "\\" + m_application;
}

std::string CRegistryProfile::SectionPath(const std::string& section) const {
    return section.empty() ? AppKeyPath() : AppKeyPath() + "\\" + section;
}

CRegKey CRegistryProfile::GetSectionKey(const std::string& section, bool create,
                                        REGSAM access) const {
    return create ? CRegKey::Create(HKEY_CURRENT_USER, SectionPath(section), access)
                  : CRegKey::Open(HKEY_CURRENT_USER, SectionPath(section), access);
}

int CRegistryProfile::GetProfileInt(const std::string& section, const std::string& entry,
                                    int fallback) const {
    return ReadInt(GetSectionKey(section, false, KEY_READ), entry, fallback);
}

int CRegistryProfile::ReadInt(const CRegKey& key, const std::string& entry, int fallback) {
    if (!key)
        return fallback;
    DWORD type = 0;
    DWORD value = 0;
    DWORD size = sizeof value;
    if (RegQueryValueExA(key.Get(), entry.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&value),
                         &size) != ERROR_SUCCESS ||
        type != REG_DWORD || size != sizeof value)
        return fallback;
    return static_cast<int>(value);
}

bool CRegistryProfile::WriteProfileInt(const std::string& section, const std::string& entry,
                                       int value) {
    CRegKey key = GetSectionKey(section, true);
    auto data = static_cast<DWORD>(value);
    return key &&
           RegSetValueExA(key.Get(), entry.c_str(), 0, REG_DWORD,
                          reinterpret_cast<const BYTE*>(&data), sizeof data) == ERROR_SUCCESS;
}

std::string CRegistryProfile::GetProfileString(const std::string& section, const std::string& entry,
                                               const std::string& fallback) const {
    CRegKey key = GetSectionKey(section, false, KEY_READ);
    if (!key)
        return fallback;
    DWORD type = 0;
    DWORD size = 0;
    if (RegQueryValueExA(key.Get(), entry.c_str(), nullptr, &type, nullptr, &size) !=
            ERROR_SUCCESS ||
        (type != REG_SZ && type != REG_EXPAND_SZ))
        return fallback;
    std::string text(size, '\0');
    if (size > 0 && RegQueryValueExA(key.Get(), entry.c_str(), nullptr, &type,
                                     reinterpret_cast<BYTE*>(text.data()), &size) != ERROR_SUCCESS)
        return fallback;
    // The stored size may or may not count a terminator; keep the text up to the first zero.
    text.resize(size);
    if (auto zero = text.find('\0'); zero != std::string::npos)
        text.resize(zero);
    return text;
}

bool CRegistryProfile::WriteProfileString(const std::string& section, const std::string& entry,
                                          const std::string& value) {
    CRegKey key = GetSectionKey(section, true);
    return key && RegSetValueExA(key.Get(), entry.c_str(), 0, REG_SZ,
                                 reinterpret_cast<const BYTE*>(value.c_str()),
                                 static_cast<DWORD>(value.size() + 1)) == ERROR_SUCCESS;
}

std::optional<std::vector<uint8_t>>
CRegistryProfile::GetProfileBinary(const std::string& section, const std::string& entry) const {
    CRegKey key = GetSectionKey(section, false, KEY_READ);
    if (!key)
        return std::nullopt;
    DWORD type = 0;
    DWORD size = 0;
    if (RegQueryValueExA(key.Get(), entry.c_str(), nullptr, &type, nullptr, &size) !=
            ERROR_SUCCESS ||
        type != REG_BINARY)
        return std::nullopt;
    std::vector<uint8_t> data(size);
    if (size > 0 && RegQueryValueExA(key.Get(), entry.c_str(), nullptr, &type, data.data(),
                                     &size) != ERROR_SUCCESS)
        return std::nullopt;
    data.resize(size);
    return data;
}

bool CRegistryProfile::WriteProfileBinary(const std::string& section, const std::string& entry,
                                          std::span<const uint8_t> data) {
    CRegKey key = GetSectionKey(section, true);
    return key && RegSetValueExA(key.Get(), entry.c_str(), 0, REG_BINARY, data.data(),
                                 static_cast<DWORD>(data.size())) == ERROR_SUCCESS;
}

bool CRegistryProfile::DeleteProfileEntry(const std::string& section, const std::string& entry) {
    CRegKey key = GetSectionKey(section, false);
    return key && RegDeleteValueA(key.Get(), entry.c_str()) == ERROR_SUCCESS;
}

bool CRegistryProfile::DeleteProfileSection(const std::string& section) {
    CRegKey app = CRegKey::Open(HKEY_CURRENT_USER, AppKeyPath(), KEY_ALL_ACCESS);
    return app && !section.empty() && DelRegTree(app.Get(), section) == ERROR_SUCCESS;
}

LONG CRegistryProfile::Unregister() {
    // Without both names the tree below would not be the application's own.
    if (m_company.empty() || m_application.empty())
        return ERROR_INVALID_PARAMETER;
    LONG result;
    {
        CRegKey company =
            CRegKey::Open(HKEY_CURRENT_USER, "Software\\" + m_company, KEY_ALL_ACCESS);
        if (!company)
            return ERROR_FILE_NOT_FOUND;
        result = DelRegTree(company.Get(), m_application);
        DWORD subkeys = 0;
        DWORD values = 0;
        if (RegQueryInfoKeyA(company.Get(), nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr,
                             &values, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS ||
            subkeys != 0 || values != 0)
            return result;
    }
    CRegKey software = CRegKey::Open(HKEY_CURRENT_USER, "Software", KEY_ALL_ACCESS);
    if (software)
        RegDeleteKeyA(software.Get(), m_company.c_str());
    return result;
}
