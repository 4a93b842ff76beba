#include "core/raster/line.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <type_traits>

namespace curvio {

namespace {

// Steps 0 .. major-1 along one axis that land inside [low, high) when the coordinate is
// start + direction x step. Returns false when none do.
bool StepRange(std::int64_t start, int direction, std::int64_t major, std::int64_t low,
               std::int64_t high, std::int64_t& first, std::int64_t& last) {
    if (direction > 0) {
        first = low - start;
        last = high - 1 - start;
    } else {
        first = start - (high - 1);
        last = start - low;
    }
    first = std::max<std::int64_t>(first, 0);
    last = std::min<std::int64_t>(last, major - 1);
    return first <= last;
}

// The minor-axis offset of step i, floor((2 i minor + major) / (2 major)), and the remainder of
// that division. Coordinates span up to 2^32, so the product can need more than 64 bits; then
// it is formed in two 64-bit halves and divided bit by bit (once per line).
void OffsetAt(std::uint64_t i, std::uint64_t minor, std::uint64_t major, std::int64_t& quotient,
              std::int64_t& remainder) {
    const std::uint64_t divisor = 2 * major;
    if (i == 0) { // an unclipped start, the common case
        quotient = 0;
        remainder = static_cast<std::int64_t>(major);
        return;
    }
    if (i < (std::uint64_t{1} << 31) && minor < (std::uint64_t{1} << 31)) {
        const std::uint64_t numerator = 2 * i * minor + major; // below 2^63
        quotient = static_cast<std::int64_t>(numerator / divisor);
        remainder = static_cast<std::int64_t>(numerator % divisor);
        return;
    }
    const std::uint64_t a = i;
    const std::uint64_t b = 2 * minor;
    const std::uint64_t al = a & 0xFFFFFFFFu, ah = a >> 32, bl = b & 0xFFFFFFFFu, bh = b >> 32;
    const std::uint64_t ll = al * bl, lh = al * bh, hl = ah * bl, hh = ah * bh;
    const std::uint64_t mid = (ll >> 32) + (lh & 0xFFFFFFFFu) + (hl & 0xFFFFFFFFu);
    std::uint64_t lo = (ll & 0xFFFFFFFFu) | (mid << 32);
    std::uint64_t hi = hh + (lh >> 32) + (hl >> 32) + (mid >> 32);
    lo += major;
    if (lo < major) {
        ++hi;
    }
    std::uint64_t q = 0;
    std::uint64_t r = 0;
    for (int bit = 127; bit >= 0; --bit) {
        const std::uint64_t next = bit >= 64 ? (hi >> (bit - 64)) & 1 : (lo >> bit) & 1;
        r = (r << 1) | next;
        if (r >= divisor) {
            r -= divisor;
            if (bit < 64) {
                q |= std::uint64_t{1} << bit;
            }
        }
    }
    quotient = static_cast<std::int64_t>(q);
    remainder = static_cast<std::int64_t>(r);
}

} // namespace

void DrawLine(Picture& picture, const PixelRect& clip, PixelPoint from, PixelPoint to,
              const Pen& pen) {
    const PixelRect area = clip.Normalized().Intersect(picture.Bounds());
    if (area.IsEmpty()) {
        return;
    }
    if (std::max(from.x, to.x) < area.left || std::min(from.x, to.x) >= area.right ||
        std::max(from.y, to.y) < area.top || std::min(from.y, to.y) >= area.bottom) {
        return;
    }
    const std::int64_t dx = std::int64_t{to.x} - from.x;
    const std::int64_t dy = std::int64_t{to.y} - from.y;
    const std::int64_t adx = std::llabs(dx);
    const std::int64_t ady = std::llabs(dy);
    const int sx = dx < 0 ? -1 : 1;
    const int sy = dy < 0 ? -1 : 1;
    const bool xMajor = adx >= ady;
    const std::int64_t major = xMajor ? adx : ady;
    const std::int64_t minor = xMajor ? ady : adx;
    if (major == 0) {
        return;
    }
    // Clip along the major axis exactly; the minor axis is tested per pixel, which the major
    // clip bounds to the clip's extent.
    std::int64_t first = 0;
    std::int64_t last = 0;
    const bool any = xMajor ? StepRange(from.x, sx, major, area.left, area.right, first, last)
                            : StepRange(from.y, sy, major, area.top, area.bottom, first, last);
    if (!any) {
        return;
    }
    // Step along the major axis, carrying the minor offset as quotient and remainder. The minor
    // coordinate only moves one way: once it has left the clip on that side, no later pixel is
    // inside.
    const std::int64_t majorStart = xMajor ? from.x : from.y;
    const int majorStep = xMajor ? sx : sy;
    const std::int64_t minorStart = xMajor ? from.y : from.x;
    const int minorStep = xMajor ? sy : sx;
    const std::int64_t minorLow = xMajor ? area.top : area.left;
    const std::int64_t minorHigh = xMajor ? area.bottom : area.right;
    std::int64_t offset = 0;
    std::int64_t remainder = 0;
    OffsetAt(static_cast<std::uint64_t>(first), static_cast<std::uint64_t>(minor),
             static_cast<std::uint64_t>(major), offset, remainder);
    const std::int64_t twoMinor = 2 * minor;
    const std::int64_t twoMajor = 2 * major;
    // The clip on the major axis and the test on the minor one keep every pixel set inside
    // `area`, so the pixels go straight into the picture's rows, located from locals: the byte
    // stores could alias the picture's members. The dots count along the line in runs of
    // kDotRun pixels on and kDotRun off. The walk is compiled for each axis and pen kind.
    std::uint8_t* const bits = picture.Bits();
    const auto stride = static_cast<std::int64_t>(picture.Stride());
    const std::int64_t lastRow = picture.Height() - 1;
    const auto walk = [&](auto xMajorAxis, auto dottedPen) {
        std::int64_t minorAt = minorStart + minorStep * offset;
        std::int64_t majorAt = majorStart + majorStep * first;
        int dotPhase = static_cast<int>(first % (2 * Pen::kDotRun));
        for (std::int64_t i = first; i <= last; ++i, majorAt += majorStep) {
            if (minorAt >= minorLow && minorAt < minorHigh) {
                const std::int64_t x = xMajorAxis ? majorAt : minorAt;
                const std::int64_t y = xMajorAxis ? minorAt : majorAt;
                const bool on = !dottedPen || dotPhase < Pen::kDotRun;
                Picture::SetRowPixel(bits + (lastRow - y) * stride, x,
                                     on ? pen.slot : pen.backgroundSlot);
            } else if ((minorStep > 0) == (minorAt >= minorHigh)) {
                break;
            }
            if (dottedPen) {
                dotPhase = dotPhase + 1 == 2 * Pen::kDotRun ? 0 : dotPhase + 1;
            }
            // Taken without a branch: whether the minor coordinate moves follows the slope,
            // which a branch predictor cannot learn.
            remainder += twoMinor;
            const std::int64_t moves = -static_cast<std::int64_t>(remainder >= twoMajor);
            remainder -= moves & twoMajor;
            minorAt += moves & minorStep;
        }
    };
    const auto withPen = [&](auto xMajorAxis) {
        if (pen.dotted) {
            walk(xMajorAxis, std::true_type{});
        } else {
            walk(xMajorAxis, std::false_type{});
        }
    };
    if (xMajor) {
        withPen(std::true_type{});
    } else {
        withPen(std::false_type{});
    }
}

void DrawPolyline(Picture& picture, const PixelRect& clip, PixelPoint start,
                  std::span<const PixelPoint> vertices, const Pen& pen) {
    PixelPoint at = start;
    for (const PixelPoint& next : vertices) {
        DrawLine(picture, clip, at, next, pen);
        at = next;
    }
}

} // namespace curvio
