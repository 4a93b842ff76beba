#pragma once
// How a stored binary value meets the fixed size of its record. Values written by other
// versions or damaged in the registry may be shorter or longer than the record.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace curvio {

// The record's defaults with the stored bytes laid over them: a longer value gives its first
// N bytes, a shorter one only its leading bytes, so every byte is defined.
template <std::size_t N>
std::array<std::uint8_t, N> OverlayStored(std::array<std::uint8_t, N> defaults,
                                          std::span<const std::uint8_t> stored) {
    std::copy_n(stored.begin(), std::min(N, stored.size()), defaults.begin());
    return defaults;
}

// The first N stored bytes, or nothing when the value is too short to hold the whole record.
template <std::size_t N>
std::optional<std::array<std::uint8_t, N>> WholeStored(std::span<const std::uint8_t> stored) {
    if (stored.size() < N) {
        return std::nullopt;
    }
    std::array<std::uint8_t, N> b{};
    std::copy_n(stored.begin(), N, b.begin());
    return b;
}

} // namespace curvio
