/*
 * Checks FlattenBezier against the exact curve formula, and DrawBezier against itself with and
 * without a clip. At evaluates the curve and DistanceToSegment measures how far a sample lies from
 * a chord of the polyline. The vertex list leaves out the start point, so the tests begin their
 * walks at c.start.
 */
#include "core/raster/bezier.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace curvio {
namespace {

const BezierControls kCurves[] = {
    {{2, 60}, {10, 0}, {50, 0}, {58, 60}},      // an arch
    {{0, 30}, {60, 0}, {0, 0}, {60, 30}},       // a loop-like S with crossing controls
    {{5, 5}, {5, 5}, {55, 55}, {55, 55}},       // straight, controls on the ends
    {{30, 10}, {-40, 50}, {100, 50}, {30, 10}}, // closed: ends where it starts
    {{0, 0}, {0, 0}, {0, 0}, {0, 0}},           // a single point
};

struct Exact {
    double x, y;
};

// Weighs the four points by the cubic Bernstein polynomials; t = 0 gives the start and t = 1 the
// end. For the arch at t = 0.5, x is (2 + 30 + 150 + 58) / 8 = 30 and y is (60 + 60) / 8 = 15.
Exact At(const BezierControls& c, double t) {
    const double u = 1 - t;
    const auto mix = [&](double a, double b, double d, double e) {
        return a * u * u * u + 3 * b * u * u * t + 3 * d * u * t * t + e * t * t * t;
    };
    return {mix(c.start.x, c.control1.x, c.control2.x, c.end.x),
            mix(c.start.y, c.control1.y, c.control2.y, c.end.y)};
}

double DistanceToSegment(Exact p, PixelPoint a, PixelPoint b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    // A segment of no length would divide by zero, so the distance is then taken to its single
    // point. Clamping t below keeps the nearest point on the segment and off the line beyond its
    // ends.
    double t = len2 == 0 ? 0 : ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

TEST(FlattenBezier, PolylineEndsExactlyAtTheEndAndFollowsTheCurveWithinAPixel) {
    // A clip this large lets no piece be culled, so the whole polyline can be compared.
    const PixelRect everything{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
    for (const BezierControls& c : kCurves) {
        std::vector<PixelPoint> v;
        FlattenBezier(c, everything, v);
        // Selects just the single-point curve, which yields no vertices. The closed curve also
        // ends where it starts, but its control1 differs.
        if (c.start == c.end && c.start == c.control1) {
            EXPECT_TRUE(v.empty());
            continue;
        }
        ASSERT_FALSE(v.empty());
        EXPECT_EQ(v.back(), c.end);
        // Starting from c.start also catches a first vertex that repeats the start.
        PixelPoint previous = c.start;
        for (const PixelPoint& p : v) {
            EXPECT_FALSE(p == previous) << "repeated vertex";
            previous = p;
        }
        // Every point of the exact curve lies near the polyline...
        for (int k = 0; k <= 400; ++k) {
            const Exact e = At(c, k / 400.0);
            double best = 1e9;
            PixelPoint a = c.start;
            for (const PixelPoint& b : v) {
                best = std::min(best, DistanceToSegment(e, a, b));
                a = b;
            }
            EXPECT_LE(best, 1.0) << "t " << k / 400.0;
        }
        // ...and the polyline uses no more vertices than a pixel-accurate one needs.
        EXPECT_LE(v.size(), 64u);
    }
}

// The controls lie on the line at one and two thirds of its length, so the end point is the one
// vertex needed.
TEST(FlattenBezier, StraightCurveIsOneChord) {
    std::vector<PixelPoint> v;
    FlattenBezier({{0, 0}, {30, 15}, {60, 30}, {90, 45}}, {0, 0, 100, 100}, v);
    EXPECT_EQ(v, (std::vector<PixelPoint>{{90, 45}}));
}

// Culling pieces outside the clip must not change a single pixel inside it.
TEST(DrawBezier, ClippedCurveIsTheUnclippedCurveCutToTheClip) {
    // Right and bottom edges are exclusive: the second clip covers columns 20 to 27. Pixels
    // outside the clip must keep the 0 of a new buffer.
    const PixelRect clips[] = {{0, 0, 64, 64}, {20, 0, 28, 64}, {0, 40, 64, 45}, {50, 50, 64, 64}};
    for (const BezierControls& c : kCurves) {
        PictureBuffer whole(64, 64);
        DrawBezier(whole.Get(), whole.Get().Bounds(), c, Pen{5});
        for (const PixelRect& clip : clips) {
            PictureBuffer cut(64, 64);
            DrawBezier(cut.Get(), clip, c, Pen{5});
            for (int y = 0; y < 64; ++y) {
                for (int x = 0; x < 64; ++x) {
                    const bool in =
                        x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom;
                    ASSERT_EQ(cut.Get().Pixel(x, y), in ? whole.Get().Pixel(x, y) : 0)
                        << x << "," << y;
                }
            }
        }
    }
}

TEST(DrawBezier, CurveWithFarAwayControlsStaysCheapAndDrawsOnlyItsVisiblePart) {
    // The curve sweeps far outside the picture; only the part near the start is visible.
    PictureBuffer buffer(32, 32);
    // Halving the extremes keeps coordinate differences within an int: INT_MAX / 2 - INT_MIN / 2
    // is exactly INT_MAX.
    const BezierControls c{
        {0, 16}, {INT_MAX / 2, INT_MIN / 2}, {INT_MIN / 2, INT_MAX / 2}, {INT_MAX / 2, 16}};
    std::vector<PixelPoint> v;
    FlattenBezier(c, buffer.Get().Bounds(), v);
    EXPECT_LT(v.size(), 2000u);
    // The last vertex is the exact end even though it lies far outside the clip.
    EXPECT_EQ(v.back(), c.end);
    DrawBezier(buffer.Get(), buffer.Get().Bounds(), c, Pen{5});
    EXPECT_EQ(buffer.Get().Pixel(0, 16), 5);
}

} // namespace
} // namespace curvio
