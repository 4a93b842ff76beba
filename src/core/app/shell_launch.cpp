#include "core/app/shell_launch.h"

namespace curvio {

namespace {
// Characters up to the space separate; everything above it (also bytes of 0x80 and more) can be
// part of a program path.
bool Separates(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}
} // namespace

ShellCommand SplitShellCommand(std::string_view text) {
    size_t at = 0;
    while (at < text.size()) {
        if (Separates(text[at]))
            ++at;
        else if (text.substr(at, 2) == "\"\"")
            at += 2;
        else
            break;
    }
    ShellCommand command;
    bool quoted = false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && Separates(c))
            break;
        else
            command.program += c;
    }
    command.parameters = std::string(text.substr(at));
    return command;
}

std::string ExplorerSelectParameters(std::string_view path) {
    std::string parameters = "/e, /select, \"";
    parameters.append(path);
    parameters += '"';
    return parameters;
}

} // namespace curvio
