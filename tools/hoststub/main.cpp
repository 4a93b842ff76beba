// hoststub.exe: the stand-in host sequencer. See README.md beside this file for its command
// line, its DDE service and its log.
#include "dde_service.h"
#include "host_window.h"
#include "log_file.h"
#include "machine_outside.h"
#include "options.h"
#include "system_text.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The console when there is one (tests and scripts read it), a message box otherwise.
void ReportStartupFailure(const std::string& text) {
    const HANDLE err = GetStdHandle(STD_ERROR_HANDLE);
    if (err && err != INVALID_HANDLE_VALUE) {
        std::fprintf(stderr, "hoststub: %s\n", text.c_str());
        std::fflush(stderr);
        return;
    }
    MessageBoxA(nullptr, text.c_str(), "Curvio stand-in host", MB_ICONERROR | MB_OK);
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
    using namespace curvio::stub;
    Options options;
    try {
        options = ParseOptions(std::vector<std::string>(__argv + 1, __argv + __argc));
    } catch (const OptionsError& e) {
        ReportStartupFailure(std::string(e.what()) + "\n" + kUsage);
        return 2;
    }
    LogFile log;
    if (!options.logPath.empty()) {
        if (const DWORD code = log.Open(options.logPath)) {
            ReportStartupFailure("cannot open the log " + options.logPath + ": " +
                                 SystemText(code));
            return 2;
        }
    }
    MachineOutside outside(options.dllDirs);
    HostWindow window(options, log, outside);
    if (!window.Create(instance)) {
        ReportStartupFailure("cannot create the window: " + SystemText(GetLastError()));
        return 3;
    }
    DdeService dde(window);
    // The service is registered before the window shows, so that whoever sees the window (a
    // test, a sender that started the host) finds the service too, and before the message loop
    // runs, so that a sender can execute as soon as the host is idle.
    if (const std::string failure = dde.Start(); !failure.empty()) {
        ReportStartupFailure(failure);
        return 3;
    }
    window.Show(show);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return 0;
}
