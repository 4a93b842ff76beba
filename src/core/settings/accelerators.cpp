#include "core/settings/accelerators.h"

#include "core/settings/byte_io.h"

namespace curvio {

std::optional<AcceleratorTable> AcceleratorsFromStored(std::span<const std::uint8_t> stored) {
    if (stored.size() == 1 && stored[0] == 0) {
        return AcceleratorTable{};
    }
    if (stored.size() < AcceleratorEntry::kSize) {
        return std::nullopt;
    }
    AcceleratorTable table(stored.size() / AcceleratorEntry::kSize);
    for (std::size_t i = 0; i < table.size(); ++i) {
        const auto e = stored.subspan(i * AcceleratorEntry::kSize, AcceleratorEntry::kSize);
        table[i] = {e[0], e[1], bytes::GetU16(e, 2), bytes::GetU16(e, 4)};
    }
    return table;
}

std::vector<std::uint8_t> AcceleratorsToBytes(const AcceleratorTable& table) {
    if (table.empty()) {
        return {0};
    }
    std::vector<std::uint8_t> b(table.size() * AcceleratorEntry::kSize);
    for (std::size_t i = 0; i < table.size(); ++i) {
        const auto e = std::span(b).subspan(i * AcceleratorEntry::kSize, AcceleratorEntry::kSize);
        e[0] = table[i].m_fVirt;
        e[1] = table[i].m_padding;
        bytes::PutU16(e, 2, table[i].m_key);
        bytes::PutU16(e, 4, table[i].m_cmd);
    }
    return b;
}

} // namespace curvio
