#pragma once
// Runs a test's step once from inside whatever message loop the thread is in next (a modal
// mode's or a drag's own loop), through a thread timer.
#include <windows.h>

#include <functional>
#include <utility>

namespace test {

inline std::function<void()>& PendingLoopStep() {
    static std::function<void()> step;
    return step;
}

inline void CALLBACK RunLoopStep(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    if (auto step = std::move(PendingLoopStep())) {
        PendingLoopStep() = nullptr;
        step();
    }
}

// Runs `step` once, `delayMs` after the thread's next message loop starts waiting.
inline void RunFromNextLoop(std::function<void()> step, UINT delayMs) {
    PendingLoopStep() = std::move(step);
    SetTimer(nullptr, 0, delayMs, RunLoopStep);
}

} // namespace test
