#pragma once
// The curve document's data: what a ".cvd" file stores and what the editor, the document
// commands and the event generators work on. Screen points are canvas pixels; the musical
// position of each point (tick, value) is what the generators read.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace curvio {

// What the curve becomes when it is sampled. Stored as one byte; a file may hold any byte, so
// every value of the underlying type is representable.
enum class EventKind : std::uint8_t {
    PitchWheel = 0,
    ChannelPressure = 1,
    ControlChange = 2,
    Rpn = 3,
    Nrpn = 4,
};

// Point flags: how a point joins the curve.
inline constexpr std::uint8_t PF_LINE = 2;   // ends a straight segment from the previous point
inline constexpr std::uint8_t PF_BEZIER = 4; // handle or end point of a cubic Bezier segment
inline constexpr std::uint8_t PF_FIRST = PF_LINE | PF_BEZIER; // the first point of a curve

// Marker kinds: how a point's square is drawn and what dragging it means.
inline constexpr std::uint8_t MK_START = 0;
inline constexpr std::uint8_t MK_ANCHOR = 1;
inline constexpr std::uint8_t MK_HANDLE = 2;

// The value band is 129 canvas rows; values are 14-bit with 128 per row.
inline constexpr int kValueBandRows = 129;
inline constexpr int kValuePerRow = 128;
// A marker is the screen point inflated by this many pixels on every side.
inline constexpr int kMarkerInflate = 3;

struct ScreenPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

// Left and top inclusive, right and bottom exclusive.
struct MarkerRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
    friend bool operator==(const MarkerRect&, const MarkerRect&) = default;
    bool Contains(ScreenPoint p) const {
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }
};

struct Marker {
    MarkerRect rect;
    std::uint8_t kind = MK_START;
    friend bool operator==(const Marker&, const Marker&) = default;
};

// A point's musical position: the tick (unsigned) and the 14-bit value (0 at the bottom row of
// the value band, 16384 at its top; points dragged outside the band go beyond that range).
struct PointTime {
    std::uint32_t tick = 0;
    std::int32_t value = 0;
    friend bool operator==(const PointTime&, const PointTime&) = default;
};

// The canvas geometry the mapping needs: the band top is the canvas row of value 16384.
inline constexpr int BandTopForCanvasHeight(int canvasHeight) {
    return (canvasHeight - (kValueBandRows - 1)) / 2;
}

// Parallel arrays, entry i of each belongs to point i; every array holds exactly m_count
// entries (the document's operations keep that so).
struct CCurvePointList {
    std::vector<ScreenPoint> m_screen;
    std::vector<Marker> m_markers;
    std::vector<std::uint8_t> m_flags;
    std::int32_t m_count = 0;
    friend bool operator==(const CCurvePointList&, const CCurvePointList&) = default;
};

// Built-in defaults of a new document.
inline constexpr EventKind kDefaultEventKind = EventKind::PitchWheel;
inline constexpr std::uint8_t kDefaultChannel = 0;
inline constexpr double kDefaultStep = 0.05;
inline constexpr double kDefaultZoom = 0.4;
inline constexpr std::uint8_t kDefaultBeatsPerMeasure = 4;
inline constexpr std::uint8_t kDefaultBeatUnit = 4;
inline constexpr std::uint16_t kDefaultTpqn = 120;

// The sampling step is forced into this range when edited and when loaded.
inline constexpr double kMinStep = 0.001;
inline constexpr double kMaxStep = 1.0;

// The sampling step forced into its range; a step that is not a number takes the default.
inline double ClampStep(double step) {
    if (std::isnan(step)) {
        return kDefaultStep;
    }
    return std::clamp(step, kMinStep, kMaxStep);
}

// Everything a document stores, in the order of the file. m_times is parallel to the arrays of
// m_points.
struct CCurvioDocData {
    EventKind m_eventKind = kDefaultEventKind;
    std::string m_paramLabel; // ANSI text of the parameter box entry; empty when none
    std::uint8_t m_channel = kDefaultChannel; // 0..15
    double m_step = kDefaultStep;             // curve parameter increment when sampling
    double m_zoom = kDefaultZoom;             // 120 * zoom canvas pixels per quarter note
    std::uint8_t m_beatsPerMeasure = kDefaultBeatsPerMeasure;
    std::uint8_t m_beatUnit = kDefaultBeatUnit;
    std::uint16_t m_tpqn = kDefaultTpqn; // ticks per quarter note
    CCurvePointList m_points;
    std::vector<PointTime> m_times;

    friend bool operator==(const CCurvioDocData&, const CCurvioDocData&) = default;
};

} // namespace curvio
