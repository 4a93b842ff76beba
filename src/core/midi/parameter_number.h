#pragma once
// The parameter number of control change, RPN and NRPN events, taken from what the main frame's
// parameter box shows: its selected entry's item data, or else its edit text.
#include "core/document/curve_data.h"
#include "core/document/document_values.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>

namespace curvio {

// The parameter box entry did not name a valid number. Holds the arguments of the range message:
// the kind whose number it is (its name is the window layer's to show) and the largest number.
struct ParameterRangeError {
    EventKind kind;       // ControlChange, Rpn or Nrpn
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

// A number typed into the parameter box of a controller, RPN or NRPN document: 0..127 for a
// controller; "msb:lsb" (each 0..127) or 0..16383 for RPN and NRPN. Nothing for other kinds,
// empty text or text that names no valid number.
std::optional<std::int32_t> TypedParameterNumber(EventKind kind, std::string_view text);

// Whether the text starts, after blanks and a sign, with a digit.
bool ReadsAsNumber(std::string_view text);

} // namespace curvio
