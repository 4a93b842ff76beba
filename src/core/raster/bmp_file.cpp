/*
 * Turns the bytes of a BMP file into one packed bitmap in memory, or throws at the first check
 * that fails. ReadBmpFile works from front to back: the header gives the pixel format and size,
 * these give the place and length of the masks and colour table, and those in turn decide where
 * the pixels may begin. The result's byte buffer is allocated and filled only after the last
 * check, so its size rests on checked numbers.
 */
#include "core/raster/bmp_file.h"

#include "core/core_error.h"

#include <algorithm>
#include <cstring>

namespace curvio {

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kCoreHeaderSize = 12;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::size_t kMaskBytes = 12;
constexpr std::uint32_t kPlain = 0;
constexpr std::uint32_t kRle8 = 1;
constexpr std::uint32_t kRle4 = 2;
constexpr std::uint32_t kBitFields = 3;

// Reads a little-endian value without a bounds check of its own: the caller must already know that
// the bytes exist. The same holds for U32.
std::uint16_t U16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

void Put16(std::vector<std::uint8_t>& out, std::size_t at, std::uint16_t v) {
    out[at] = static_cast<std::uint8_t>(v);
    out[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

void Put32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}

// The reason is the end of a sentence, so it starts in lower case and has no full stop.
[[noreturn]] void Fail(const char* why) {
    throw CoreError(std::string("The file is not a picture that can be shown: ") + why + ".");
}

// Compares by subtraction because at + length could wrap around for a huge length; the first test
// keeps the subtraction from going below zero.
bool Fits(std::span<const std::uint8_t> file, std::size_t at, std::size_t length) {
    return at <= file.size() && length <= file.size() - at;
}

} // namespace

PackedDib ReadBmpFile(std::span<const std::uint8_t> file) {
    // These 26 bytes also cover the reads at offsets 10 and 14 that follow.
    if (file.size() < kFileHeaderSize + kCoreHeaderSize || file[0] != 'B' || file[1] != 'M')
        Fail("it does not start as a BMP file");
    const std::uint32_t pixelsAt = U32(file, 10);
    const std::uint32_t headerSize = U32(file, kFileHeaderSize);
    if (headerSize != kCoreHeaderSize && headerSize < kInfoHeaderSize)
        Fail("its header is of an unknown kind");
    // Must come before the field reads below, which rely on the whole header being present.
    if (!Fits(file, kFileHeaderSize, headerSize))
        Fail("its header is cut short");

    PackedDib dib;
    std::uint16_t planes = 0;
    std::uint32_t imageSize = 0;
    std::uint32_t colorsUsed = 0;
    const std::size_t h = kFileHeaderSize;
    const bool core = headerSize == kCoreHeaderSize;
    // The core header has unsigned 16-bit dimensions and no fields for compression or colours
    // used, so both keep their 0: plain pixels and a full-length table.
    if (core) {
        dib.width = U16(file, h + 4);
        dib.height = U16(file, h + 6);
        planes = U16(file, h + 8);
        dib.bitCount = U16(file, h + 10);
    } else {
        dib.width = static_cast<std::int32_t>(U32(file, h + 4));
        dib.height = static_cast<std::int32_t>(U32(file, h + 8));
        planes = U16(file, h + 12);
        dib.bitCount = U16(file, h + 14);
        dib.compression = U32(file, h + 16);
        imageSize = U32(file, h + 20);
        colorsUsed = U32(file, h + 32);
    }

    const std::uint16_t bits = dib.bitCount;
    if (planes != 1 || (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 &&
                        bits != 32))
        Fail("its pixel format is unknown");
    const bool formatFits = dib.compression == kPlain ||
                            (dib.compression == kRle8 && bits == 8) ||
                            (dib.compression == kRle4 && bits == 4) ||
                            (dib.compression == kBitFields && (bits == 16 || bits == 32));
    if (!formatFits)
        Fail("its compression is unknown");
    // INT32_MIN is refused because its positive counterpart does not fit in 32 bits.
    if (dib.width <= 0 || dib.height == 0 || dib.height == INT32_MIN)
        Fail("it has no pixels");
    const std::int64_t rows = dib.height < 0 ? -static_cast<std::int64_t>(dib.height) : dib.height;
    if (dib.width > kMaxBmpDimension || rows > kMaxBmpDimension)
        Fail("it is too large");
    // Rows are padded to whole 4-byte units: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4
    // units, so 16 bytes for 15 bytes of colour.
    const std::size_t stride = (static_cast<std::size_t>(dib.width) * bits + 31) / 32 * 4;
    const std::size_t plainSize = stride * static_cast<std::size_t>(rows);
    // The dimension limit alone is not enough: 16384 x 16384 pixels of 32 bits pass it but take 1
    // GiB, four times the byte limit.
    if (plainSize > kMaxBmpPixelBytes)
        Fail("it is too large");

    const std::uint32_t tableMax = bits <= 8 ? 1u << bits : 256u;
    // A count of 0 means the full table up to 8 bits (16 entries for 4 bits) and no table for
    // deeper pixels.
    dib.colorCount = colorsUsed != 0 ? colorsUsed : (bits <= 8 ? 1u << bits : 0u);
    if (dib.colorCount > tableMax)
        Fail("its colour table is too long");
    const std::size_t entrySize = core ? 3 : 4;
    const bool masksAfterHeader = dib.compression == kBitFields && headerSize == kInfoHeaderSize;
    std::size_t at = kFileHeaderSize + headerSize;
    std::vector<std::uint8_t> masks(kMaskBytes, 0);
    if (dib.compression == kBitFields) {
        // Larger headers carry the masks themselves, right after the 40 bytes of the info header.
        const std::size_t masksAt = masksAfterHeader ? at : kFileHeaderSize + kInfoHeaderSize;
        // A header of 41 to 51 bytes has no room for all three masks (40 + 12 = 52) and fails
        // here.
        if (!Fits(file, masksAt, kMaskBytes) || (!masksAfterHeader && headerSize < 52))
            Fail("its colour masks are missing");
        std::memcpy(masks.data(), file.data() + masksAt, kMaskBytes);
        if (masksAfterHeader)
            at += kMaskBytes;
    }
    const std::size_t tableAt = at;
    if (!Fits(file, tableAt, dib.colorCount * entrySize))
        Fail("its colour table is cut short");
    const std::size_t tableEnd = tableAt + dib.colorCount * entrySize;

    // The pixels start where the file header says, or right after the colour table when that
    // place lies inside the headers or beyond the file.
    const std::size_t pixels = pixelsAt >= tableEnd && pixelsAt < file.size() ? pixelsAt : tableEnd;
    const std::size_t available = file.size() - std::min(pixels, file.size());
    std::size_t pixelBytes = 0;
    if (dib.compression == kRle8 || dib.compression == kRle4) {
        if (dib.height < 0)
            Fail("it is a run-length picture stored top-down");
        // Compressed length cannot be worked out from the dimensions, so the header's image size
        // is used, cut to what the file holds; 0 takes everything up to the file's end.
        pixelBytes = imageSize != 0 ? std::min<std::size_t>(imageSize, available) : available;
        if (pixelBytes == 0)
            Fail("its pixels are missing");
    } else {
        if (available < plainSize)
            Fail("its pixels are cut short");
        pixelBytes = plainSize;
    }

    const std::size_t masksSize = dib.compression == kBitFields ? kMaskBytes : 0;
    // An 8-bit picture with a full table has its pixels at 40 + 0 + 256 * 4 = 1064.
    dib.pixelsOffset = kInfoHeaderSize + masksSize + dib.colorCount * 4;
    // Zero filling matters: header fields not written below, and the fourth byte of each colour
    // entry, keep this 0.
    dib.bytes.assign(dib.pixelsOffset + pixelBytes, 0);
    Put32(dib.bytes, 0, kInfoHeaderSize);
    Put32(dib.bytes, 4, static_cast<std::uint32_t>(dib.width));
    // The cast keeps the bit pattern, so a top-down picture's negative height survives.
    Put32(dib.bytes, 8, static_cast<std::uint32_t>(dib.height));
    Put16(dib.bytes, 12, 1);
    Put16(dib.bytes, 14, bits);
    Put32(dib.bytes, 16, dib.compression);
    // Stores the number of bytes really copied, which may differ from the image size the file
    // gave.
    Put32(dib.bytes, 20, static_cast<std::uint32_t>(pixelBytes));
    Put32(dib.bytes, 32, dib.colorCount);
    std::size_t out = kInfoHeaderSize;
    if (masksSize) {
        std::memcpy(dib.bytes.data() + out, masks.data(), kMaskBytes);
        out += kMaskBytes;
    }
    // Three colour bytes are copied per entry whatever the source size, which widens the 3-byte
    // entries of a core header to 4.
    for (std::uint32_t i = 0; i < dib.colorCount; ++i, out += 4)
        std::memcpy(dib.bytes.data() + out, file.data() + tableAt + i * entrySize, 3);
    std::memcpy(dib.bytes.data() + out, file.data() + pixels, pixelBytes);
    return dib;
}

} // namespace curvio
