/*
 * Builds BMP files byte by byte and checks what ReadBmpFile makes of them, or that it refuses them
 * with a CoreError. The small helpers append little-endian fields, so the order of the calls is
 * the file layout. InfoBmp lays out a complete file from an Info, and tests damage it by changing
 * a field or overwriting a byte at a known offset. Offsets in the resulting PackedDib count from
 * its info header, so they are 14 less than positions in a file with the same header.
 */
#include "core/core_error.h"
#include "core/raster/bmp_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace curvio {
namespace {

using Bytes = std::vector<std::uint8_t>;

void Add16(Bytes& b, std::uint32_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}

void Add32(Bytes& b, std::uint32_t v) {
    Add16(b, v & 0xFFFF);
    Add16(b, v >> 16);
}

std::uint32_t Get32(const Bytes& b, std::size_t at) {
    // The bytes are promoted to int before shifting. The top one is cast to unsigned first,
    // because 0x80 or more shifted by 24 does not fit an int. The index is not checked, so at + 3
    // must lie inside b.
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

// The defaults describe the picture in kPixels24, so a test names just the fields it changes.
// Designated initializers must follow the declaration order.
struct Info {
    std::int32_t width = 2;
    std::int32_t height = 2;
    std::uint16_t planes = 1;
    std::uint16_t bits = 24;
    std::uint32_t compression = 0;
    std::uint32_t colorsUsed = 0;
};

// A BMP file with an info header, `table` colour table bytes and `pixels` pixel bytes; the
// file header points at the pixels.
Bytes InfoBmp(const Info& info, const Bytes& table, const Bytes& pixels) {
    Bytes b{'B', 'M'};
    Add32(b, 0);
    Add32(b, 0);
    // Counted from the start of the file: a table of 64 bytes puts the pixels at 118, which the
    // DIB reports as 104.
    Add32(b, static_cast<std::uint32_t>(14 + 40 + table.size()));
    Add32(b, 40);
    Add32(b, static_cast<std::uint32_t>(info.width));
    // A negative height is stored in two's complement: -2 becomes 0xFFFFFFFE.
    Add32(b, static_cast<std::uint32_t>(info.height));
    Add16(b, info.planes);
    Add16(b, info.bits);
    Add32(b, info.compression);
    Add32(b, 0); // image size: computed
    Add32(b, 0);
    Add32(b, 0);
    Add32(b, info.colorsUsed);
    Add32(b, 0);
    b.insert(b.end(), table.begin(), table.end());
    b.insert(b.end(), pixels.begin(), pixels.end());
    return b;
}

// 2 x 2, 24 bits: rows of 6 pixel bytes padded to 8.
const Bytes kPixels24{1, 2, 3, 4, 5, 6, 0, 0, 7, 8, 9, 10, 11, 12, 0, 0};

TEST(BmpFile, APlainPictureKeepsItsPixelsBehindAnInfoHeader) {
    const PackedDib dib = ReadBmpFile(InfoBmp({}, {}, kPixels24));
    EXPECT_EQ(dib.width, 2);
    EXPECT_EQ(dib.height, 2);
    EXPECT_EQ(dib.bitCount, 24);
    EXPECT_EQ(dib.colorCount, 0u);
    EXPECT_EQ(dib.pixelsOffset, 40u);
    EXPECT_EQ(Get32(dib.bytes, 0), 40u);
    // InfoBmp wrote 0 here; two rows of 8 bytes make 16.
    EXPECT_EQ(Get32(dib.bytes, 20), kPixels24.size()); // the image size, filled in
    EXPECT_EQ(Bytes(dib.bytes.begin() + 40, dib.bytes.end()), kPixels24);
}

TEST(BmpFile, ACoreHeaderBecomesAnInfoHeaderWithFourByteColours) {
    Bytes b{'B', 'M'};
    Add32(b, 0);
    Add32(b, 0);
    // The pixels start at 32 in this file. Widening the header to 40 bytes and the two colours to
    // 4 bytes each moves them to 40 + 8 = 48 in the DIB.
    Add32(b, 14 + 12 + 2 * 3);
    Add32(b, 12);
    Add16(b, 3); // width
    Add16(b, 1); // height
    Add16(b, 1);
    Add16(b, 1); // one bit: two colours
    b.insert(b.end(), {10, 20, 30, 40, 50, 60});
    // Three one-bit pixels fit in one byte, and the row is padded to four.
    b.insert(b.end(), {0xA0, 0, 0, 0});
    const PackedDib dib = ReadBmpFile(b);
    EXPECT_EQ(dib.width, 3);
    EXPECT_EQ(dib.colorCount, 2u);
    EXPECT_EQ(dib.pixelsOffset, 48u);
    EXPECT_EQ(Bytes(dib.bytes.begin() + 40, dib.bytes.end()),
              (Bytes{10, 20, 30, 0, 40, 50, 60, 0, 0xA0, 0, 0, 0}));
}

TEST(BmpFile, ColourTablesAndMasksAreSizedByTheFormat) {
    // Four bits with no colour count: sixteen entries.
    const PackedDib four = ReadBmpFile(InfoBmp({.bits = 4}, Bytes(16 * 4, 7), Bytes(8, 0x12)));
    EXPECT_EQ(four.colorCount, 16u);
    EXPECT_EQ(four.pixelsOffset, 40u + 64u);
    // Sixteen bits with bit fields: three masks after the header.
    Bytes masks;
    for (std::uint32_t mask : {0xF800u, 0x07E0u, 0x001Fu})
        Add32(masks, mask);
    const PackedDib fields =
        ReadBmpFile(InfoBmp({.bits = 16, .compression = 3}, masks, Bytes(8, 0x34)));
    EXPECT_EQ(fields.pixelsOffset, 52u);
    EXPECT_EQ(Get32(fields.bytes, 40), 0xF800u);
    EXPECT_EQ(fields.bytes.back(), 0x34);
}

TEST(BmpFile, DamagedOrUnusablePicturesAreRefused) {
    struct Case {
        const char* name;
        Bytes file;
    };
    Bytes notBmp = InfoBmp({}, {}, kPixels24);
    notBmp[0] = 'X';
    Bytes unknownHeader = InfoBmp({}, {}, kPixels24);
    // Byte 14 is the low byte of the info header's size field, so this turns 40 into 20.
    unknownHeader[14] = 20;
    Bytes headerBeyondFile = InfoBmp({}, {}, {});
    // The file is 54 bytes long, while a 200-byte header starting at 14 would end at 214.
    headerBeyondFile[14] = 200;
    // Some cases hinge on sizes: 16384 x 16384 pixels of 4 bytes need 2^30 bytes, and 8 bits
    // without a colour count need 256 * 4 = 1024 table bytes where 100 are given. "pixels cut
    // short" loses just one padding byte, so the last row's padding is required too.
    const Case cases[] = {
        {"empty", {}},
        {"too short", {'B', 'M', 0, 0}},
        {"not BM", notBmp},
        {"unknown header size", unknownHeader},
        {"header beyond the file", headerBeyondFile},
        {"two planes", InfoBmp({.planes = 2}, {}, kPixels24)},
        {"three bits", InfoBmp({.bits = 3}, {}, kPixels24)},
        {"unknown compression", InfoBmp({.compression = 4}, {}, kPixels24)},
        {"RLE8 at 24 bits", InfoBmp({.compression = 1}, {}, kPixels24)},
        {"no width", InfoBmp({.width = 0}, {}, kPixels24)},
        {"no height", InfoBmp({.height = 0}, {}, kPixels24)},
        {"too wide", InfoBmp({.width = kMaxBmpDimension + 1}, {}, kPixels24)},
        {"too many pixel bytes", InfoBmp({.width = 16384, .height = 16384, .bits = 32}, {}, {})},
        {"colour table too long", InfoBmp({.bits = 8, .colorsUsed = 257}, {}, kPixels24)},
        {"colour table cut short", InfoBmp({.bits = 8}, Bytes(100, 0), {})},
        {"pixels cut short", InfoBmp({}, {}, Bytes(kPixels24.begin(), kPixels24.end() - 1))},
        {"masks missing", InfoBmp({.bits = 16, .compression = 3}, {}, {})},
    };
    for (const Case& c : cases)
        EXPECT_THROW(ReadBmpFile(c.file), CoreError) << c.name;
}

TEST(BmpFile, ATopDownPictureIsKeptTopDown) {
    const PackedDib dib = ReadBmpFile(InfoBmp({.height = -2}, {}, kPixels24));
    EXPECT_EQ(dib.height, -2);
    // The sign carries the row order, so it must survive in the header bytes as well as in the
    // height field.
    EXPECT_EQ(static_cast<std::int32_t>(Get32(dib.bytes, 8)), -2);
}

} // namespace
} // namespace curvio
