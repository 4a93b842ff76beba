#pragma once
// The application profile in the registry: sections are keys below
// HKEY_CURRENT_USER\Software\<company>\<application>, entries are values of those keys.
// An empty section name means the application key itself.
#include "framework/system/registry_key.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

class CRegistryProfile {
public:
    CRegistryProfile(std::string company, std::string application);

    const std::string& Company() const { return m_company; }
    const std::string& Application() const { return m_application; }
    // "Software\<company>\<application>", relative to HKEY_CURRENT_USER.
    std::string AppKeyPath() const;

    // A stored integer (REG_DWORD); the default when missing or of another type.
    int GetProfileInt(const std::string& section, const std::string& entry, int fallback) const;
    // The same from a section key already open: reading many entries of one section opens it
    // once.
    static int ReadInt(const CRegKey& key, const std::string& entry, int fallback);
    bool WriteProfileInt(const std::string& section, const std::string& entry, int value);

    // A stored text (REG_SZ); the default when missing or of another type.
    std::string GetProfileString(const std::string& section, const std::string& entry,
                                 const std::string& fallback = {}) const;
    bool WriteProfileString(const std::string& section, const std::string& entry,
                            const std::string& value);

    // A stored binary value (REG_BINARY); nothing when missing or of another type.
    std::optional<std::vector<uint8_t>> GetProfileBinary(const std::string& section,
                                                         const std::string& entry) const;
    bool WriteProfileBinary(const std::string& section, const std::string& entry,
                            std::span<const uint8_t> data);

    bool DeleteProfileEntry(const std::string& section, const std::string& entry);
    bool DeleteProfileSection(const std::string& section);

    // The key of a section, for subkeys and enumeration. With `create` the key and its parents
    // are made when missing; otherwise the result is empty when the section does not exist.
    CRegKey GetSectionKey(const std::string& section, bool create,
                          REGSAM access = KEY_ALL_ACCESS) const;

    // Removes the application key with everything below it, and the company key when nothing
    // else is left in it. Returns the registry error code of removing the application key.
    LONG Unregister();

private:
    std::string SectionPath(const std::string& section) const;

    std::string m_company;
    std::string m_application;
};
