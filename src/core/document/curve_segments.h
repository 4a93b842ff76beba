#pragma once
// How the points of a curve join up. Reading from the first point: when three more points
// follow point i and all three carry PF_BEZIER, points i..i+3 are one cubic Bezier segment and
// reading goes on at i+3; otherwise, when point i+1 carries PF_LINE, points i and i+1 are a
// straight segment; otherwise nothing joins them. Drawing, the value preview and thumbnails all
// walk the curve this way.
#include "core/document/curve_data.h"

#include <algorithm>
#include <cstddef>

namespace curvio {

struct CurveSegment {
    int first = 0;       // index of the segment's start point
    bool bezier = false; // points first..first+3 when set, else first and first+1
};

// The number of points every array of the list really holds (they agree in a sound list).
inline int UsablePointCount(const CCurvePointList& points) {
    const std::size_t n =
        std::min({static_cast<std::size_t>(std::max(points.m_count, 0)), points.m_screen.size(),
                  points.m_markers.size(), points.m_flags.size()});
    return static_cast<int>(n);
}

template <class Visit> void ForEachCurveSegment(const CCurvePointList& points, Visit&& visit) {
    const int count = UsablePointCount(points);
    const auto has = [&](int i, std::uint8_t flag) { return (points.m_flags[i] & flag) != 0; };
    int i = 0;
    while (i < count) {
        if (count - i >= 4 && has(i + 1, PF_BEZIER) && has(i + 2, PF_BEZIER) &&
            has(i + 3, PF_BEZIER)) {
            visit(CurveSegment{i, true});
            i += 3;
        } else {
            if (count - i >= 2 && has(i + 1, PF_LINE)) {
                visit(CurveSegment{i, false});
            }
            i += 1;
        }
    }
}

} // namespace curvio
