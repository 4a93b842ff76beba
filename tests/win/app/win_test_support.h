#pragma once
// Helpers for tests that start the program as a separate process and look at its windows.
#include <windows.h>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// A Linux build path as Wine sees it ("Z:\...").
std::string WinePath(const std::string& linuxPath);

class ChildProcess {
public:
    // Starts `exe` with `arguments` (the program name is added in front); with a show
    // command, the start-up information carries it (STARTF_USESHOWWINDOW).
    // `folder` is its working folder (empty: this process's).
    ChildProcess(const std::string& exe, const std::string& arguments, int showCommand = -1,
                 const std::string& folder = {});
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    // Ends the process if it is still running.
    ~ChildProcess();

    bool Started() const { return m_info.hProcess != nullptr; }
    DWORD Id() const { return m_info.dwProcessId; }
    // The exit code, or STILL_ACTIVE when it did not end within `timeoutMs`.
    DWORD Wait(DWORD timeoutMs);

private:
    PROCESS_INFORMATION m_info{};
};

// The general option record the program starts with when none is stored, but with the tip
// dialog at start-up turned off. Tests that start the program without a document store it, so
// that no modal dialog stands in front of the main window.
std::vector<std::uint8_t> GeneralOptionsWithoutStartupTips();

// Polls until `find` returns a window or `timeoutMs` passes.
HWND WaitForWindow(const std::function<HWND()>& find, DWORD timeoutMs);
// Top-level windows of `processId` with class `className` (visible or not).
std::vector<HWND> TopLevelWindows(DWORD processId, const char* className);
std::string WindowText(HWND window);
// Children of `parent` of class `className`.
std::vector<HWND> ChildWindows(HWND parent, const char* className);
// `text` in double quotes, as one command-line argument.
std::string Quoted(const std::string& text);
// A string of the resource module file at `module` (a Windows path); empty when missing.
std::string ResourceText(const std::string& module, UINT id);

// The program's main window (class "CurvioWindowClass") of `processId`, or null.
HWND MainWindowOf(DWORD processId);
// The main window once start-up has shown it; null when that takes longer than `timeoutMs`.
HWND WaitForShownMainWindow(DWORD processId, DWORD timeoutMs);
// A visible dialog or message box of `processId`, or null.
HWND VisibleDialogOf(DWORD processId);
// The document windows in the program's main window.
std::vector<HWND> DocumentWindows(HWND main);

// The visible window as the screen shows it, as a 24-bit BMP file.
bool SaveScreenshot(HWND wnd, const std::string& path);
