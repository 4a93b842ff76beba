#pragma once
// The stand-in host's command line:
//   --busy            answer the busy item with "Y" and refuse programs
//   --log=PATH        append one line per event and per error to PATH
//   --quit-after=N    end after N programs have run (N >= 1)
//   --track=N         start with track N (0..255) current
//   --timebase=N      the song's ticks per quarter note (1..32767, default 120)
//   --delay=MS        run each program MS milliseconds after it arrived (0..60000)
//   --dll-dir=DIR     look for helper libraries in DIR first (may be given more than once)
// A value may also follow as the next argument ("--log PATH").
#include <stdexcept>
#include <string>
#include <vector>

namespace curvio::stub {

struct Options {
    bool busy = false;
    std::string logPath;
    int quitAfter = 0; // 0: run until closed
    int track = 0;
    int timebase = 120;
    int delayMs = 0;
    std::vector<std::string> dllDirs;
};

class OptionsError : public std::runtime_error {
public:
    explicit OptionsError(const std::string& reason) : std::runtime_error(reason) {}
};

// args excludes the program name. Throws OptionsError naming the offending argument.
Options ParseOptions(const std::vector<std::string>& args);

extern const char* const kUsage;

} // namespace curvio::stub
