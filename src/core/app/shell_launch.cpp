#include "core/app/shell_launch.h"

#include <algorithm>

namespace curvio {

namespace {
constexpr std::string_view kBlanks = " \t";

std::string_view TrimLeadingBlanks(std::string_view text) {
    size_t start = text.find_first_not_of(kBlanks);
    return start == std::string_view::npos ? std::string_view() : text.substr(start);
}
} // namespace

ShellCommand SplitShellCommand(std::string_view text) {
    text = TrimLeadingBlanks(text);
    ShellCommand command;
    size_t end;
    if (!text.empty() && text.front() == '"') {
        size_t close = text.find('"', 1);
        command.program = std::string(
            text.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
        end = close == std::string_view::npos ? text.size() : close + 1;
    } else {
        end = std::min(text.find_first_of(kBlanks), text.size());
        command.program = std::string(text.substr(0, end));
    }
    command.parameters = std::string(TrimLeadingBlanks(text.substr(end)));
    return command;
}

std::string ExplorerSelectParameters(std::string_view path) {
    std::string parameters = "/e, /select, \"";
    parameters.append(path);
    parameters += '"';
    return parameters;
}

} // namespace curvio
