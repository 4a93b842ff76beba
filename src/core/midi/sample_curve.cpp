#include "core/midi/sample_curve.h"

#include "core/core_error.h"
#include "core/document/curve_segments.h"

#include <algorithm>
#include <limits>
#include <string>

namespace curvio {

namespace {

// Sampling must give the same events on every build. Many samples land exactly on a rounding or
// truncation boundary (t accumulates to 0.49999999999999994 and the like), so every expression
// below is evaluated in double, in the order written, with no fused multiply-add and no
// extended-precision intermediates (the build sets -ffp-contract=off, and SSE2 arithmetic on
// 32-bit x86).

// Rounds half up as trunc(trunc(10x + 5) / 10): the inner truncation to an integer, the outer an
// integer division toward zero.
std::int64_t RoundHalfUp(double x) {
    return static_cast<std::int64_t>(10.0 * x + 5.0) / 10;
}

// 3 * v in 32-bit arithmetic, wrapping rather than overflowing.
std::uint32_t Triple(std::uint32_t v) {
    return 3u * v;
}
std::int32_t Triple(std::int32_t v) {
    return static_cast<std::int32_t>(3u * static_cast<std::uint32_t>(v));
}

// The emit rule, with the state it carries across the whole curve.
class Emitter {
public:
    Emitter(EventKind kind, const SampleSink& sink) : m_kind(kind), m_sink(sink) {}

    bool SameTick(std::uint32_t tick) const { return tick == m_lastTick; }

    void Offer(std::uint32_t tick, std::int64_t value) {
        const std::int32_t kindValue = KindValue(m_kind, value);
        if (kindValue != m_lastKindValue) {
            m_lastTick = tick;
            m_lastKindValue = kindValue;
            m_sink(tick, kindValue);
        }
    }

private:
    EventKind m_kind;
    const SampleSink& m_sink;
    // Nothing emitted yet: values no tick and no kind value can take, so the first sample is
    // always emitted (a pitch offset of -1 included).
    std::int64_t m_lastTick = -1;
    std::int32_t m_lastKindValue = std::numeric_limits<std::int32_t>::min();
};

void SampleBezier(const PointTime* p, double step, Emitter& emit) {
    const double t0 = p[0].tick;
    const double t1 = Triple(p[1].tick);
    const double t2 = Triple(p[2].tick);
    const double t3 = p[3].tick;
    const double v0 = p[0].value;
    const double v1 = Triple(p[1].value);
    const double v2 = Triple(p[2].value);
    const double v3 = p[3].value;
    for (double t = 0.0; t <= 1.0; t = t + step) {
        const double a = t * t;
        const double b = a * t;
        const double u = 1.0 - t;
        const double c = u * u;
        const double d = c * u;
        const double tickSum = t2 * u * a + t1 * c * t + t0 * d + t3 * b;
        const auto tick = static_cast<std::uint32_t>(RoundHalfUp(tickSum));
        if (emit.SameTick(tick)) {
            continue;
        }
        double valueSum = ((v2 * u * a) + (v1 * c * t)) + v0 * d;
        valueSum = v3 * b + valueSum;
        emit.Offer(tick, RoundHalfUp(valueSum));
    }
}

void SampleLine(const PointTime* p, double step, Emitter& emit) {
    const std::int32_t dt = static_cast<std::int32_t>(p[1].tick - p[0].tick);
    const double start = p[0].tick;
    const double rise = static_cast<double>(dt);
    const double fall = -static_cast<double>(dt);
    const double v0 = p[0].value;
    const double dv = static_cast<double>(std::int64_t{p[1].value} - p[0].value);
    for (double t = 0.0; t <= 1.0; t = t + step) {
        const double tickAt = dt >= 0 ? t * rise + start : start - fall * t;
        const auto tick = static_cast<std::uint32_t>(static_cast<std::int64_t>(tickAt));
        if (emit.SameTick(tick)) {
            continue;
        }
        emit.Offer(tick, static_cast<std::int64_t>(v0 + dv * t));
    }
}

} // namespace

std::int32_t KindValue(EventKind kind, std::int64_t value) {
    switch (kind) {
    case EventKind::PitchWheel:
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(value - 8192, -8192, 8191));
    case EventKind::ChannelPressure:
    case EventKind::ControlChange:
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(value / 128, 0, 127));
    default:
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, 0, 16383));
    }
}

void SampleCurve(const CCurvioDocData& data, const SampleSink& sink) {
    if (static_cast<std::uint8_t>(data.m_eventKind) > static_cast<std::uint8_t>(EventKind::Nrpn)) {
        throw CoreError("The event kind " +
                        std::to_string(static_cast<unsigned>(data.m_eventKind)) +
                        " is not one the curve can be sampled for.");
    }
    // A step below the smallest one a document can hold (or not a number) would never reach
    // the segment's end.
    if (!(data.m_step >= kMinStep)) {
        throw CoreError("The sampling step " + std::to_string(data.m_step) +
                        " is below the smallest step " + std::to_string(kMinStep) + ".");
    }
    const CCurvePointList& points = data.m_points;
    const int count = std::max(points.m_count, 0);
    if (UsablePointCount(points) < count || data.m_times.size() < static_cast<std::size_t>(count)) {
        throw CoreError("The curve's point arrays are shorter than its point count.");
    }
    const PointTime* times = data.m_times.data();
    Emitter emit(data.m_eventKind, sink);
    ForEachCurveSegment(points, [&](const CurveSegment& segment) {
        if (segment.bezier) {
            SampleBezier(times + segment.first, data.m_step, emit);
        } else {
            SampleLine(times + segment.first, data.m_step, emit);
        }
    });
}

} // namespace curvio
