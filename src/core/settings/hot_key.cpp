#include "core/settings/hot_key.h"

#include "core/settings/byte_io.h"
#include "core/settings/record_bytes.h"

namespace curvio {

std::optional<HotKey> HotKey::FromStored(std::span<const std::uint8_t> stored) {
    const auto whole = WholeStored<kSize>(stored);
    if (!whole) {
        return std::nullopt;
    }
    const HotKey key{bytes::GetU16(*whole, 0), bytes::GetU16(*whole, 2)};
    if (key.m_nVirtualKey == 0 || key.m_nVirtualKey > kMaxVirtualKey) {
        return std::nullopt;
    }
    return key;
}

std::array<std::uint8_t, HotKey::kSize> HotKey::ToBytes() const {
    std::array<std::uint8_t, kSize> b{};
    bytes::PutU16(b, 0, m_nVirtualKey);
    bytes::PutU16(b, 2, m_nModifiers);
    return b;
}

std::uint32_t HotKey::RegisterModifiers() const {
    std::uint32_t modifiers = 0;
    if (m_nModifiers & kModShift) {
        modifiers |= kRegisterShift;
    }
    if (m_nModifiers & kModControl) {
        modifiers |= kRegisterControl;
    }
    if (m_nModifiers & kModAlt) {
        modifiers |= kRegisterAlt;
    }
    return modifiers;
}

} // namespace curvio
