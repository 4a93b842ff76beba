#pragma once
// Windows BMP files read for the background picture: the file header and the core or info
// header are checked against the file's size and brought into one packed form (a 40-byte info
// header, the colour table in 4-byte entries, the three masks of a bit-field image, then the
// pixels) that the system's bitmap functions take as it is.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace curvio {

// Pictures larger than this in either direction, or with more pixel bytes than the limit, are
// refused: the picture is tiled into a bitmap as large as the main window can get, so a larger
// one only costs memory.
inline constexpr std::int32_t kMaxBmpDimension = 16384;
inline constexpr std::size_t kMaxBmpPixelBytes = 256u * 1024u * 1024u;

struct PackedDib {
    std::vector<std::uint8_t> bytes;
    // Where the colour table (and the masks) end and the pixels begin.
    std::size_t pixelsOffset = 0;
    std::int32_t width = 0;
    std::int32_t height = 0; // negative for a top-down picture
    std::uint16_t bitCount = 0;
    std::uint32_t compression = 0; // 0 plain, 1 RLE8, 2 RLE4, 3 bit fields
    std::uint32_t colorCount = 0;  // entries of the colour table
};

// The packed picture of a BMP file's bytes; throws CoreError saying what is wrong with a file
// that is not a BMP picture this program can show (no "BM", a damaged or unknown header, a
// picture beyond the size limits, pixels cut short).
PackedDib ReadBmpFile(std::span<const std::uint8_t> file);

} // namespace curvio
