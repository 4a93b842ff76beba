#include "core/midi/parameter_number.h"

#include "resources/resource_ids.h"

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
        if (magnitude < kCap) {
            magnitude = magnitude * 10 + (text[pos] - '0');
        }
    }
    if (magnitude > kCap) {
        magnitude = kCap;
    }
    if (negative) {
        return static_cast<std::int32_t>(-magnitude);
    }
    return static_cast<std::int32_t>(magnitude == kCap ? kCap - 1 : magnitude);
}

ParameterNumberResult GetParameterNumber(EventKind eventKind,
                                         std::optional<std::int32_t> selectedItemData,
                                         std::string_view editText) {
    if (eventKind != EventKind::ControlChange && eventKind != EventKind::Rpn &&
        eventKind != EventKind::Nrpn) {
        return 0;
    }
    if (selectedItemData) {
        return *selectedItemData;
    }
    if (editText.empty()) {
        return 0;
    }
    const bool controlChange = eventKind == EventKind::ControlChange;
    const ParameterRangeError rangeError{
        controlChange ? IDS_KIND_CONTROLLER
                      : (eventKind == EventKind::Rpn ? IDS_KIND_RPN : IDS_KIND_NRPN),
        controlChange ? 127 : 16383};
    std::int32_t number = 0;
    const std::size_t colon = editText.find(':');
    if (!controlChange && colon != std::string_view::npos) {
        const std::int32_t msb = ParseDecimalPrefix(editText.substr(0, colon));
        const std::int32_t lsb = ParseDecimalPrefix(editText.substr(colon + 1));
        if (msb < 0 || msb > 127 || lsb < 0 || lsb > 127) {
            return rangeError;
        }
        number = msb * 128 + lsb;
    } else {
        number = ParseDecimalPrefix(editText);
    }
    if (number < 0 || number > rangeError.maximum) {
        return rangeError;
    }
    return number;
}

} // namespace curvio
