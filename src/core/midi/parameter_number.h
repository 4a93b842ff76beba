#pragma once
// The parameter number of control change, RPN and NRPN events, taken from what the main frame's
// parameter box shows: its selected entry's item data, or else its edit text.
#include "core/document/curve_data.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>

namespace curvio {

// The parameter box entry did not name a valid number. Holds the arguments of the range message
// (string 227: name, name, maximum), the name given as the id of its resource string.
struct ParameterRangeError {
    int nameStringId;     // 401 controller, 168 RPN, 169 NRPN
    std::int32_t maximum; // 127 or 16383
    bool operator==(const ParameterRangeError&) const = default;
};

using ParameterNumberResult = std::variant<std::int32_t, ParameterRangeError>;

// Kinds other than control change, RPN and NRPN need no parameter and give 0. A selected entry
// gives its item data. Otherwise the edit text is read: empty gives 0; for RPN and NRPN the form
// MSB:LSB (each 0..127) gives MSB * 128 + LSB; any other text is read as a decimal number, which
// must lie in 0..127 for control change and in 0..16383 for RPN and NRPN.
ParameterNumberResult GetParameterNumber(EventKind eventKind,
                                         std::optional<std::int32_t> selectedItemData,
                                         std::string_view editText);

// The decimal reading of the parameter box: leading blanks and a sign are skipped, digits are
// read up to the first other character, no digit gives 0. Numbers beyond the 32-bit range stay
// at the nearest 32-bit limit instead of wrapping, so they fail the range check.
std::int32_t ParseDecimalPrefix(std::string_view text);

} // namespace curvio
