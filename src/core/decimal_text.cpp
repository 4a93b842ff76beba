/*
 * Reads a number in one forward pass: blanks, one optional sign, then digits gathered in 64 bits,
 * with the clamp to 32 bits left until the sign is known.
 */
#include "core/decimal_text.h"

#include <limits>

namespace curvio {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

} // namespace

std::int32_t ParseDecimalPrefix(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && IsBlank(text[pos])) {
        ++pos;
    }
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    // Accumulate the magnitude, stopping once it is beyond every 32-bit value.
    constexpr std::int64_t kCap = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t magnitude = 0;
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
        // Digits past the cap are still consumed but change nothing, so a digit string of any
        // length cannot overflow the 64 bits.
        if (magnitude < kCap) {
            magnitude = magnitude * 10 + (text[pos] - '0');
        }
    }
    if (magnitude > kCap) {
        magnitude = kCap;
    }
    // At the cap 2147483648 the negative side yields -2147483648, the positive side 2147483647.
    if (negative) {
        return static_cast<std::int32_t>(-magnitude);
    }
    return static_cast<std::int32_t>(magnitude == kCap ? kCap - 1 : magnitude);
}

} // namespace curvio
