#include "startup_runs.h"

#include <windows.h>

#include <vector>

namespace {

struct Search {
    DWORD processId;
    HWND found;
};

BOOL CALLBACK FindVisible(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<Search*>(data);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == search->processId && IsWindowVisible(window) && !GetWindow(window, GW_OWNER)) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

// A visible top-level window of the process that no other window owns.
HWND VisibleMainWindow(DWORD processId) {
    Search search{processId, nullptr};
    EnumWindows(FindVisible, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

double Milliseconds(LARGE_INTEGER from, LARGE_INTEGER to) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(to.QuadPart - from.QuadPart) * 1000.0 /
           static_cast<double>(frequency.QuadPart);
}

// Closes the program through its window and waits for it; ends it when it does not go.
void Close(const PROCESS_INFORMATION& process, HWND window, unsigned timeoutMs) {
    if (window)
        PostMessageA(window, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process.hProcess, timeoutMs) != WAIT_OBJECT_0) {
        TerminateProcess(process.hProcess, 1);
        WaitForSingleObject(process.hProcess, timeoutMs);
    }
}

} // namespace

StartupRun TimeStartToIdleWindow(const std::string& commandLine, unsigned timeoutMs) {
    StartupRun run;
    std::vector<char> line(commandLine.begin(), commandLine.end());
    line.push_back('\0');
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    LARGE_INTEGER start;
    QueryPerformanceCounter(&start);
    if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        run.error = "cannot start " + commandLine;
        return run;
    }
    const ULONGLONG deadline = GetTickCount64() + timeoutMs;
    HWND window = nullptr;
    if (WaitForInputIdle(process.hProcess, timeoutMs) == 0) {
        // Input idle can come before the main window shows (a message pumped during set-up):
        // the window itself is waited for, each look after the process has run again.
        while (!(window = VisibleMainWindow(process.dwProcessId)) && GetTickCount64() < deadline &&
               WaitForSingleObject(process.hProcess, 1) == WAIT_TIMEOUT) {
        }
    }
    DWORD_PTR answer = 0;
    if (window && SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, timeoutMs, &answer)) {
        LARGE_INTEGER idle;
        QueryPerformanceCounter(&idle);
        run.milliseconds = Milliseconds(start, idle);
    } else {
        run.error = "no idle main window from " + commandLine;
    }
    Close(process, window, timeoutMs);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return run;
}
