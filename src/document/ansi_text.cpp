/*
 * Converts in two calls, one to measure and one to fill; empty, overlong or unconvertible text
 * gives an empty string.
 */
#include "document/ansi_text.h"

#include <windows.h>

#include <climits>

std::string AnsiFromSystemUtf16(std::u16string_view text) {
    if (text.empty() || text.size() > INT_MAX) {
        return {};
    }
    const auto* wide = reinterpret_cast<const wchar_t*>(text.data());
    const int length = static_cast<int>(text.size());
    // The explicit length keeps a terminating null out of the count.
    const int size = WideCharToMultiByte(CP_ACP, 0, wide, length, nullptr, 0, nullptr, nullptr);
    if (size <= 0) {
        return {};
    }
    std::string ansi(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide, length, ansi.data(), size, nullptr, nullptr);
    return ansi;
}
