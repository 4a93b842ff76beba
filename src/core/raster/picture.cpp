#include "core/raster/picture.h"

#include "core/core_error.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>

namespace curvio {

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

namespace {

// Sets `count` bytes; the short runs of bars, marks and grid lines are set in place rather than
// through a library call per row.
void SetBytes(std::uint8_t* bytes, std::uint8_t value, std::size_t count) {
    constexpr std::size_t kShortRun = 16;
    if (count <= kShortRun) {
        for (std::size_t i = 0; i < count; ++i) {
            bytes[i] = value;
        }
    } else {
        std::memset(bytes, value, count);
    }
}

} // namespace

void Picture::Fill(const PixelRect& rect, int slot) {
    const PixelRect r = rect.Normalized().Intersect(Bounds());
    if (r.IsEmpty()) {
        return;
    }
    const auto nibble = static_cast<std::uint8_t>(slot & 0x0F);
    const auto pair = static_cast<std::uint8_t>(nibble << 4 | nibble);
    // Rows that fill their whole stride lie back to back: one run covers them all.
    if (r.left == 0 && r.right == m_width && m_stride * 2 == static_cast<std::size_t>(m_width)) {
        std::memset(Row(r.bottom - 1), pair, m_stride * static_cast<std::size_t>(r.bottom - r.top));
        return;
    }
    // Whole bytes between an odd left edge and an odd right edge.
    const int firstFull = (r.left + 1) / 2;
    const int endFull = r.right / 2;
    const bool leadingNibble = r.left % 2 != 0;
    const bool trailingNibble = r.right % 2 != 0;
    const std::size_t fullBytes =
        endFull > firstFull ? static_cast<std::size_t>(endFull - firstFull) : 0;
    std::size_t offset = RowOffset(r.top);
    for (int y = r.top; y < r.bottom; ++y, offset -= m_stride) {
        std::uint8_t* row = m_bits + offset;
        if (leadingNibble) {
            row[r.left / 2] = static_cast<std::uint8_t>((row[r.left / 2] & 0xF0) | nibble);
        }
        SetBytes(row + firstFull, pair, fullBytes);
        if (trailingNibble) {
            row[r.right / 2] = static_cast<std::uint8_t>((row[r.right / 2] & 0x0F) | nibble << 4);
        }
    }
}

void Picture::CopyColumns(int fromY, int toY, int left, int right) {
    const PixelRect r = PixelRect{left, 0, right, m_height}.Normalized().Intersect(Bounds());
    if (r.IsEmpty() || fromY == toY || fromY < 0 || toY < 0 || fromY >= m_height ||
        toY >= m_height) {
        return;
    }
    const std::uint8_t* from = Row(fromY);
    std::uint8_t* to = Row(toY);
    const int firstFull = (r.left + 1) / 2;
    const int endFull = r.right / 2;
    if (r.left % 2 != 0) {
        to[r.left / 2] =
            static_cast<std::uint8_t>((to[r.left / 2] & 0xF0) | (from[r.left / 2] & 0x0F));
    }
    if (endFull > firstFull) {
        std::memcpy(to + firstFull, from + firstFull,
                    static_cast<std::size_t>(endFull - firstFull));
    }
    if (r.right % 2 != 0) {
        to[r.right / 2] =
            static_cast<std::uint8_t>((to[r.right / 2] & 0x0F) | (from[r.right / 2] & 0xF0));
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

void Picture::FillColumnRuns(int left, std::span<const ColumnRun> runs, int slot) {
    const auto nibble = static_cast<std::uint8_t>(slot & 0x0F);
    const auto pair = static_cast<std::uint8_t>(nibble << 4 | nibble);
    const std::int64_t end = std::min<std::int64_t>(std::int64_t{left} + std::ssize(runs), m_width);
    // The run of column x clipped to the picture; empty outside the runs given.
    const auto runAt = [&](std::int64_t x) -> ColumnRun {
        if (x < left || x >= end || x < 0) {
            return {};
        }
        const ColumnRun& run = runs[static_cast<std::size_t>(x - left)];
        return {std::max(run.top, 0), std::min(run.bottom, m_height)};
    };
    for (std::int64_t x = std::max(left, 0) & ~1; x < end; x += 2) {
        const ColumnRun high = runAt(x);
        const ColumnRun low = runAt(x + 1);
        const bool anyHigh = high.top < high.bottom;
        const bool anyLow = low.top < low.bottom;
        if (!anyHigh && !anyLow) {
            continue;
        }
        const int top = !anyHigh ? low.top : !anyLow ? high.top : std::min(high.top, low.top);
        const int bottom = !anyHigh  ? low.bottom
                           : !anyLow ? high.bottom
                                     : std::max(high.bottom, low.bottom);
        // Rows where only one column is set (above and below the rows they share) keep the
        // other nibble; the shared rows take whole bytes.
        const int sharedTop = anyHigh && anyLow ? std::max(high.top, low.top) : bottom;
        const int sharedBottom =
            anyHigh && anyLow ? std::max(sharedTop, std::min(high.bottom, low.bottom)) : bottom;
        std::size_t offset = RowOffset(top) + static_cast<std::size_t>(x / 2);
        const auto setNibbles = [&](int from, int to) {
            for (int y = from; y < to; ++y, offset -= m_stride) {
                std::uint8_t& byte = m_bits[offset];
                if (y >= high.top && y < high.bottom) {
                    byte = static_cast<std::uint8_t>((byte & 0x0F) | nibble << 4);
                } else if (y >= low.top && y < low.bottom) {
                    byte = static_cast<std::uint8_t>((byte & 0xF0) | nibble);
                }
            }
        };
        setNibbles(top, sharedTop);
        for (int y = sharedTop; y < sharedBottom; ++y, offset -= m_stride) {
            m_bits[offset] = pair;
        }
        setNibbles(sharedBottom, bottom);
    }
}

PictureBuffer::PictureBuffer(int width, int height) : m_bytes(), m_picture(nullptr, width, height) {
    m_bytes.resize(m_picture.SizeBytes());
    m_picture = Picture(m_bytes.data(), width, height);
}

} // namespace curvio
