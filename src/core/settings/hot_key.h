#pragma once
// The stored system-wide switch hot key: a virtual-key code and the hot key control's modifier
// bits (Shift 1, Control 2, Alt 4).
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace curvio {

struct HotKey {
    static constexpr std::size_t kSize = 4;
    static constexpr std::uint16_t kModShift = 1;
    static constexpr std::uint16_t kModControl = 2;
    static constexpr std::uint16_t kModAlt = 4;
    // Virtual-key codes run from 1 to 254.
    static constexpr std::uint16_t kMaxVirtualKey = 0xFE;
    // The modifier bits system-wide hot key registration takes.
    static constexpr std::uint32_t kRegisterAlt = 1;
    static constexpr std::uint32_t kRegisterControl = 2;
    static constexpr std::uint32_t kRegisterShift = 4;

    std::uint16_t m_nVirtualKey = 0;
    std::uint16_t m_nModifiers = 0;

    // Nothing when the value is missing, shorter than four bytes or names no key (a code of 0
    // or above 254); a longer value gives its first four bytes. The modifier bits are kept as
    // stored, so a key read and written back is unchanged.
    static std::optional<HotKey> FromStored(std::span<const std::uint8_t> stored);

    std::array<std::uint8_t, kSize> ToBytes() const;

    // Shift, Control and Alt in the form registration takes; other stored bits (the control's
    // extended-key flag among them) do not take part.
    std::uint32_t RegisterModifiers() const;

    bool operator==(const HotKey&) const = default;
};

} // namespace curvio
