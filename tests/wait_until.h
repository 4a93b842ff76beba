#pragma once
// Waiting in a test thread for something another thread or process brings about, while the
// thread's own messages keep moving (DDE conversations and windows of the test thread need them).
#include <windows.h>

#include <functional>

namespace curvio::test {

// Checks `done` whenever a message arrives and at least every few milliseconds, until it holds
// or `timeoutMs` passed; returns whether it held.
inline bool WaitUntil(DWORD timeoutMs, const std::function<bool()>& done) {
    const ULONGLONG end = GetTickCount64() + timeoutMs;
    for (;;) {
        if (done())
            return true;
        if (GetTickCount64() > end)
            return false;
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageA(&msg);
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    }
}

} // namespace curvio::test
