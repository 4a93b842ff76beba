#include "framework/system/archive.h"

#include <cstring>

CArchive::CArchive(std::vector<uint8_t> bytes, std::string path)
    : m_mode(Mode::Load), m_path(std::move(path)), m_bytes(std::move(bytes)) {}

CArchive::CArchive(std::string path) : m_mode(Mode::Store), m_path(std::move(path)) {}

void CArchive::Read(void* destination, size_t count) {
    if (!IsLoading())
        throw CArchiveException("read from a storing archive");
    if (count > m_bytes.size() - m_position)
        throw CArchiveException("unexpected end of file");
    if (count > 0)
        std::memcpy(destination, m_bytes.data() + m_position, count);
    m_position += count;
}

void CArchive::Write(const void* source, size_t count) {
    if (!IsStoring())
        throw CArchiveException("write to a loading archive");
    const auto* bytes = static_cast<const uint8_t*>(source);
    m_bytes.insert(m_bytes.end(), bytes, bytes + count);
}

std::span<const uint8_t> CArchive::Remaining() const {
    if (!IsLoading())
        return {};
    return std::span<const uint8_t>(m_bytes).subspan(m_position);
}

void CArchive::Skip(size_t count) {
    if (!IsLoading() || count > m_bytes.size() - m_position)
        throw CArchiveException("unexpected end of file");
    m_position += count;
}
