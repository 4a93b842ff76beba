// Feeds arbitrary text to the two command-line splitters: the program's own command line and a
// user tool's command text. The arguments of the program's command line, quoted again by the
// rules they were split by, must split back into the same arguments; a tool's program and
// parameters are parts of its text, the parameters without leading blanks.
#include "core/app/command_line.h"
#include "core/app/shell_launch.h"
#include "fuzz_require.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The argument in double quotes: a quote becomes \" and the backslashes before a quote or
// before the closing quote are doubled, so splitting gives the argument back unchanged.
std::string Quote(const std::string& argument) {
    std::string quoted = "\"";
    std::size_t backslashes = 0;
    for (char c : argument) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        quoted.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(backslashes * 2, '\\');
    return quoted + '"';
}

void CheckProgramCommandLine(std::string_view line) {
    const std::vector<std::string> arguments = curvio::SplitCommandLineArguments(line);
    Require(arguments.size() <= line.size());
    std::string again = "curvio.exe";
    for (const std::string& argument : arguments) {
        again += ' ';
        again += Quote(argument);
    }
    Require(curvio::SplitCommandLineArguments(again) == arguments);
}

void CheckToolCommand(std::string_view text) {
    const curvio::ShellCommand command = curvio::SplitShellCommand(text);
    Require(text.find(command.program) != std::string_view::npos);
    Require(command.parameters.empty() ||
            (command.parameters.front() != ' ' && command.parameters.front() != '\t'));
    Require(text.ends_with(command.parameters));
    Require(command.program.size() + command.parameters.size() <= text.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckProgramCommandLine(text);
    CheckToolCommand(text);
    return 0;
}
