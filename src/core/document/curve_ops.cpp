/*
 * Edits the curve through a few primitives that keep the point arrays in step: AppendPoint grows
 * all of them by one entry, RemoveLast shrinks all of them alike. Positions exist twice, as canvas
 * pixels and as tick and value. Adding or moving a point derives the musical position from the
 * pixels, while RebuildGeometry goes the other way and takes the musical position as the source.
 * The marker rectangle follows the screen point in both directions.
 */
#include "core/document/curve_ops.h"

#include "core/saturate.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace curvio {

namespace {

bool HasFlag(const CCurvioDocData& data, std::int32_t index, std::uint8_t flag) {
    return (data.m_points.m_flags[static_cast<std::size_t>(index)] & flag) != 0;
}

// The last three points all belong to a Bezier segment and there is a start point before them.
bool EndsInBezierSegment(const CCurvioDocData& data) {
    const std::int32_t n = data.m_points.m_count;
    // The first point carries PF_BEZIER too, so the flags alone would let three points pass as a
    // segment; the count of four keeps the start point out of it.
    return n >= 4 && HasFlag(data, n - 1, PF_BEZIER) && HasFlag(data, n - 2, PF_BEZIER) &&
           HasFlag(data, n - 3, PF_BEZIER);
}

bool EndsInLine(const CCurvioDocData& data) {
    const std::int32_t n = data.m_points.m_count;
    // The first point also has PF_LINE set, and the count of two stops it from being taken for a
    // line's end.
    return n >= 2 && HasFlag(data, n - 1, PF_LINE);
}

// The list must hold at least n points, since the sizes are unsigned and would wrap; both callers
// establish that through the tests above.
void RemoveLast(CCurvioDocData& data, std::int32_t n) {
    CCurvePointList& pts = data.m_points;
    pts.m_screen.resize(pts.m_screen.size() - static_cast<std::size_t>(n));
    pts.m_markers.resize(pts.m_markers.size() - static_cast<std::size_t>(n));
    pts.m_flags.resize(pts.m_flags.size() - static_cast<std::size_t>(n));
    data.m_times.resize(data.m_times.size() - static_cast<std::size_t>(n));
    pts.m_count -= n;
}

} // namespace

PointTime PixelToMusic(const CCurvioDocData& data, ScreenPoint p, int bandTop) {
    // The integer division drops its fraction before the zoom is applied. At time base 96 and zoom
    // 0.5, x 51 gives 4896 / 120 = 40 and then tick 80, where a division in floating point would
    // end at 81.
    const std::int64_t quarters = std::int64_t{data.m_tpqn} * std::max<std::int32_t>(p.x, 0) / 120;
    const double tick = static_cast<double>(quarters) / data.m_zoom;
    // The band top row gives 128 * 128 = 16384 and the row 128 below it gives 0. Rows outside the
    // band are not clamped to it.
    const std::int64_t value = (std::int64_t{bandTop} - p.y + 128) * kValuePerRow;
    return {TruncSaturate<std::uint32_t>(tick), Saturate32(value)};
}

ScreenPoint MusicToPixel(const CCurvioDocData& data, PointTime t, int bandTop) {
    const double x = static_cast<double>(t.tick) * data.m_zoom * 120.0 / data.m_tpqn;
    // Values inside one row share a pixel: 8191 / 128 is 63, which puts the point 65 rows below
    // the band top.
    const std::int64_t y = std::int64_t{bandTop} - t.value / kValuePerRow + 128;
    return {TruncSaturate<std::int32_t>(x), Saturate32(y)};
}

Marker MarkerFor(ScreenPoint p, std::uint8_t kind) {
    // The sum is formed in 64 bits, so a coordinate close to the 32-bit limits does not overflow.
    // A point at x 10 gets left 7 and right 13, and as the right edge is exclusive, x 7 to 12 hit
    // it.
    const auto grow = [](std::int32_t v, int by) { return Saturate32(std::int64_t{v} + by); };
    return {{grow(p.x, -kMarkerInflate), grow(p.y, -kMarkerInflate), grow(p.x, kMarkerInflate),
             grow(p.y, kMarkerInflate)},
            kind};
}

void AppendPoint(CCurvioDocData& data, ScreenPoint p, std::uint8_t flag, std::uint8_t kind,
                 int bandTop) {
    CCurvePointList& pts = data.m_points;
    pts.m_screen.push_back(p);
    data.m_times.push_back(PixelToMusic(data, p, bandTop));
    pts.m_markers.push_back(MarkerFor(p, kind));
    pts.m_flags.push_back(flag);
    ++pts.m_count;
}

