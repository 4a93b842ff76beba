#include "core/archive/archive_reader.h"

#include "core/archive/archive_writer.h"

#include <algorithm>
#include <bit>

namespace curvio {

std::span<const std::uint8_t> ArchiveReader::Take(std::size_t n) {
    if (n > Remaining()) {
        throw CoreError("the file ends early");
    }
    const auto part = m_bytes.subspan(m_pos, n);
    m_pos += n;
    return part;
}

std::uint8_t ArchiveReader::ReadU8() {
    return Take(1)[0];
}

std::uint16_t ArchiveReader::ReadU16() {
    const auto b = Take(2);
    return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
}

std::uint32_t ArchiveReader::ReadU32() {
    const auto b = Take(4);
    return std::uint32_t{b[0]} | (std::uint32_t{b[1]} << 8) | (std::uint32_t{b[2]} << 16) |
           (std::uint32_t{b[3]} << 24);
}

std::int32_t ArchiveReader::ReadI32() {
    return static_cast<std::int32_t>(ReadU32());
}

double ArchiveReader::ReadDouble() {
    const std::uint64_t low = ReadU32();
    const std::uint64_t high = ReadU32();
    return std::bit_cast<double>(low | (high << 32));
}

std::size_t ArchiveReader::ReadStringLength(bool& unicode) {
    const std::uint8_t b = ReadU8();
    if (b < 0xFF) {
        return b;
    }
    const std::uint16_t w = ReadU16();
    if (w == 0xFFFE) {
        if (unicode) {
            throw CoreError("a text in the file is damaged");
        }
        // The Unicode marker; the length in characters follows in one of the plain forms.
        unicode = true;
        return ReadStringLength(unicode);
    }
    if (w < 0xFFFF) {
        return w;
    }
    const std::uint32_t dw = ReadU32();
    if (dw == 0xFFFFFFFF) {
        throw CoreError("a text in the file is damaged");
    }
    return dw;
}

std::string ArchiveReader::ReadString() {
    bool unicode = false;
    const std::size_t n = ReadStringLength(unicode);
    if (!unicode) {
        const auto chars = Take(n);
        return std::string(chars.begin(), chars.end());
    }
    if (n > Remaining() / 2) {
        throw CoreError("the file ends early");
    }
    std::u16string text(n, u'\0');
    for (auto& c : text) {
        c = static_cast<char16_t>(ReadU16());
    }
    return m_toAnsi(text);
}

std::uint32_t ArchiveReader::ReadCount() {
    const std::uint16_t w = ReadU16();
    if (w != 0xFFFF) {
        return w;
    }
    return ReadU32();
}

std::size_t ArchiveReader::ReadArrayCount(std::size_t elementSize) {
    const std::size_t n = ReadCount();
    if (n > Remaining() / elementSize) {
        throw CoreError("the file ends early");
    }
    return n;
}

std::uint16_t ArchiveReader::ReadNewClassRecord(std::string_view className) {
    if (ReadU16() != kNewClassTag) {
        throw ArchiveClassError("the file does not hold a stored object of the expected class");
    }
    const std::uint16_t schema = ReadU16();
    const std::uint16_t length = ReadU16();
    if (length != className.size()) {
        throw ArchiveClassError("the file holds an object of another class");
    }
    const auto name = Take(length);
    if (!std::equal(name.begin(), name.end(), className.begin())) {
        throw ArchiveClassError("the file holds an object of another class");
    }
    return schema;
}

} // namespace curvio
