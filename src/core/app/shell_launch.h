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

// The program is the first token, in double quotes when it holds blanks (an unclosed quote
// runs to the end); the parameters are the rest without the blanks that separate them.
ShellCommand SplitShellCommand(std::string_view text);

// Explorer's parameters for a window on the file's folder with the file selected.
std::string ExplorerSelectParameters(std::string_view path);

} // namespace curvio
