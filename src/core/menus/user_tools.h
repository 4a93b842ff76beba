#pragma once
// The user tools: external programs the user lists with a title and a command line, started
// from the Tools menu. Each is stored as one registry value named "<position>-<title>" whose
// data is the command line.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace curvio {

struct UserTool {
    std::string title;
    std::string commandLine;

    // A tool titled "-" is a separator line in the menu.
    bool IsSeparator() const { return title == "-"; }
    bool operator==(const UserTool&) const = default;
};

// A stored value as the registry enumeration gives it.
struct StoredUserTool {
    std::string valueName;
    std::string commandLine;
};

struct UserToolName {
    int position = 0;
    std::string title;
    bool operator==(const UserToolName&) const = default;
};

// Splits a value name at its first "-" after any leading dashes: the position is the decimal
// number before it (after optional blanks and a sign, up to the first other character; 0
// without digits), the title everything after it. Nothing when there is no title.
std::optional<UserToolName> ParseUserToolName(std::string_view valueName);

// The longest title and command line the tool entry dialog takes.
inline constexpr size_t kMaxUserToolTitle = 250;
inline constexpr size_t kMaxUserToolCommandLine = 255;

// Whether an entry may be confirmed: a title of 1..250 characters with a command line, or the
// separator title "-" without one.
bool IsConfirmableUserTool(const UserTool& tool);

// The value name a tool is stored under at `position` (from 0, in list order).
std::string UserToolValueName(int position, std::string_view title);

// The tools in menu order: by position, ascending; values without a title are left out.
std::vector<UserTool> OrderUserTools(const std::vector<StoredUserTool>& stored);

// The names of the values OrderUserTools leaves out, in their order.
std::vector<std::string> UntitledUserToolValues(const std::vector<StoredUserTool>& stored);

} // namespace curvio
