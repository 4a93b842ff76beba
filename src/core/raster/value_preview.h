#pragma once
// The value preview: the values that sampling the curve would produce, shown as thin bars under
// the curve. The samples are taken as the event generator takes them (the curve parameter t
// runs from 0 in steps of the sampling step while it is at most 1, on every segment), placed at
// the canvas column of the curve, and a sample counts only when both its column and its value
// differ from the last counted one.
#include "core/document/curve_data.h"
#include "core/document/curve_segments.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace curvio {

struct PreviewSample {
    int x = 0;     // canvas column
    int value = 0; // 14-bit for pitch wheel, RPN and NRPN; 7-bit for pressure and controllers
};

namespace preview_detail {

inline bool IsSevenBit(EventKind kind) {
    return kind == EventKind::ChannelPressure || kind == EventKind::ControlChange;
}

// The cubic Bezier of four numbers at t, summed in the event generator's order.
inline double Cubic(double p0, double p1, double p2, double p3, double t) {
    const double a = t * t;
    const double b = a * t;
    const double u = 1 - t;
    const double c = u * u;
    const double d = c * u;
    return (3 * p2) * u * a + (3 * p1) * c * t + p0 * d + p3 * b;
}

// trunc(10 v + 5) as a 64-bit integer: the half-up rounding of the Bezier samples, kept as
// ten times the value. The inputs are 32-bit, so the product always fits.
inline std::int64_t TenfoldHalfUp(double v) {
    return static_cast<std::int64_t>(v * 10 + 5);
}

inline int ToInt(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

} // namespace preview_detail

// Calls visit(sample) for every counted sample in curve order. The positions come from the
// point list's screen points, the values from the point times. The step is forced into the
// document's range first, so a damaged step cannot stall the walk. Defined here so that the
// visitor, called for every sample, is compiled into the walk.
template <class Visit> void ForEachPreviewSample(const CCurvioDocData& doc, Visit&& visit) {
    using namespace preview_detail;
    const double step = ClampStep(doc.m_step);
    const int withValues = static_cast<int>(doc.m_times.size());
    const auto& screen = doc.m_points.m_screen;
    const auto& times = doc.m_times;
    const bool sevenBit = IsSevenBit(doc.m_eventKind);
    int lastX = -1;
    int lastValue = -1;
    // Counted samples are kept without a branch and visited a batch at a time: whether a
    // sample counts follows the curve, which a branch predictor cannot learn, and the walk
    // runs on without the visitor in between.
    constexpr int kBatch = 64;
    PreviewSample batch[kBatch];
    int batched = 0;
    const auto visitBatch = [&] {
        for (int i = 0; i < batched; ++i) {
            visit(batch[i]);
        }
        batched = 0;
    };
    const auto offer = [&](int x, int value) {
        const bool counts = x != lastX && value != lastValue;
        batch[batched] = PreviewSample{x, value};
        batched += counts ? 1 : 0;
        lastX = counts ? x : lastX;
        lastValue = counts ? value : lastValue;
        if (batched == kBatch) {
            visitBatch();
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
        // One loop for each kind of segment and value width.
        const auto walk = [&](auto bezier, auto sevenBitValues) {
            for (double t = 0; t <= 1; t += step) {
                if (bezier) {
                    const double bx = Cubic(x[0], x[1], x[2], x[3], t);
                    const double bv = Cubic(v[0], v[1], v[2], v[3], t);
                    const std::int64_t v10 = TenfoldHalfUp(bv);
                    offer(ToInt(TenfoldHalfUp(bx) / 10),
                          ToInt(sevenBitValues ? v10 / 1280 : v10 / 10));
                } else {
                    const auto px = static_cast<std::int64_t>(x[0] + t * (x[1] - x[0]));
                    const auto pv = static_cast<std::int64_t>(v[0] + t * (v[1] - v[0]));
                    offer(ToInt(px), ToInt(sevenBitValues ? pv / 128 : pv));
                }
            }
        };
        const auto forWidth = [&](auto bezier) {
            if (sevenBit) {
                walk(bezier, std::true_type{});
            } else {
                walk(bezier, std::false_type{});
            }
        };
        if (s.bezier) {
            forWidth(std::true_type{});
        } else {
            forWidth(std::false_type{});
        }
    });
    visitBatch();
}

// Where a counted sample's mark goes, in rows of the value band counted from its top (0 is the
// row of value 16384, 128 the bottom row): a zero mark centred on `row`, or a bar over the rows
// barTop..barBottom inclusive. Kinds other than the five event kinds show nothing.
struct PreviewMark {
    enum class Shape { None, ZeroMark, Bar };
    Shape shape = Shape::None;
    int row = 0;
    int barTop = 0;
    int barBottom = 0;
};
// Defined here: the preview asks for every counted sample.
inline PreviewMark PreviewMarkFor(EventKind kind, int value) {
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
