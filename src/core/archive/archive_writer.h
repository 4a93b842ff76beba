#pragma once
// Writer of the framework's object archive, the counterpart of ArchiveReader. Strings are
// written in ANSI with the shortest length prefix that holds their length.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace curvio {

inline constexpr std::uint16_t kNewClassTag = 0xFFFF;

class ArchiveWriter {
public:
    void WriteU8(std::uint8_t v) { m_bytes.push_back(v); }
    void WriteU16(std::uint16_t v);
    void WriteU32(std::uint32_t v);
    void WriteI32(std::int32_t v) { WriteU32(static_cast<std::uint32_t>(v)); }
    void WriteDouble(double v);
    void WriteString(std::string_view text);
    void WriteCount(std::size_t count);
    void WriteNewClassRecord(std::string_view className, std::uint16_t schema);
    void WriteBytes(std::span<const std::uint8_t> bytes);

    const std::vector<std::uint8_t>& Bytes() const { return m_bytes; }
    std::vector<std::uint8_t> Take() { return std::move(m_bytes); }

private:
    std::vector<std::uint8_t> m_bytes;
};

} // namespace curvio
