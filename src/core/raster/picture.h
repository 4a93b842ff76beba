#pragma once
// The 4-bit palette picture every canvas, ruler and thumbnail is drawn into. Its memory is laid
// out as a bottom-up device-independent bitmap, so the window layer can hand the same bytes to
// the display: rows of RowStride(width) bytes with the last picture row first, two pixels per
// byte, the left pixel in the high nibble. Coordinates are top-down: row 0 is the top row.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace curvio {

struct PixelPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

// Left and top inclusive, right and bottom exclusive. Fills normalise the corners first, so a
// rectangle given corner to corner in any order covers the same pixels.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;

    bool IsEmpty() const { return left >= right || top >= bottom; }
    // Defined here: every fill and mark goes through them.
    PixelRect Normalized() const {
        return {std::min(left, right), std::min(top, bottom), std::max(left, right),
                std::max(top, bottom)};
    }
    PixelRect Intersect(const PixelRect& other) const {
        const PixelRect r{std::max(left, other.left), std::max(top, other.top),
                          std::min(right, other.right), std::min(bottom, other.bottom)};
        return r.IsEmpty() ? PixelRect{} : r;
    }
};

// Rows top..bottom-1 of one column; empty when top >= bottom.
struct ColumnRun {
    int top = 0;
    int bottom = 0;
};

// Bytes per row of a 4-bit picture: whole 32-bit words, as the display expects.
std::size_t RowStride4(int width);

// A view of 4-bit pixels owned elsewhere (a DIB section, or a PictureBuffer). Drawing outside
// the picture is clipped away; palette indexes are taken modulo 16.
class Picture {
public:
    // The memory must hold RowStride4(width) x height bytes. Throws CoreError for negative
    // sizes or sizes whose byte count does not fit in memory.
    Picture(std::uint8_t* bits, int width, int height);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    std::size_t Stride() const { return m_stride; }
    std::size_t SizeBytes() const { return m_stride * static_cast<std::size_t>(m_height); }
    std::uint8_t* Bits() const { return m_bits; }
    PixelRect Bounds() const { return {0, 0, m_width, m_height}; }

    // The palette index at (x, y), which must lie inside the picture.
    int Pixel(int x, int y) const;
    // Defined here: lines set their pixels one by one.
    void SetPixel(int x, int y, int slot) {
        if (x < 0 || y < 0 || x >= m_width || y >= m_height) {
            return;
        }
        SetRowPixel(Row(y), x, slot);
    }
    // Sets pixel x of the row whose bytes start at `row` (inside the picture): the left pixel
    // of a byte is its high nibble. For loops that hold the bits and stride in locals.
    static void SetRowPixel(std::uint8_t* row, std::int64_t x, int slot) {
        const auto column = static_cast<std::uint64_t>(x); // not negative: halves by shifts
        std::uint8_t& byte = row[column >> 1];
        const unsigned shift = (~column & 1) << 2;
        byte = static_cast<std::uint8_t>((byte & ~(0x0Fu << shift)) |
                                         (static_cast<unsigned>(slot) & 0x0Fu) << shift);
    }
    // Fills the normalised rectangle, clipped to the picture, nibble-exact at odd edges.
    void Fill(const PixelRect& rect, int slot);
    // The same, leaving everything outside `clip` as it is. Defined here: marks and markers
    // fill many small rectangles.
    void Fill(const PixelRect& rect, int slot, const PixelRect& clip) {
        Fill(rect.Normalized().Intersect(clip.Normalized()), slot);
    }
    // The one-pixel border of the normalised rectangle (its outermost rows and columns),
    // clipped to `clip` and the picture.
    void Frame(const PixelRect& rect, int slot, const PixelRect& clip);
    // Copies the pixels of columns left..right-1 (normalised, clipped to the picture) of row
    // fromY into row toY, nibble-exact at odd edges. Rows outside the picture copy nothing.
    void CopyColumns(int fromY, int toY, int left, int right);
    // Fills the rows of runs[i] in column left + i, for every i, clipped to the picture. The
    // two columns of a byte are written together, once per row.
    void FillColumnRuns(int left, std::span<const ColumnRun> runs, int slot);

private:
    std::uint8_t* Row(int y) const { return m_bits + RowOffset(y); }
    std::size_t RowOffset(int y) const {
        return static_cast<std::size_t>(m_height - 1 - y) * m_stride;
    }

    std::uint8_t* m_bits;
    int m_width;
    int m_height;
    std::size_t m_stride;
};

// A picture that owns its memory (thumbnails, tests, benchmarks).
class PictureBuffer {
public:
    PictureBuffer(int width, int height);
    PictureBuffer(const PictureBuffer&) = delete;
    PictureBuffer& operator=(const PictureBuffer&) = delete;
    // Moving hands the memory over, and the picture still points into it.
    PictureBuffer(PictureBuffer&&) = default;
    PictureBuffer& operator=(PictureBuffer&&) = default;
    Picture& Get() { return m_picture; }
    const Picture& Get() const { return m_picture; }

private:
    std::vector<std::uint8_t> m_bytes;
    Picture m_picture;
};

} // namespace curvio
