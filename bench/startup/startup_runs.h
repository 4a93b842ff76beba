#pragma once
// One start of a windowed program, timed from the call that creates its process until its main
// window is up and idle: shown, the process waiting for input, and the window answering a
// message. The program is closed again through its window and waited for.
#include <optional>
#include <string>

struct StartupRun {
    std::optional<double> milliseconds; // none when the program did not get there in time
    std::string error;
};

StartupRun TimeStartToIdleWindow(const std::string& commandLine, unsigned timeoutMs);
