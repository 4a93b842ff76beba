/*
 * Builds a complete PNG in memory from a 4-bit picture and then writes it out in one go. WritePng
 * puts the signature and the chunks in the order the format demands; Chunk frames each one with
 * its length and checksum, and ZlibStored wraps the pixel rows without compressing them, so no
 * compression library is needed. DefaultCanvasPalette supplies colours resolved from fixed system
 * colours, which a caller can pass on to WritePng.
 */
#include "png_dump.h"

#include "core/settings/colors.h"

#include <fstream>
#include <vector>

namespace curvio::test {

namespace {

// Inverting on entry and on exit lets an earlier result be passed as crc to continue over more
// bytes; with size 0 the result is crc itself.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0) {
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit) {
            // The subtraction gives all ones when the low bit is set and zero otherwise, so the
            // polynomial is applied without a branch.
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

void PutBig32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(v >> shift));
    }
}

void Chunk(std::vector<std::uint8_t>& out, const char* type,
           const std::vector<std::uint8_t>& data) {
    PutBig32(out, static_cast<std::uint32_t>(data.size()));
    // The length field counts the data alone and stays out of the checksum, while the type is
    // checksummed with the data, so the start is taken after the length.
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    PutBig32(out, Crc32(out.data() + start, out.size() - start));
}

// A zlib stream of stored (uncompressed) blocks: valid everywhere, and simple.
std::vector<std::uint8_t> ZlibStored(const std::vector<std::uint8_t>& raw) {
    std::vector<std::uint8_t> z{0x78, 0x01};
    std::size_t at = 0;
    // A block's length field has 16 bits: 70000 bytes become a block of 65535 and a final one of
    // 4465. Empty input still passes once and gets its final block.
    do {
        const std::size_t n = std::min<std::size_t>(raw.size() - at, 65535);
        const bool last = at + n == raw.size();
        z.push_back(last ? 1 : 0);
        z.push_back(static_cast<std::uint8_t>(n));
        z.push_back(static_cast<std::uint8_t>(n >> 8));
        // The length is followed by its ones' complement, low byte first: 5 is stored as 05 00 FA
        // FF.
        z.push_back(static_cast<std::uint8_t>(~n));
        z.push_back(static_cast<std::uint8_t>(~n >> 8));
        z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                 raw.begin() + static_cast<std::ptrdiff_t>(at + n));
        at += n;
    } while (at < raw.size());
    // Adler-32 of the uncompressed bytes; unlike the block lengths it is stored high byte first.
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    PutBig32(z, b << 16 | a);
    return z;
}

} // namespace

RgbPalette DefaultCanvasPalette() {
    const ColorSlots resolved = ResolveColors(Colors{}.m_Colors, [](int index) -> std::uint32_t {
        return index == 5 ? 0x00FFFFFF : 0x00000000; // window white, everything else black
    });
    RgbPalette palette{};
    for (std::size_t i = 0; i < resolved.size(); ++i) {
        // A resolved colour holds red in its lowest byte, then green, then blue.
        palette[i] = {static_cast<std::uint8_t>(resolved[i]),
                      static_cast<std::uint8_t>(resolved[i] >> 8),
                      static_cast<std::uint8_t>(resolved[i] >> 16)};
    }
    return palette;
}

bool WritePng(const Picture& picture, const RgbPalette& palette, const std::string& path) {
    std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    PutBig32(header, static_cast<std::uint32_t>(picture.Width()));
    PutBig32(header, static_cast<std::uint32_t>(picture.Height()));
    header.insert(header.end(), {4, 3, 0, 0, 0}); // 4-bit palette, no interlace
    Chunk(png, "IHDR", header);
    std::vector<std::uint8_t> plte;
    for (const auto& rgb : palette) {
        plte.insert(plte.end(), rgb.begin(), rgb.end());
    }
    Chunk(png, "PLTE", plte);
    // PNG rows run top-down with the same nibble order as the picture.
    const std::size_t rowBytes = (static_cast<std::size_t>(picture.Width()) + 1) / 2;
    std::vector<std::uint8_t> raw;
    for (int y = 0; y < picture.Height(); ++y) {
        raw.push_back(0); // no filter
        // The picture's memory starts with the bottom row, so at height 12 the first PNG row is
        // read from row 11. Only rowBytes are copied, which leaves out any padding in the stride.
        const std::uint8_t* row =
            picture.Bits() + static_cast<std::size_t>(picture.Height() - 1 - y) * picture.Stride();
        raw.insert(raw.end(), row, row + rowBytes);
    }
    Chunk(png, "IDAT", ZlibStored(raw));
    Chunk(png, "IEND", {});
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return static_cast<bool>(file);
}

} // namespace curvio::test
