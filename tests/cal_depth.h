#pragma once
// The nesting depth at the end of a CAL text, counted as the host reads it: parentheses inside
// strings and ; comments do not count; -1 when a closing parenthesis comes first or a string is
// left open, so a balanced program gives 0.
#include <string>

namespace curvio::test {

inline int FinalDepth(const std::string& text) {
    int depth = 0;
    bool inString = false;
    bool inComment = false;
    for (const char c : text) {
        if (inComment) {
            inComment = c != '\n';
        } else if (inString) {
            inString = c != '"';
        } else if (c == '"') {
            inString = true;
        } else if (c == ';') {
            inComment = true;
        } else if (c == '(') {
            ++depth;
        } else if (c == ')' && --depth < 0) {
            return -1;
        }
    }
    return inString ? -1 : depth;
}

} // namespace curvio::test
