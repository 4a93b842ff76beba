#pragma once
// The output and delivery option record, and its migration from older program versions.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace curvio {

// A program version as the settings store it: major in the high 16 bits, minor in the low.
constexpr std::uint32_t SettingsVersionOf(std::uint16_t major, std::uint16_t minor) {
    return (static_cast<std::uint32_t>(major) << 16) | minor;
}

struct DeliveryOptions {
    static constexpr std::size_t kSize = 8;
    static constexpr std::uint16_t kMaxCalLengthLimit = 32767;
    static constexpr std::int16_t kMinFixedTarget = -32767;
    static constexpr std::int16_t kMaxFixedTarget = 32767;
    // Versions before these stored no usable value for the fields they migrate.
    static constexpr std::uint32_t kVersionSmfTempFile = SettingsVersionOf(4, 52);
    static constexpr std::uint32_t kVersionFixedTarget = SettingsVersionOf(4, 65);

    bool m_bCalLengthCheck = true;
    std::uint8_t m_unused1 = 0;
    std::uint16_t m_nCalLengthLimit = 8192;
    bool m_bOutputSmf = true;
    bool m_bSmfTempFile = true;
    std::int16_t m_nFixedTarget = 0;

    // The first eight stored bytes with the numbers brought into their ranges, then migrated
    // from `settingsVersion` (the version that wrote them). A value too short to hold the
    // record is ignored like a missing one: the defaults, and no migration.
    static DeliveryOptions FromStored(std::span<const std::uint8_t> stored,
                                      std::uint32_t settingsVersion);

    std::array<std::uint8_t, kSize> ToBytes() const;

    bool operator==(const DeliveryOptions&) const = default;
};

// The numbers the output page accepts, as they are stored: typed values outside the ranges
// are brought to the nearest end.
std::uint16_t ClampCalLengthLimit(long long typed);
std::int16_t ClampFixedTarget(long long typed);

} // namespace curvio
