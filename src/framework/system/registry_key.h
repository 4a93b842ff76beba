#pragma once
// An owned registry key handle, and the recursive delete of a key tree.
#include <windows.h>
#include <string>
#include <utility>

class CRegKey {
public:
    CRegKey() = default;
    explicit CRegKey(HKEY key) : m_hKey(key) {}
    CRegKey(CRegKey&& other) noexcept : m_hKey(std::exchange(other.m_hKey, nullptr)) {}
    CRegKey& operator=(CRegKey&& other) noexcept;
    CRegKey(const CRegKey&) = delete;
    CRegKey& operator=(const CRegKey&) = delete;
    ~CRegKey() { Close(); }

    // Opens an existing key; the result is empty when it does not exist or access is denied.
    static CRegKey Open(HKEY parent, const std::string& path, REGSAM access = KEY_READ);
    // Opens the key, creating it and any missing parents.
    static CRegKey Create(HKEY parent, const std::string& path, REGSAM access = KEY_ALL_ACCESS);

    HKEY Get() const { return m_hKey; }
    explicit operator bool() const { return m_hKey != nullptr; }
    void Close();

private:
    HKEY m_hKey = nullptr;
};

// Deletes the key `name` below `parent` with all its subkeys. Returns the last registry error
// code, ERROR_SUCCESS when the tree is gone.
LONG DelRegTree(HKEY parent, const std::string& name);