void AddFirstPoint(CCurvioDocData& data, int bandTop) {
    // This row is 128 below the band top, so the point starts at tick 0 and value 0.
    AppendPoint(data, {0, bandTop + kValueBandRows - 1}, PF_FIRST, MK_START, bandTop);
}

void AddBezierSegment(CCurvioDocData& data, ScreenPoint handle1, ScreenPoint handle2,
                      ScreenPoint end, int bandTop) {
    AppendPoint(data, handle1, PF_BEZIER, MK_HANDLE, bandTop);
    AppendPoint(data, handle2, PF_BEZIER, MK_HANDLE, bandTop);
    AppendPoint(data, end, PF_BEZIER, MK_ANCHOR, bandTop);
}

void AddLinePoint(CCurvioDocData& data, ScreenPoint end, int bandTop) {
    AppendPoint(data, end, PF_LINE, MK_ANCHOR, bandTop);
}

bool RemoveLastSegment(CCurvioDocData& data) {
    // The Bezier test comes first, so a last point with both flags takes its two handles along
    // when these are flagged as Bezier as well.
    if (EndsInBezierSegment(data)) {
        RemoveLast(data, 3);
        return true;
    }
    if (EndsInLine(data)) {
        RemoveLast(data, 1);
        return true;
    }
    return false;
}

void MovePoint(CCurvioDocData& data, int index, int bandTop) {
    // The index must name an existing point and the new screen position must already be stored.
    const auto i = static_cast<std::size_t>(index);
    const ScreenPoint p = data.m_points.m_screen[i];
    data.m_times[i] = PixelToMusic(data, p, bandTop);
    // Only the rectangle is taken over, so the point keeps its own marker kind and the MK_START
    // passed here has no effect.
    data.m_points.m_markers[i].rect = MarkerFor(p, MK_START).rect;
}

int HitTestMarker(const CCurvioDocData& data, ScreenPoint p) {
    // Where markers overlap, the point with the lowest index wins.
    for (std::int32_t i = 0; i < data.m_points.m_count; ++i) {
        if (data.m_points.m_markers[static_cast<std::size_t>(i)].rect.Contains(p)) {
            return i;
        }
    }
    return -1;
}

void RebuildGeometry(CCurvioDocData& data, int bandTop) {
    CCurvePointList& pts = data.m_points;
    for (std::size_t i = 0; i < static_cast<std::size_t>(pts.m_count); ++i) {
        // The musical position is read but never written here, so repeated rebuilds, for instance
        // at different zooms, do not add up rounding errors.
        pts.m_screen[i] = MusicToPixel(data, data.m_times[i], bandTop);
        pts.m_markers[i].rect = MarkerFor(pts.m_screen[i], MK_START).rect;
    }
}

bool IsCurveComplete(const CCurvioDocData& data) {
    return EndsInBezierSegment(data) || EndsInLine(data);
}

std::int64_t ValueForDisplay(EventKind kind, std::int32_t value) {
    switch (kind) {
    case EventKind::PitchWheel:
        return std::int64_t{value} - 8192;
    case EventKind::ChannelPressure:
    case EventKind::ControlChange:
        return value / kValuePerRow;
    case EventKind::Rpn:
    case EventKind::Nrpn:
        return value;
    }
    // Reached when a file holds an event kind byte outside the named ones.
    return 0;
}

std::string FormatPosition(const CCurvioDocData& data, std::uint32_t tick) {
    // A damaged file can hold a zero time signature or time base; it counts as 1 here so that
    // the position never divides by zero.
    const double tpqn = std::max<int>(data.m_tpqn, 1);
    const std::int64_t bpm = std::max<int>(data.m_beatsPerMeasure, 1);
    const double q = tick / tpqn;
    const double f = 4.0 / std::max<int>(data.m_beatUnit, 1); // beat length in quarters
    // At time base 120 in 4/4, tick 630 is 5.25 quarters: the measure is trunc(5.25 / 4 + 1) = 2,
    // the beat 5 % 4 + 1 = 2 and the tick in the beat 630 % 120 = 30, shown as "2:02:030".
    const auto measure = TruncSaturate<std::int64_t>(q / static_cast<double>(bpm) / f + 1);
    const std::int64_t beat = TruncSaturate<std::int64_t>(q / f) % bpm + 1;
    // A beat shorter than one tick leaves the whole tick as the tick in the beat.
    const auto beatTicks = TruncSaturate<std::int64_t>(f * tpqn);
    const std::int64_t inBeat = beatTicks > 0 ? tick % beatTicks : tick;
    char text[80];
    std::snprintf(text, sizeof text, "%lld:%02lld:%03lld", static_cast<long long>(measure),
                  static_cast<long long>(beat), static_cast<long long>(inBeat));
    return text;
}

} // namespace curvio
