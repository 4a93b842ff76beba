/*
 * The constructor copies a registry tree to a sibling key and the destructor moves it back, with
 * the two flags carrying the outcome between them. The copy outlives a run that ends without the
 * destructor.
 */
#include "settings_snapshot.h"

#include <windows.h>

namespace {

bool KeyExists(const std::string& path) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    RegCloseKey(key);
    return true;
}

// Copies the tree at `from` to `to` (created), both under HKEY_CURRENT_USER.
bool CopyTree(const std::string& from, const std::string& to) {
    HKEY source = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, from.c_str(), 0, KEY_READ, &source) != ERROR_SUCCESS)
        return false;
    HKEY target = nullptr;
    LONG status = RegCreateKeyExA(HKEY_CURRENT_USER, to.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                                  nullptr, &target, nullptr);
    if (status == ERROR_SUCCESS) {
        status = RegCopyTreeA(source, nullptr, target);
        RegCloseKey(target);
    }
    RegCloseKey(source);
    return status == ERROR_SUCCESS;
}

} // namespace

SettingsSnapshot::SettingsSnapshot(std::string keyPath)
    : m_keyPath(std::move(keyPath)), m_copyPath(m_keyPath + " (start-up benchmark copy)") {
    // Copying again here would overwrite the kept settings with whatever the interrupted run left
    // in the key.
    if (KeyExists(m_copyPath)) {
        m_existed = true;
        m_taken = true;
        return;
    }
    m_existed = KeyExists(m_keyPath);
    // A missing key also counts as taken: the destructor then only deletes.
    m_taken = !m_existed || CopyTree(m_keyPath, m_copyPath);
}

SettingsSnapshot::~SettingsSnapshot() {
    if (!m_taken)
        return;
    // Cleared first, since copying a tree leaves values that only the target has.
    RegDeleteTreeA(HKEY_CURRENT_USER, m_keyPath.c_str());
    RegDeleteKeyA(HKEY_CURRENT_USER, m_keyPath.c_str());
    // If copying back fails, the copy stays for the next constructor to find.
    if (m_existed && CopyTree(m_copyPath, m_keyPath)) {
        RegDeleteTreeA(HKEY_CURRENT_USER, m_copyPath.c_str());
        RegDeleteKeyA(HKEY_CURRENT_USER, m_copyPath.c_str());
    }
}
