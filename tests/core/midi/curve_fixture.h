#pragma once
// Small curves for the event generation tests, written as (flag, tick, value) per point.
#include "core/document/curve_data.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace curvio::test {

struct FixturePoint {
    std::uint8_t flag;
    std::uint32_t tick;
    std::int32_t value;
};

inline constexpr std::uint8_t L = PF_LINE;
inline constexpr std::uint8_t B = PF_BEZIER;
inline constexpr std::uint8_t S = PF_FIRST;

// Appends one point with neutral screen geometry (the generators read only flags and times).
inline void AppendPoint(CCurvioDocData& data, const FixturePoint& p) {
    data.m_points.m_screen.push_back({});
    data.m_points.m_markers.push_back({});
    data.m_points.m_flags.push_back(p.flag);
    data.m_times.push_back({p.tick, p.value});
    data.m_points.m_count = static_cast<std::int32_t>(data.m_times.size());
}

inline CCurvioDocData MakeCurve(EventKind kind, double step,
                                std::initializer_list<FixturePoint> points,
                                std::uint8_t channel = 0) {
    CCurvioDocData data;
    data.m_eventKind = kind;
    data.m_step = step;
    data.m_channel = channel;
    for (const FixturePoint& p : points) {
        AppendPoint(data, p);
    }
    return data;
}

using Events = std::vector<std::pair<std::uint32_t, std::int32_t>>;

} // namespace curvio::test
