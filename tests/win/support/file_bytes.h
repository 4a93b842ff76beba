/*
 * Copies whole files to and from byte vectors through binary streams, so no line-end translation
 * changes a byte.
 */
#pragma once
// A file's bytes, read whole or written whole.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace curvio::test {

inline std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
    // A file that cannot be opened gives an empty vector, the same as an empty file.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

} // namespace curvio::test
