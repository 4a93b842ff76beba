#pragma once
// Integer conversions that stay at the nearest limit of the target type instead of wrapping or
// being undefined, for numbers read from outside (damaged documents, old preset files).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace curvio {

// Truncation toward zero of a double into an integer type. Values the type cannot hold
// saturate and NaN gives 0, so that damaged input (zoom 0, TPQN 0) cannot cause undefined
// conversions.
template <typename Int> Int TruncSaturate(double d) {
    if (std::isnan(d)) {
        return 0;
    }
    d = std::trunc(d);
    if (d <= static_cast<double>(std::numeric_limits<Int>::min())) {
        return std::numeric_limits<Int>::min();
    }
    if (d >= static_cast<double>(std::numeric_limits<Int>::max())) {
        return std::numeric_limits<Int>::max();
    }
    return static_cast<Int>(d);
}

inline std::int32_t Saturate32(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

} // namespace curvio
