#pragma once
// Reader of the framework's object archive: little-endian integers and doubles, length-prefixed
// strings, counted arrays and the class record of a stored object. Every read checks what is
// left, so a damaged archive raises CoreError instead of reading past its end, and a count is
// checked against the remaining bytes before anything is allocated for it.
#include "core/archive/codepage.h"
#include "core/core_error.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace curvio {

// The archive holds an object of another class than the one asked for.
class ArchiveClassError : public CoreError {
public:
    using CoreError::CoreError;
};

class ArchiveReader {
public:
    explicit ArchiveReader(std::span<const std::uint8_t> bytes,
                           AnsiFromUtf16 toAnsi = Utf16ToCp1252)
        : m_bytes(bytes), m_toAnsi(toAnsi) {}

    std::uint8_t ReadU8();
    std::uint16_t ReadU16();
    std::uint32_t ReadU32();
    std::int32_t ReadI32();
    double ReadDouble();

    // A string in any of the length-prefix forms; the Unicode form is converted to ANSI.
    std::string ReadString();

    // An array count: 16-bit, or 0xFFFF followed by a 32-bit count.
    std::uint32_t ReadCount();
    // An array count whose elements of elementSize bytes must all fit in what is left.
    std::size_t ReadArrayCount(std::size_t elementSize);

    // The record that starts a stored object of a class seen for the first time: the new-class
    // tag, the schema, and the class name. Throws ArchiveClassError when the record does not
    // name className; returns the schema.
    std::uint16_t ReadNewClassRecord(std::string_view className);

    // The next n bytes.
    std::span<const std::uint8_t> Take(std::size_t n);

    std::size_t Remaining() const { return m_bytes.size() - m_pos; }

private:
    std::size_t ReadStringLength(bool& unicode);

    std::span<const std::uint8_t> m_bytes;
    std::size_t m_pos = 0;
    AnsiFromUtf16 m_toAnsi;
};

} // namespace curvio
