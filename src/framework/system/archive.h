#pragma once
// The byte stream a document serialises through: over the whole file when loading, collecting
// the bytes to write when storing. Reading past the end throws CArchiveException, so a
// truncated file ends the load instead of producing half-read data.
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

class CArchiveException : public std::runtime_error {
public:
    explicit CArchiveException(const std::string& what) : std::runtime_error(what) {}
};

class CArchive {
public:
    enum class Mode { Load, Store };

    // Loading archive over the file's bytes.
    CArchive(std::vector<uint8_t> bytes, std::string path);
    // Storing archive for the file at `path`.
    explicit CArchive(std::string path);

    bool IsLoading() const { return m_mode == Mode::Load; }
    bool IsStoring() const { return m_mode == Mode::Store; }
    const std::string& GetFilePath() const { return m_path; }

    void Read(void* destination, size_t count);
    void Write(const void* source, size_t count);
    // Loading: the bytes not read yet. Storing: nothing.
    std::span<const uint8_t> Remaining() const;
    // Marks `count` bytes as read (after a reader consumed them from Remaining()).
    void Skip(size_t count);
    // Everything in the archive: the file when loading, the bytes written when storing.
    const std::vector<uint8_t>& Bytes() const { return m_bytes; }

private:
    Mode m_mode;
    std::string m_path;
    std::vector<uint8_t> m_bytes;
    size_t m_position = 0;
};
