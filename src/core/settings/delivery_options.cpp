#include "core/settings/delivery_options.h"

#include "core/settings/byte_io.h"
#include "core/settings/record_bytes.h"

#include <algorithm>

namespace curvio {

std::uint16_t ClampCalLengthLimit(long long typed) {
    return static_cast<std::uint16_t>(
        std::clamp<long long>(typed, 0, DeliveryOptions::kMaxCalLengthLimit));
}

std::int16_t ClampFixedTarget(long long typed) {
    return static_cast<std::int16_t>(std::clamp<long long>(typed, DeliveryOptions::kMinFixedTarget,
                                                           DeliveryOptions::kMaxFixedTarget));
}

DeliveryOptions DeliveryOptions::FromStored(std::span<const std::uint8_t> stored,
                                            std::uint32_t settingsVersion) {
    const auto whole = WholeStored<kSize>(stored);
    if (!whole) {
        return {};
    }
    const auto& b = *whole;
    DeliveryOptions o;
    o.m_bCalLengthCheck = b[0] != 0;
    o.m_unused1 = b[1];
    o.m_nCalLengthLimit = ClampCalLengthLimit(bytes::GetU16(b, 2));
    o.m_bOutputSmf = b[4] != 0;
    o.m_bSmfTempFile = b[5] != 0;
    o.m_nFixedTarget = ClampFixedTarget(bytes::GetI16(b, 6));
    if (settingsVersion < kVersionSmfTempFile) {
        o.m_bOutputSmf = true;
        o.m_bSmfTempFile = true;
    }
    if (settingsVersion < kVersionFixedTarget) {
        o.m_nFixedTarget = 0;
    }
    return o;
}

std::array<std::uint8_t, DeliveryOptions::kSize> DeliveryOptions::ToBytes() const {
    std::array<std::uint8_t, kSize> b{};
    b[0] = m_bCalLengthCheck;
    b[1] = m_unused1;
    bytes::PutU16(b, 2, m_nCalLengthLimit);
    b[4] = m_bOutputSmf;
    b[5] = m_bSmfTempFile;
    bytes::PutI16(b, 6, m_nFixedTarget);
    return b;
}

} // namespace curvio
