#include "core/raster/value_preview.h"

#include "core/document/curve_segments.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace curvio {

namespace {

bool IsSevenBit(EventKind kind) {
    return kind == EventKind::ChannelPressure || kind == EventKind::ControlChange;
}

// The cubic Bezier of four numbers at t, summed in the event generator's order.
double Cubic(double p0, double p1, double p2, double p3, double t) {
    const double a = t * t;
    const double b = a * t;
    const double u = 1 - t;
    const double c = u * u;
    const double d = c * u;
    return (3 * p2) * u * a + (3 * p1) * c * t + p0 * d + p3 * b;
}

// trunc(10 v + 5) as a 64-bit integer: the half-up rounding of the Bezier samples, kept as
// ten times the value. The inputs are 32-bit, so the product always fits.
std::int64_t TenfoldHalfUp(double v) {
    return static_cast<std::int64_t>(v * 10 + 5);
}

int ToInt(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

} // namespace

void ForEachPreviewSample(const CCurvioDocData& doc,
                          const std::function<void(const PreviewSample&)>& visit) {
    const double step = ClampStep(doc.m_step);
    const int withValues = static_cast<int>(doc.m_times.size());
    const auto& screen = doc.m_points.m_screen;
    const auto& times = doc.m_times;
    const bool sevenBit = IsSevenBit(doc.m_eventKind);
    int lastX = -1;
    int lastValue = -1;
    const auto offer = [&](int x, int value) {
        if (x != lastX && value != lastValue) {
            lastX = x;
            lastValue = value;
            visit({x, value});
        }
    };
    ForEachCurveSegment(doc.m_points, [&](const CurveSegment& s) {
        const int j = s.first;
        if (j + (s.bezier ? 3 : 1) >= withValues) {
            return;
        }
        // The control values as doubles, read once per segment: the visitor could change
        // memory as far as the compiler knows, which would make each sample read them again.
        const int points = s.bezier ? 4 : 2;
        double x[4] = {};
        double v[4] = {};
        for (int k = 0; k < points; ++k) {
            x[k] = screen[j + k].x;
            v[k] = times[j + k].value;
        }
        for (double t = 0; t <= 1; t += step) {
            if (s.bezier) {
                const double bx = Cubic(x[0], x[1], x[2], x[3], t);
                const double bv = Cubic(v[0], v[1], v[2], v[3], t);
                const std::int64_t v10 = TenfoldHalfUp(bv);
                offer(ToInt(TenfoldHalfUp(bx) / 10), ToInt(sevenBit ? v10 / 1280 : v10 / 10));
            } else {
                const auto px = static_cast<std::int64_t>(x[0] + t * (x[1] - x[0]));
                const auto pv = static_cast<std::int64_t>(v[0] + t * (v[1] - v[0]));
                offer(ToInt(px), ToInt(sevenBit ? pv / 128 : pv));
            }
        }
    });
}

PreviewMark PreviewMarkFor(EventKind kind, int value) {
    PreviewMark mark;
    switch (kind) {
    case EventKind::PitchWheel: {
        // A value from a damaged file can lie anywhere in 32 bits: offset it in 64.
        const auto k =
            static_cast<int>(std::clamp<std::int64_t>(std::int64_t{value} - 8192, -8192, 8191));
        if (k >= -64 && k <= 63) {
            mark.shape = PreviewMark::Shape::ZeroMark;
            mark.row = 64;
        } else {
            const int end = 64 - k / 128;
            mark.shape = PreviewMark::Shape::Bar;
            mark.barTop = std::min(64, end);
            mark.barBottom = std::max(64, end);
        }
        break;
    }
    case EventKind::ChannelPressure:
    case EventKind::ControlChange: {
        const int l = std::clamp(value, 0, 127);
        if (l == 0) {
            mark.shape = PreviewMark::Shape::ZeroMark;
            mark.row = 128;
        } else {
            mark.shape = PreviewMark::Shape::Bar;
            mark.barTop = 128 - l;
            mark.barBottom = 128;
        }
        break;
    }
    case EventKind::Rpn:
    case EventKind::Nrpn: {
        const int k = std::clamp(value, 0, 16383);
        if (k <= 191) {
            mark.shape = PreviewMark::Shape::ZeroMark;
            mark.row = 128;
        } else {
            mark.shape = PreviewMark::Shape::Bar;
            mark.barTop = 128 - k / 128;
            mark.barBottom = 128;
        }
        break;
    }
    default:
        break;
    }
    return mark;
}

} // namespace curvio
