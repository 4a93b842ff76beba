#include "core/settings/colors.h"

#include "core/settings/byte_io.h"
#include "core/settings/record_bytes.h"

namespace curvio {

Colors Colors::FromStored(std::span<const std::uint8_t> stored) {
    const auto whole = WholeStored<kSize>(stored);
    Colors c;
    if (!whole) {
        return c;
    }
    for (std::size_t i = 0; i < kColorSlotCount; ++i) {
        c.m_Colors[i] = bytes::GetU32(*whole, i * 4);
    }
    return c;
}

std::array<std::uint8_t, Colors::kSize> Colors::ToBytes() const {
    std::array<std::uint8_t, kSize> b{};
    for (std::size_t i = 0; i < kColorSlotCount; ++i) {
        bytes::PutU32(b, i * 4, m_Colors[i]);
    }
    return b;
}

bool IsSysColorRef(std::uint32_t slot) {
    return slot >= kSysColorRefFirst && slot <= kSysColorRefLast;
}

ColorSlots ResolveColors(const ColorSlots& slots, const SystemColorLookup& systemColor) {
    ColorSlots resolved{};
    for (std::size_t i = 0; i < kColorSlotCount; ++i) {
        resolved[i] = IsSysColorRef(slots[i])
                          ? systemColor(static_cast<int>(slots[i] - kSysColorRefFirst))
                          : slots[i];
    }
    return resolved;
}

Palette PaletteOf(const ColorSlots& resolved) {
    Palette p{};
    for (std::size_t i = 0; i < kColorSlotCount; ++i) {
        const std::uint32_t c = resolved[i];
        p[i * 4 + 0] = static_cast<std::uint8_t>(c >> 16); // blue
        p[i * 4 + 1] = static_cast<std::uint8_t>(c >> 8);  // green
        p[i * 4 + 2] = static_cast<std::uint8_t>(c);       // red
        p[i * 4 + 3] = 0;
    }
    return p;
}

} // namespace curvio
