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

// Sets the `count` bytes from `bytes` on (count from sizeof(Word) to twice that) with two
// stores of a whole Word, which overlap in the middle.
template <class Word> void SetTwice(std::uint8_t* bytes, std::uint8_t value, std::size_t count) {
    const auto word = static_cast<Word>(static_cast<Word>(-1) / 0xFF * value);
    std::memcpy(bytes, &word, sizeof word);
    std::memcpy(bytes + count - sizeof word, &word, sizeof word);
}

// Sets `count` bytes; the short runs of bars, marks and grid lines are set in place rather than
// through a library call or a byte loop per row.
void SetBytes(std::uint8_t* bytes, std::uint8_t value, std::size_t count) {
    if (count > 16) {
        std::memset(bytes, value, count);
    } else if (count >= 8) {
        SetTwice<std::uint64_t>(bytes, value, count);
    } else if (count >= 4) {
        SetTwice<std::uint32_t>(bytes, value, count);
    } else if (count >= 2) {
        SetTwice<std::uint16_t>(bytes, value, count);
    } else if (count == 1) {
        bytes[0] = value;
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
    // Held in locals: the byte stores below could alias the members, which would make every
    // row reload them.
    std::uint8_t* const bits = m_bits;
    const std::size_t stride = m_stride;
    std::size_t offset = RowOffset(r.top);
    for (int y = r.top; y < r.bottom; ++y, offset -= stride) {
        std::uint8_t* row = bits + offset;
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

void Picture::Frame(const PixelRect& rect, int slot, const PixelRect& clip) {
    const PixelRect r = rect.Normalized();
    if (r.IsEmpty()) {
        return;
    }
    Fill({r.left, r.top, r.right, r.top + 1}, slot, clip);
    Fill({r.left, r.bottom - 1, r.right, r.bottom}, slot, clip);
    // The two sides between, a pixel each per row.
    const PixelRect area = clip.Normalized().Intersect(Bounds());
    const bool leftInside = r.left >= area.left && r.left < area.right;
    const bool rightInside = r.right - 1 >= area.left && r.right - 1 < area.right;
    for (int y = std::max(r.top + 1, area.top); y < std::min(r.bottom - 1, area.bottom); ++y) {
        std::uint8_t* const row = Row(y);
        if (leftInside) {
            SetRowPixel(row, r.left, slot);
        }
        if (rightInside) {
            SetRowPixel(row, r.right - 1, slot);
        }
    }
}

void Picture::FillColumnRuns(int left, std::span<const ColumnRun> runs, int slot) {
    const auto nibble = static_cast<std::uint8_t>(slot & 0x0F);
    const auto pair = static_cast<std::uint8_t>(nibble << 4 | nibble);
    // Byte columns firstByte..endByte-1 hold the columns of the runs inside the picture.
    const std::int64_t begin = std::max<std::int64_t>(left, 0);
    const std::int64_t end = std::min<std::int64_t>(std::int64_t{left} + std::ssize(runs), m_width);
    if (begin >= end) {
        return;
    }
    const std::int64_t firstByte = begin / 2;
    const std::int64_t endByte = (end + 1) / 2;
    // The run of column x clipped to the picture; empty outside the runs given.
    const auto runAt = [&](std::int64_t x) -> ColumnRun {
        if (x < begin || x >= end) {
            return {};
        }
        const ColumnRun& run = runs[static_cast<std::size_t>(x - left)];
        return {std::max(run.top, 0), std::min(run.bottom, m_height)};
    };
    // Held in locals, as in Fill.
    std::uint8_t* const bits = m_bits;
    const std::size_t stride = m_stride;
    // The byte columns go in blocks, and each block is written row by row over the rows its
    // runs span, a chunk of rows at a time. Along a chunk every byte keeps a mask of the
    // nibbles whose column covers the row; a nibble's mask bits flip only where its run starts
    // and ends, so each chunk records those flips and then sweeps its rows without branches,
    // a whole block in 64-bit words.
    constexpr int kBlockBytes = 16;
    constexpr int kChunkRows = 160;
    ColumnRun high[kBlockBytes];
    ColumnRun low[kBlockBytes];
    std::uint8_t mask[kBlockBytes];
    std::uint8_t flips[kChunkRows][kBlockBytes];
    for (std::int64_t blockStart = firstByte; blockStart < endByte; blockStart += kBlockBytes) {
        const int count =
            static_cast<int>(std::min<std::int64_t>(kBlockBytes, endByte - blockStart));
        int top = m_height;
        int bottom = 0;
        for (int i = 0; i < count; ++i) {
            high[i] = runAt(2 * (blockStart + i));
            low[i] = runAt(2 * (blockStart + i) + 1);
            for (const ColumnRun& run : {high[i], low[i]}) {
                if (run.top < run.bottom) {
                    top = std::min(top, run.top);
                    bottom = std::max(bottom, run.bottom);
                }
            }
        }
        for (int chunkTop = top; chunkTop < bottom; chunkTop += kChunkRows) {
            const int rows = std::min(bottom - chunkTop, kChunkRows);
            std::memset(flips, 0, sizeof flips[0] * static_cast<std::size_t>(rows));
            for (int i = 0; i < count; ++i) {
                mask[i] = 0;
                for (const auto& [run, nibbles] : {std::pair{high[i], std::uint8_t{0xF0}},
                                                   std::pair{low[i], std::uint8_t{0x0F}}}) {
                    if (run.top >= run.bottom) {
                        continue;
                    }
                    if (run.top <= chunkTop && chunkTop < run.bottom) {
                        mask[i] |= nibbles;
                    }
                    for (const int edge : {run.top, run.bottom}) {
                        if (edge > chunkTop && edge < chunkTop + rows) {
                            flips[edge - chunkTop][i] ^= nibbles;
                        }
                    }
                }
            }
            std::size_t offset = RowOffset(chunkTop) + static_cast<std::size_t>(blockStart);
            if (count == kBlockBytes) {
                // A whole block as 64-bit words, its masks held in registers.
                constexpr int kWords = kBlockBytes / 8;
                const std::uint64_t pairs = ~std::uint64_t{0} / 0xFF * pair;
                std::uint64_t words[kWords];
                std::memcpy(words, mask, sizeof words);
                for (int r = 0; r < rows; ++r, offset -= stride) {
                    std::uint64_t flip[kWords];
                    std::uint64_t row[kWords];
                    std::memcpy(flip, flips[r], sizeof flip);
                    std::memcpy(row, bits + offset, sizeof row);
                    for (int w = 0; w < kWords; ++w) {
                        words[w] ^= flip[w];
                        row[w] = (row[w] & ~words[w]) | (pairs & words[w]);
                    }
                    std::memcpy(bits + offset, row, sizeof row);
                }
            } else {
                for (int r = 0; r < rows; ++r, offset -= stride) {
                    std::uint8_t* const row = bits + offset;
                    for (int i = 0; i < count; ++i) {
                        mask[i] ^= flips[r][i];
                        row[i] = static_cast<std::uint8_t>((row[i] & ~mask[i]) | (pair & mask[i]));
                    }
                }
            }
        }
    }
}

PictureBuffer::PictureBuffer(int width, int height) : m_bytes(), m_picture(nullptr, width, height) {
    m_bytes.resize(m_picture.SizeBytes());
    m_picture = Picture(m_bytes.data(), width, height);
}

} // namespace curvio
