#include "core/app/shell_commands.h"

#include <cctype>

namespace curvio {

namespace {
void SkipBlanks(std::string_view text, size_t& i) {
    while (i < text.size() &&
           (text[i] == ' ' || text[i] == '\t' || text[i] == '\r' || text[i] == '\n'))
        ++i;
}

bool Expect(std::string_view text, size_t& i, char c) {
    SkipBlanks(text, i);
    if (i >= text.size() || text[i] != c)
        return false;
    ++i;
    return true;
}
} // namespace

std::optional<std::vector<std::string>> ParseShellOpenCommands(std::string_view text) {
    std::vector<std::string> paths;
    size_t i = 0;
    // A trailing terminator is part of some senders' data.
    while (!text.empty() && text.back() == '\0')
        text.remove_suffix(1);
    for (;;) {
        SkipBlanks(text, i);
        if (i >= text.size())
            break;
        if (!Expect(text, i, '['))
            return std::nullopt;
        SkipBlanks(text, i);
        std::string name;
        while (i < text.size() && std::isalpha(static_cast<unsigned char>(text[i])))
            name += static_cast<char>(std::tolower(static_cast<unsigned char>(text[i++])));
        if (name != "open" || !Expect(text, i, '(') || !Expect(text, i, '"'))
            return std::nullopt;
        size_t end = text.find('"', i);
        if (end == std::string_view::npos)
            return std::nullopt;
        std::string path(text.substr(i, end - i));
        i = end + 1;
        if (!Expect(text, i, ')') || !Expect(text, i, ']') || path.empty())
            return std::nullopt;
        paths.push_back(std::move(path));
    }
    if (paths.empty())
        return std::nullopt;
    return paths;
}

} // namespace curvio
