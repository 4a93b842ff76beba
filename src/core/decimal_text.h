#pragma once
// The decimal reading of number texts typed by the user or read from text files.
#include <cstdint>
#include <string_view>

namespace curvio {

// Leading blanks and a sign are skipped, digits are read up to the first other character, no
// digit gives 0. Numbers beyond the 32-bit range stay at the nearest 32-bit limit instead of
// wrapping, so they fail a range check.
std::int32_t ParseDecimalPrefix(std::string_view text);

} // namespace curvio
