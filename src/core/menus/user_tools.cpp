/*
 * Turns stored values named by position and title into the ordered list of tools, and builds such
 * names again. ParseUserToolName decides for both OrderUserTools and UntitledUserToolValues
 * whether a value has a title, so a stored value lands in exactly one of their two results. The
 * functions keep no state between calls.
 */
#include "core/menus/user_tools.h"

#include <algorithm>
#include <climits>
#include <string>
#include <utility>

namespace curvio {

namespace {

// The decimal number at the start of `text` as the C library reads one: optional blanks and a
// sign, then digits up to the first other character; 0 without digits. Numbers beyond the
// range of int are held at its ends.
int LeadingNumber(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    long long value = 0;
    // The cap sits one past INT_MAX so that a negated number can still reach INT_MIN, and it keeps
    // a long run of digits from overflowing the long long.
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = std::min<long long>(value * 10 + (text[i] - '0'), 1LL + INT_MAX);
    if (negative)
        value = -value;
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

} // namespace

std::optional<UserToolName> ParseUserToolName(std::string_view valueName) {
    const size_t start = valueName.find_first_not_of('-');
    if (start == std::string_view::npos)
        return std::nullopt;
    // Only this dash splits the name, so a title may hold dashes itself: "3-A-B" gives 3 and
    // "A-B", and "2--" gives 2 and the separator title "-".
    const size_t dash = valueName.find('-', start);
    if (dash == std::string_view::npos || dash + 1 == valueName.size())
        return std::nullopt;
    return UserToolName{LeadingNumber(valueName.substr(start, dash - start)),
                        std::string(valueName.substr(dash + 1))};
}

std::vector<UserTool> OrderUserTools(const std::vector<StoredUserTool>& stored) {
    std::vector<std::pair<int, UserTool>> entries;
    for (const StoredUserTool& value : stored)
        if (std::optional<UserToolName> name = ParseUserToolName(value.valueName))
            entries.push_back({name->position, UserTool{name->title, value.commandLine}});
    // The sort must be stable: values with equal positions, such as "1-A" and "01-B", keep the
    // order they were given in.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<UserTool> tools;
    for (auto& entry : entries)
        tools.push_back(std::move(entry.second));
    return tools;
}

bool IsConfirmableUserTool(const UserTool& tool) {
    if (tool.title.empty() || tool.title.size() > kMaxUserToolTitle)
        return false;
    // True when both sides agree: a separator with no command line, or another title with one.
    return tool.IsSeparator() == tool.commandLine.empty();
}

std::string UserToolValueName(int position, std::string_view title) {
    return std::to_string(position) + "-" + std::string(title);
}

std::vector<std::string> UntitledUserToolValues(const std::vector<StoredUserTool>& stored) {
    std::vector<std::string> names;
    for (const StoredUserTool& value : stored)
        if (!ParseUserToolName(value.valueName))
            names.push_back(value.valueName);
    return names;
}

} // namespace curvio
