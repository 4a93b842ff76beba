#pragma once
// The ten colour slots. Slot n is also palette index n of every canvas and thumbnail picture.
// A slot holds a plain colour 0x00BBGGRR or a reference to a system colour.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

namespace curvio {

inline constexpr std::size_t kColorSlotCount = 10;
inline constexpr std::uint32_t kSysColorRefFirst = 0x80000000;
inline constexpr std::uint32_t kSysColorRefLast = 0x80000018;

using ColorSlots = std::array<std::uint32_t, kColorSlotCount>;

// Looks up the current system colour of the given index (0..24) as 0x00BBGGRR.
using SystemColorLookup = std::function<std::uint32_t(int index)>;

// Palette entries in the bitmap colour table's order: blue, green, red, reserved.
using Palette = std::array<std::uint8_t, kColorSlotCount * 4>;

struct Colors {
    static constexpr std::size_t kSize = kColorSlotCount * 4;

    ColorSlots m_Colors{0x80000005, 0x00808000, 0x00FF0000, 0x00FF00FF, 0x80000008,
                        0x80000008, 0x000000FF, 0x80000008, 0x0000CC00, 0x00FF0000};

    // A value shorter than the ten slots is ignored (the defaults stay); a longer one gives
    // its first 40 bytes. Every slot value is acceptable, so nothing else is checked.
    static Colors FromStored(std::span<const std::uint8_t> stored);

    std::array<std::uint8_t, kSize> ToBytes() const;

    bool operator==(const Colors&) const = default;
};

bool IsSysColorRef(std::uint32_t slot);

// Every system colour reference replaced by the current system colour; plain colours as they are.
ColorSlots ResolveColors(const ColorSlots& slots, const SystemColorLookup& systemColor);

// The palette of the resolved slots; only the red, green and blue bytes of a value count.
Palette PaletteOf(const ColorSlots& resolved);

} // namespace curvio
