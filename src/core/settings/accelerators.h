#pragma once
// The stored keyboard accelerator table: consecutive 6-byte entries in the platform's
// accelerator layout (flags, a padding byte, key code, command id).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace curvio {

struct AcceleratorEntry {
    static constexpr std::size_t kSize = 6;

    std::uint8_t m_fVirt = 0;
    std::uint8_t m_padding = 0;
    std::uint16_t m_key = 0;
    std::uint16_t m_cmd = 0;

    bool operator==(const AcceleratorEntry&) const = default;
};

using AcceleratorTable = std::vector<AcceleratorEntry>;

// The stored table, or nothing when the value cannot be one (the program then uses its
// built-in table): a value shorter than one entry is ignored, except the single zero byte
// that stands for a table the user emptied. Otherwise length / 6 entries are read and any
// bytes after the last whole entry are dropped.
std::optional<AcceleratorTable> AcceleratorsFromStored(std::span<const std::uint8_t> stored);

// The stored form: the entries one after the other, an empty table as a single zero byte.
std::vector<std::uint8_t> AcceleratorsToBytes(const AcceleratorTable& table);

} // namespace curvio
