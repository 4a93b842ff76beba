/*
 * Finds the parameter number from a selected entry or typed text and checks typed numbers against
 * the range of the event kind. TypedParameterNumber reuses GetParameterNumber without a selection,
 * but first filters out text that doesn't begin as a number.
 */
#include "core/midi/parameter_number.h"

#include <limits>

namespace curvio {

ParameterNumberResult GetParameterNumber(EventKind eventKind,
                                         std::optional<std::int32_t> selectedItemData,
                                         std::string_view editText) {
    if (eventKind != EventKind::ControlChange && eventKind != EventKind::Rpn &&
        eventKind != EventKind::Nrpn) {
        return 0;
    }
    if (selectedItemData) {
        // Item data is returned as it is, without the range check typed text gets.
        return *selectedItemData;
    }
    if (editText.empty()) {
        return 0;
    }
    const bool controlChange = eventKind == EventKind::ControlChange;
    const ParameterRangeError rangeError{eventKind, controlChange ? 127 : 16383};
    std::int32_t number = 0;
    const std::size_t colon = editText.find(':');
    if (!controlChange && colon != std::string_view::npos) {
        const std::int32_t msb = ParseDecimalPrefix(editText.substr(0, colon));
        const std::int32_t lsb = ParseDecimalPrefix(editText.substr(colon + 1));
        // Each half is checked by itself, because the final check would let "0:200" through as
        // 200.
        if (msb < 0 || msb > 127 || lsb < 0 || lsb > 127) {
            return rangeError;
        }
        // For example, "1:2" gives 130 and "127:127" gives 16383, the maximum.
        number = msb * 128 + lsb;
    } else {
        number = ParseDecimalPrefix(editText);
    }
    if (number < 0 || number > rangeError.maximum) {
        return rangeError;
    }
    return number;
}

bool ReadsAsNumber(std::string_view text) {
    size_t first = text.find_first_not_of(" \t");
    if (first != std::string_view::npos && (text[first] == '+' || text[first] == '-'))
        ++first;
    // The size check covers text of blanks only, where the position is npos, and a sign with
    // nothing after it.
    return first < text.size() && text[first] >= '0' && text[first] <= '9';
}

std::optional<std::int32_t> TypedParameterNumber(EventKind kind, std::string_view text) {
    // Something that reads as no number at all (empty, blanks, letters) is not typed a number.
    if (!KindHasParameter(kind) || !ReadsAsNumber(text))
        return std::nullopt;
    ParameterNumberResult result = GetParameterNumber(kind, std::nullopt, text);
    if (const auto* number = std::get_if<std::int32_t>(&result))
        return *number;
    return std::nullopt;
}

} // namespace curvio
