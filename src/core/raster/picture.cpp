#include "core/raster/picture.h"

#include "core/core_error.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>

namespace curvio {

PixelRect PixelRect::Normalized() const {
    return {std::min(left, right), std::min(top, bottom), std::max(left, right),
            std::max(top, bottom)};
}

PixelRect PixelRect::Intersect(const PixelRect& other) const {
    PixelRect r{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    if (r.IsEmpty()) {
        return {};
    }
    return r;
}

std::size_t RowStride4(int width) {
    const std::uint64_t bits = static_cast<std::uint64_t>(std::max(width, 0)) * 4 + 31;
    return static_cast<std::size_t>((bits & ~std::uint64_t{31}) / 8);
}

Picture::Picture(std::uint8_t* bits, int width, int height)
    : m_bits(bits), m_width(width), m_height(height), m_stride(RowStride4(width)) {
    if (width < 0 || height < 0) {
        throw CoreError("picture size " + std::to_string(width) + " x " + std::to_string(height) +
                        " is negative");
    }
    if (height > 0 &&
        m_stride > std::numeric_limits<std::size_t>::max() / static_cast<std::size_t>(height)) {
        throw CoreError("picture size " + std::to_string(width) + " x " + std::to_string(height) +
                        " does not fit in memory");
    }
}

int Picture::Pixel(int x, int y) const {
    const std::uint8_t byte = Row(y)[x / 2];
    return (x % 2 == 0) ? byte >> 4 : byte & 0x0F;
}

void Picture::SetPixel(int x, int y, int slot) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) {
        return;
    }
    std::uint8_t& byte = Row(y)[x / 2];
    const auto nibble = static_cast<std::uint8_t>(slot & 0x0F);
    byte = (x % 2 == 0) ? static_cast<std::uint8_t>((byte & 0x0F) | (nibble << 4))
                        : static_cast<std::uint8_t>((byte & 0xF0) | nibble);
}

void Picture::Fill(const PixelRect& rect, int slot) {
    const PixelRect r = rect.Normalized().Intersect(Bounds());
    if (r.IsEmpty()) {
        return;
    }
    const auto nibble = static_cast<std::uint8_t>(slot & 0x0F);
    const auto pair = static_cast<std::uint8_t>(nibble << 4 | nibble);
    // Whole bytes between an odd left edge and an odd right edge.
    const int firstFull = (r.left + 1) / 2;
    const int endFull = r.right / 2;
    const bool leadingNibble = r.left % 2 != 0;
    const bool trailingNibble = r.right % 2 != 0;
    for (int y = r.top; y < r.bottom; ++y) {
        std::uint8_t* row = Row(y);
        if (leadingNibble) {
            row[r.left / 2] = static_cast<std::uint8_t>((row[r.left / 2] & 0xF0) | nibble);
        }
        if (endFull > firstFull) {
            std::memset(row + firstFull, pair, static_cast<std::size_t>(endFull - firstFull));
        }
        if (trailingNibble) {
            row[r.right / 2] = static_cast<std::uint8_t>((row[r.right / 2] & 0x0F) | nibble << 4);
        }
    }
}

void Picture::Fill(const PixelRect& rect, int slot, const PixelRect& clip) {
    Fill(rect.Normalized().Intersect(clip.Normalized()), slot);
}

void Picture::Frame(const PixelRect& rect, int slot, const PixelRect& clip) {
    const PixelRect r = rect.Normalized();
    if (r.IsEmpty()) {
        return;
    }
    Fill({r.left, r.top, r.right, r.top + 1}, slot, clip);
    Fill({r.left, r.bottom - 1, r.right, r.bottom}, slot, clip);
    Fill({r.left, r.top, r.left + 1, r.bottom}, slot, clip);
    Fill({r.right - 1, r.top, r.right, r.bottom}, slot, clip);
}

PictureBuffer::PictureBuffer(int width, int height) : m_bytes(), m_picture(nullptr, width, height) {
    m_bytes.resize(m_picture.SizeBytes());
    m_picture = Picture(m_bytes.data(), width, height);
}

} // namespace curvio
