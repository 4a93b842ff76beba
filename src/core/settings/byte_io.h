#pragma once
// Little-endian access to the packed binary records of the settings. The records are stored
// byte for byte as the program lays them out, independent of the host's byte order.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

namespace curvio::bytes {

inline std::uint16_t GetU16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

inline std::int16_t GetI16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::int16_t>(GetU16(b, at));
}

inline std::uint32_t GetU32(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
           (static_cast<std::uint32_t>(b[at + 2]) << 16) |
           (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

inline std::int32_t GetI32(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::int32_t>(GetU32(b, at));
}

inline double GetF64(std::span<const std::uint8_t> b, std::size_t at) {
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        bits |= static_cast<std::uint64_t>(b[at + i]) << (8 * i);
    }
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

inline void PutU16(std::span<std::uint8_t> b, std::size_t at, std::uint16_t v) {
    b[at] = static_cast<std::uint8_t>(v);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

inline void PutI16(std::span<std::uint8_t> b, std::size_t at, std::int16_t v) {
    PutU16(b, at, static_cast<std::uint16_t>(v));
}

inline void PutU32(std::span<std::uint8_t> b, std::size_t at, std::uint32_t v) {
    for (std::size_t i = 0; i < 4; ++i) {
        b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    }
}

inline void PutI32(std::span<std::uint8_t> b, std::size_t at, std::int32_t v) {
    PutU32(b, at, static_cast<std::uint32_t>(v));
}

inline void PutF64(std::span<std::uint8_t> b, std::size_t at, double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    for (std::size_t i = 0; i < 8; ++i) {
        b[at + i] = static_cast<std::uint8_t>(bits >> (8 * i));
    }
}

} // namespace curvio::bytes
