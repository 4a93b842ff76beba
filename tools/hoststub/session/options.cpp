/*
 * Reads the arguments from left to right into Options and throws at the first one it cannot
 * accept. A repeated option replaces the earlier value, except that library folders add up in the
 * order given.
 */
#include "options.h"

#include <charconv>

namespace curvio::stub {

const char* const kUsage =
    "usage: hoststub [--busy] [--log=PATH] [--quit-after=N] [--track=N] [--timebase=N]\n"
    "                [--delay=MS] [--dll-dir=DIR]...";

namespace {

int Integer(const std::string& name, const std::string& text, int lo, int hi) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // An empty text or one too large for int sets ec, and trailing characters as in "12x" leave
    // ptr short of end. A leading plus or space is refused as well.
    if (ec != std::errc() || ptr != end || value < lo || value > hi)
        throw OptionsError("--" + name + " needs a whole number from " + std::to_string(lo) +
                           " to " + std::to_string(hi) + ", not \"" + text + "\"");
    return value;
}

} // namespace

Options ParseOptions(const std::vector<std::string>& args) {
    Options options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        if (arg.rfind("--", 0) != 0)
            throw OptionsError("unknown argument \"" + arg + "\"");
        std::string name = arg.substr(2);
        std::string value;
        bool hasValue = false;
        // Only the first '=' splits, so "--log=a=b" gives the value "a=b". The value must be
        // copied before the name is cut.
        if (const size_t eq = name.find('='); eq != std::string::npos) {
            value = name.substr(eq + 1);
            name.resize(eq);
            hasValue = true;
        }
        if (name == "busy") {
            if (hasValue)
                throw OptionsError("--busy takes no value");
            options.busy = true;
            continue;
        }
        static const char* const valued[] = {"log",      "quit-after", "track",
                                             "timebase", "delay",      "dll-dir"};
        bool known = false;
        for (const char* v : valued)
            known = known || name == v;
        // Tested before a value is fetched, so a mistyped last option is reported as unknown and
        // not as lacking a value.
        if (!known)
            throw OptionsError("unknown option \"" + arg + "\"");
        if (!hasValue) {
            if (i + 1 == args.size())
                throw OptionsError("--" + name + " needs a value");
            // The next argument is taken as it stands, even when it starts with "--"; the
            // increment keeps it from being parsed again.
            value = args[++i];
        }
        if (name == "log") {
            if (value.empty())
                throw OptionsError("--log needs a file path");
            options.logPath = value;
        } else if (name == "quit-after") {
            options.quitAfter = Integer(name, value, 1, 1000000);
        } else if (name == "track") {
            options.track = Integer(name, value, 0, 255);
        } else if (name == "timebase") {
            options.timebase = Integer(name, value, 1, 32767);
        } else if (name == "delay") {
            options.delayMs = Integer(name, value, 0, 60000);
        } else {
            // Only "dll-dir" is left here. A name added to the list above needs its own branch, or
            // its value would become a folder.
            if (value.empty())
                throw OptionsError("--dll-dir needs a folder");
            options.dllDirs.push_back(value);
        }
    }
    return options;
}

} // namespace curvio::stub
