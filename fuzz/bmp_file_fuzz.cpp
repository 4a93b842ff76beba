// Feeds arbitrary bytes to the BMP reader of the background picture. A file it accepts must
// come out as a packed picture whose header, tables and pixels lie inside the packed bytes, so
// that the system's bitmap functions read nothing beyond them.
#include "core/core_error.h"
#include "core/raster/bmp_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const curvio::PackedDib dib = curvio::ReadBmpFile(std::span(data, size));
        const std::size_t stride =
            (static_cast<std::size_t>(dib.width) * dib.bitCount + 31) / 32 * 4;
        const std::size_t rows =
            static_cast<std::size_t>(dib.height < 0 ? -dib.height : dib.height);
        const bool runLength = dib.compression == 1 || dib.compression == 2;
        if (dib.pixelsOffset > dib.bytes.size() ||
            (!runLength && dib.bytes.size() - dib.pixelsOffset < stride * rows) ||
            dib.pixelsOffset != 40 + dib.colorCount * 4 + (dib.compression == 3 ? 12 : 0))
            std::abort();
    } catch (const curvio::CoreError&) {
    }
    return 0;
}
