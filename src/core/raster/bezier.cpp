#include "core/raster/bezier.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace curvio {

namespace {

// Control points in fixed point with 8 fraction bits.
constexpr int kFractionBits = 8;
// A piece is flat when both second differences of its control points are at most half a pixel
// on each axis; its curve then stays within 3/8 pixel of its chord.
constexpr std::int64_t kFlatness = std::int64_t{1} << (kFractionBits - 1);
// Each split quarters the second differences; 16 levels bring the largest int coordinates down
// to the flatness.
constexpr int kMaxDepth = 16;
// Chords of culled pieces are drawn with rounded vertices: keep them clear of the cull area.
constexpr std::int64_t kCullMargin = std::int64_t{2} << kFractionBits;

struct Fixed {
    std::int64_t x;
    std::int64_t y;
};

Fixed ToFixed(PixelPoint p) {
    return {std::int64_t{p.x} * (1 << kFractionBits), std::int64_t{p.y} * (1 << kFractionBits)};
}

Fixed Mid(Fixed a, Fixed b) {
    return {(a.x + b.x) >> 1, (a.y + b.y) >> 1};
}

PixelPoint Round(Fixed p) {
    constexpr std::int64_t half = std::int64_t{1} << (kFractionBits - 1);
    return {static_cast<int>((p.x + half) >> kFractionBits),
            static_cast<int>((p.y + half) >> kFractionBits)};
}

bool IsFlat(const Fixed (&p)[4]) {
    const std::int64_t d[4] = {
        p[0].x - 2 * p[1].x + p[2].x,
        p[0].y - 2 * p[1].y + p[2].y,
        p[1].x - 2 * p[2].x + p[3].x,
        p[1].y - 2 * p[2].y + p[3].y,
    };
    return std::all_of(std::begin(d), std::end(d),
                       [](std::int64_t v) { return std::llabs(v) <= kFlatness; });
}

struct Flattener {
    std::int64_t cullLeft, cullTop, cullRight, cullBottom;
    std::vector<PixelPoint>& out;
    PixelPoint last;

    bool OutsideCull(const Fixed (&p)[4]) const {
        std::int64_t minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
        for (const Fixed& q : p) {
            minX = std::min(minX, q.x);
            maxX = std::max(maxX, q.x);
            minY = std::min(minY, q.y);
            maxY = std::max(maxY, q.y);
        }
        return maxX + kCullMargin < cullLeft || minX - kCullMargin > cullRight ||
               maxY + kCullMargin < cullTop || minY - kCullMargin > cullBottom;
    }

    void Emit(Fixed p) {
        const PixelPoint v = Round(p);
        if (!(v == last)) {
            out.push_back(v);
            last = v;
        }
    }

    void Split(const Fixed (&p)[4], int depth) {
        if (depth == kMaxDepth || IsFlat(p) || OutsideCull(p)) {
            Emit(p[3]);
            return;
        }
        const Fixed p01 = Mid(p[0], p[1]);
        const Fixed p12 = Mid(p[1], p[2]);
        const Fixed p23 = Mid(p[2], p[3]);
        const Fixed p012 = Mid(p01, p12);
        const Fixed p123 = Mid(p12, p23);
        const Fixed centre = Mid(p012, p123);
        const Fixed left[4] = {p[0], p01, p012, centre};
        const Fixed right[4] = {centre, p123, p23, p[3]};
        Split(left, depth + 1);
        Split(right, depth + 1);
    }
};

} // namespace

void FlattenBezier(const BezierControls& curve, const PixelRect& cull,
                   std::vector<PixelPoint>& vertices) {
    const PixelRect c = cull.Normalized();
    const Fixed topLeft = ToFixed({c.left, c.top});
    const Fixed bottomRight = ToFixed({c.right, c.bottom});
    // The start is the caller's current position: a first vertex equal to it is a repeat.
    Flattener flattener{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y, vertices, curve.start};
    const Fixed p[4] = {ToFixed(curve.start), ToFixed(curve.control1), ToFixed(curve.control2),
                        ToFixed(curve.end)};
    flattener.Split(p, 0);
}

void DrawBezier(Picture& picture, const PixelRect& clip, const BezierControls& curve,
                const Pen& pen) {
    std::vector<PixelPoint> vertices;
    FlattenBezier(curve, clip, vertices);
    DrawPolyline(picture, clip, curve.start, vertices, pen);
}

} // namespace curvio
