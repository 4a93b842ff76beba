/*
 * Keeps a memory DC, a DIB section and the Picture over its bits together as one unit. Create
 * frees the old set, then builds the new one step by step and sets m_picture last, so IsCreated is
 * true only after full success. Destroy accepts a half-built set, which lets a failed Create and
 * the destructor share it.
 */
#include "editor/dib_picture.h"

#include "core/raster/picture.h"
#include "core/settings/canvas_geometry.h"

#include <cstring>
#include <limits>

namespace curvio {

namespace {

// Each palette entry takes four bytes in blue, green, red order, the fourth being ignored: entry 2
// reads bytes 8, 9 and 10.
RGBQUAD QuadOf(const Palette& palette, std::size_t i) {
    return {palette[i * 4], palette[i * 4 + 1], palette[i * 4 + 2], 0};
}

} // namespace

CDibPicture::~CDibPicture() {
    Destroy();
}

bool CDibPicture::Create(HDC reference, int width, int height, const Palette& palette) {
    Destroy();
    if (width <= 0 || height <= 0) {
        return false;
    }
    const std::size_t stride = RowStride4(width);
    // Dividing avoids overflow in the product: at height 1000 the largest stride accepted is
    // 4294967.
    if (stride > std::numeric_limits<std::uint32_t>::max() / static_cast<std::size_t>(height)) {
        return false;
    }
    CanvasGeometry size;
    size.width = width;
    size.height = height;
    size.rowStride = static_cast<std::int32_t>(stride);
    size.imageSize = static_cast<std::uint32_t>(stride * static_cast<std::size_t>(height));
    const CanvasBitmapInfo info = BuildCanvasBitmapInfo(size, palette);
    // BITMAPINFO with its colour table; copied into an aligned structure of the right size.
    struct {
        BITMAPINFOHEADER header;
        RGBQUAD colors[kColorSlotCount];
    } bmi;
    static_assert(sizeof bmi == std::tuple_size_v<CanvasBitmapInfo>);
    std::memcpy(&bmi, info.data(), sizeof bmi);

    m_dc = CreateCompatibleDC(reference);
    if (m_dc == nullptr) {
        return false;
    }
    void* bits = nullptr;
    m_bitmap = CreateDIBSection(m_dc, reinterpret_cast<const BITMAPINFO*>(&bmi), DIB_RGB_COLORS,
                                &bits, nullptr, 0);
    if (m_bitmap == nullptr || bits == nullptr) {
        Destroy();
        return false;
    }
    m_previous = SelectObject(m_dc, m_bitmap);
    m_picture.emplace(static_cast<std::uint8_t*>(bits), width, height);
    return true;
}

void CDibPicture::Destroy() {
    // The order matters: the Picture points into memory that goes with the bitmap, and a bitmap
    // must be out of the DC before it is deleted.
    m_picture.reset();
    if (m_dc != nullptr && m_previous != nullptr) {
        SelectObject(m_dc, m_previous);
    }
    if (m_bitmap != nullptr) {
        DeleteObject(m_bitmap);
    }
    if (m_dc != nullptr) {
        DeleteDC(m_dc);
    }
    m_dc = nullptr;
    m_bitmap = nullptr;
    m_previous = nullptr;
}

bool CDibPicture::SetPalette(const Palette& palette) {
    if (!IsCreated()) {
        return false;
    }
    RGBQUAD colors[kColorSlotCount];
    for (std::size_t i = 0; i < kColorSlotCount; ++i) {
        colors[i] = QuadOf(palette, i);
    }
    // A partly written colour table also counts as failure.
    return SetDIBColorTable(m_dc, 0, kColorSlotCount, colors) == kColorSlotCount;
}

} // namespace curvio
