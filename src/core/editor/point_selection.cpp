/*
 * Picks points by their pixel positions and later places them again from two frame corners.
 * SelectPointsInside stores each point's index and its fraction of the frame; StretchSelection
 * turns the corners into ticks and values and interpolates with those fractions. It does not read
 * the points' current places, so one selection can serve repeated stretches. The indexes must
 * still refer to the same points, so a selection does not survive inserting or removing points
 * before them.
 */
#include "core/editor/point_selection.h"

#include "core/document/curve_ops.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace curvio {

namespace {

// Clamping before the cast keeps it defined, and NaN becomes 0. The limits are exact in a double
// for the 32-bit types used here.
template <typename Int> Int TruncClamped(double v) {
    constexpr double lo = static_cast<double>(std::numeric_limits<Int>::min());
    constexpr double hi = static_cast<double>(std::numeric_limits<Int>::max());
    if (std::isnan(v)) {
        return 0;
    }
    return static_cast<Int>(std::clamp(std::trunc(v), lo, hi));
}

// Points that share one x or y have no extent to divide by; they get 0 and so follow corner a on
// that axis.
double Relative(int v, int low, int high) {
    return high == low ? 0.0 : static_cast<double>(v - low) / static_cast<double>(high - low);
}

} // namespace

PointSelection SelectPointsInside(const CCurvioDocData& doc, const PixelRect& band, int bandTop) {
    const PixelRect r = band.Normalized();
    // The smaller of the two counts keeps the index inside m_times when they disagree.
    const int count = std::min(doc.m_points.m_count, static_cast<std::int32_t>(doc.m_times.size()));
    PointSelection selection;
    std::vector<ScreenPoint> positions;
    for (int i = 0; i < count; ++i) {
        const ScreenPoint p = MusicToPixel(doc, doc.m_times[i], bandTop);
        if (p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom) {
            selection.points.push_back({i, 0, 0});
            positions.push_back(p);
        }
    }
    if (selection.points.size() < 2) {
        return {};
    }
    PixelRect& f = selection.frame;
    // The box starts from a real position, since starting from zeros would always pull the canvas
    // origin into it.
    f = {positions[0].x, positions[0].y, positions[0].x, positions[0].y};
    for (const ScreenPoint& p : positions) {
        f.left = std::min(f.left, p.x);
        f.top = std::min(f.top, p.y);
        f.right = std::max(f.right, p.x);
        f.bottom = std::max(f.bottom, p.y);
    }
    for (std::size_t k = 0; k < positions.size(); ++k) {
        selection.points[k].relativeX = Relative(positions[k].x, f.left, f.right);
        selection.points[k].relativeY = Relative(positions[k].y, f.top, f.bottom);
    }
    return selection;
}

void StretchSelection(CCurvioDocData& doc, const std::vector<SelectedPoint>& selection,
                      PixelPoint a, PixelPoint b, int bandTop) {
    const PointTime from = PixelToMusic(doc, {a.x, a.y}, bandTop);
    const PointTime to = PixelToMusic(doc, {b.x, b.y}, bandTop);
    // Ticks are unsigned, so they are converted before subtracting; an inverted frame then gives a
    // negative difference instead of a wrapped one.
    const double dT = static_cast<double>(to.tick) - static_cast<double>(from.tick);
    const double dV = static_cast<double>(to.value) - static_cast<double>(from.value);
    for (const SelectedPoint& s : selection) {
        if (s.index < 0 || static_cast<std::size_t>(s.index) >= doc.m_times.size()) {
            continue;
        }
        PointTime& t = doc.m_times[static_cast<std::size_t>(s.index)];
        // From tick 100 to tick 500, a point at relativeX 0.25 lands on 0.25 * 400 + 100 = 200.
        t.tick = TruncClamped<std::uint32_t>(dT * s.relativeX + from.tick);
        t.value = TruncClamped<std::int32_t>(dV * s.relativeY + from.value);
    }
    // One rebuild after the loop works on the final place of every point.
    RebuildGeometry(doc, bandTop);
}

} // namespace curvio
