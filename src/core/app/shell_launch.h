#pragma once
// What the program asks the shell to run: a command text taken apart into a program and its
// parameters, and the parameters that make Explorer show a file selected in its folder.
#include <string>
#include <string_view>

namespace curvio {

struct ShellCommand {
    std::string program;
    std::string parameters;
    bool operator==(const ShellCommand&) const = default;
};

// A command line taken apart after the shell could not open it whole. Leading spaces, control
// characters and empty quote pairs are skipped; the program is the run of characters above
// the space that follows, in which parts in double quotes may hold spaces and lose their quotes
// (an unclosed quote runs to the end); the parameters are the rest of the line from the
// character that ended the program, as they stand.
ShellCommand SplitShellCommand(std::string_view text);

// Explorer's parameters for a window on the file's folder with the file selected.
std::string ExplorerSelectParameters(std::string_view path);

} // namespace curvio
