#pragma once
// Holds a key (Shift, Ctrl) down in this thread's key state while the object lives, as a
// command or accelerator that reads the key state sees it.
#include <windows.h>

namespace curvio::test {

class KeyHeld {
public:
    explicit KeyHeld(int key) : m_key(key) { Set(0x80); }
    ~KeyHeld() { Set(0); }
    KeyHeld(const KeyHeld&) = delete;
    KeyHeld& operator=(const KeyHeld&) = delete;

private:
    void Set(BYTE state) const {
        BYTE keys[256] = {};
        GetKeyboardState(keys);
        keys[m_key] = state;
        SetKeyboardState(keys);
    }
    int m_key;
};

} // namespace curvio::test
