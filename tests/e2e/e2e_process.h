#pragma once
// Programs of the end-to-end tests as separate processes: started from a command line, waited
// for with a bound, and ended when a test leaves them behind.
#include "wait_until.h"
#include "win/support/descendant_window.h"
#include "windows_path.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

using curvio::test::WindowsPath;

// Quotes a command-line argument.
std::string Quote(const std::string& arg);

using curvio::test::WaitUntil;

class CChildProcess {
public:
    CChildProcess() = default;
    ~CChildProcess();
    CChildProcess(const CChildProcess&) = delete;
    CChildProcess& operator=(const CChildProcess&) = delete;

    bool Start(const std::string& commandLine);
    // The exit code once the process has ended within `timeoutMs`.
    std::optional<DWORD> WaitExit(DWORD timeoutMs);
    bool Running() const;
    // Waits until the process waits for input with nothing left in its queue.
    bool WaitIdle(DWORD timeoutMs);
    void Kill();
    DWORD Id() const { return m_info.dwProcessId; }

private:
    PROCESS_INFORMATION m_info{};
};

// How long a test waits for a program it started to be up. A start in a loaded session can take
// many seconds; a program that ends instead is noticed at once.
constexpr DWORD kProcessStartMs = 60000;

// Waits until the stand-in host started as `host` shows its window, which it does once its DDE
// service is registered; fails at once, with the exit code, when the host ended instead.
::testing::AssertionResult WaitForHostStub(CChildProcess& host);

// Runs a console program to its end (at most `timeoutMs`) and returns its standard output; a
// program that does not start, does not end or fails is a test failure that gives its exit code
// and its error output.
std::optional<std::string> RunForOutput(const std::string& commandLine, DWORD timeoutMs = 30000);

std::vector<std::string> ReadLines(const std::string& path);
std::vector<std::uint8_t> ReadBytes(const std::string& path);

// The first visible top-level window of process `pid` with class `className`.
HWND FindProcessWindow(DWORD pid, const char* className);

using test::FindDescendant;

// A message box of process `pid`: its window and its text.
struct MessageBoxSeen {
    HWND wnd = nullptr;
    std::string text;
};
std::optional<MessageBoxSeen> WaitForMessageBox(DWORD pid, DWORD timeoutMs);
// Presses a button of a dialog or message box of another process.
void PressButton(HWND dialog, int id);

} // namespace e2e
