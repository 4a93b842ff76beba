#pragma once
// The program's registry settings kept aside while the start-up benchmark runs it with its own,
// and put back as they were afterwards.
#include <string>

class SettingsSnapshot {
public:
    // `keyPath` is the program's key under HKEY_CURRENT_USER ("Software\<company>"). Its tree
    // is copied to a key beside it; a copy left by a run that did not finish is taken as the
    // settings to put back.
    explicit SettingsSnapshot(std::string keyPath);
    SettingsSnapshot(const SettingsSnapshot&) = delete;
    SettingsSnapshot& operator=(const SettingsSnapshot&) = delete;
    // Replaces the key by the copy (or removes it when there was none) and removes the copy.
    ~SettingsSnapshot();

    bool Taken() const { return m_taken; }

private:
    std::string m_keyPath;
    std::string m_copyPath;
    bool m_taken = false;
    bool m_existed = false;
};
