#pragma once
// Whether the calling thread can take a system-wide hot key itself: false while some window or
// thread holds it.
#include <windows.h>

inline bool KeyIsFree(UINT modifiers, UINT key) {
    constexpr int kProbeId = 1;
    if (!RegisterHotKey(nullptr, kProbeId, modifiers, key))
        return false;
    UnregisterHotKey(nullptr, kProbeId);
    return true;
}
