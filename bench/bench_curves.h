#pragma once
// The curves the event generation benchmarks run on: long chains of Bezier or straight segments
// that swing across the whole value band, sampled at the smallest step a document can hold.
#include "core/document/curve_data.h"
#include "core/document/curve_ops.h"

#include <cmath>

#include <cstdint>

namespace curvio::bench {

inline constexpr int kSegments = 10000;
inline constexpr double kStep = 0.001;
inline constexpr std::uint32_t kTicksPerSegment = 1200;

inline void AddPoint(CCurvioDocData& data, std::uint8_t flag, std::uint32_t tick,
                     std::int32_t value) {
    data.m_points.m_screen.push_back({});
    data.m_points.m_markers.push_back({});
    data.m_points.m_flags.push_back(flag);
    data.m_times.push_back({tick, value});
    data.m_points.m_count = static_cast<std::int32_t>(data.m_times.size());
}

// Segments alternate between rising and falling across the band, and Bezier handles reach
// beyond it so that clamping is exercised too.
inline CCurvioDocData BenchCurve(EventKind kind, bool bezier, int segments = kSegments) {
    CCurvioDocData data;
    data.m_eventKind = kind;
    data.m_step = kStep;
    AddPoint(data, PF_FIRST, 0, 0);
    for (int s = 0; s < segments; ++s) {
        const std::uint32_t start = static_cast<std::uint32_t>(s) * kTicksPerSegment;
        const bool rising = s % 2 == 0;
        const std::int32_t end = rising ? 16384 : 0;
        if (bezier) {
            AddPoint(data, PF_BEZIER, start + kTicksPerSegment / 3, rising ? -2000 : 18000);
            AddPoint(data, PF_BEZIER, start + 2 * kTicksPerSegment / 3, rising ? 18000 : -2000);
            AddPoint(data, PF_BEZIER, start + kTicksPerSegment, end);
        } else {
            AddPoint(data, PF_LINE, start + kTicksPerSegment, end);
        }
    }
    return data;
}

// The number of curve parameter values one segment is sampled at with `step`.
inline std::int64_t SamplesPerSegment(double step) {
    std::int64_t n = 0;
    for (double t = 0.0; t <= 1.0; t = t + step) {
        ++n;
    }
    return n;
}

// A curve of `points` canvas points, alternately Bezier segments and straight lines, spread
// evenly over columns left..left+width and swinging over the whole value band (from `phase`).
inline CCurvioDocData SwingingCurve(int points, int left, int width, int bandTop,
                                    double phase = 0.0) {
    CCurvioDocData doc;
    const auto at = [&](int i) {
        const int x = left + static_cast<int>(static_cast<long long>(width) * i / (points - 1));
        const int row = static_cast<int>(64 + 60 * std::sin(i * 0.37 + phase));
        return ScreenPoint{x, bandTop + row};
    };
    AppendPoint(doc, at(0), PF_FIRST, MK_START, bandTop);
    int i = 1;
    while (i < points) {
        if (points - i >= 3 && i % 4 == 1) {
            AddBezierSegment(doc, at(i), at(i + 1), at(i + 2), bandTop);
            i += 3;
        } else {
            AddLinePoint(doc, at(i), bandTop);
            i += 1;
        }
    }
    return doc;
}

} // namespace curvio::bench
