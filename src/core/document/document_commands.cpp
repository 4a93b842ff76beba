/*
 * Turns typed text, zoom values and curve state into command states, list indexes, ticks and
 * stored values. Text goes through ParseNumber, then a conversion to ticks or stored units, and
 * last a clamp to the caller's limits, so parsing and stepping end in the same range. Only
 * ChangeEventKind alters the document. The callers must pass a minValue no greater than maxValue,
 * since std::clamp requires ordered bounds.
 */
#include "core/document/document_commands.h"

#include "core/document/document_values.h"
#include "core/document/curve_ops.h"
#include "core/document/curve_segments.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace curvio {

namespace {

// The zoom list's ends are computed as (10 - index) * 0.1; a stored zoom between two entries
// still counts by its value.
constexpr double kZoomTolerance = 1e-9;

// A typed number, held far inside the range of the arithmetic that follows; text that is no
// number reads as 0.
long long ParseNumber(std::string_view text) {
    // The copy gives strtoll the terminating null that a slice of a longer text lacks. Reading
    // stops at the first character that is no digit, so "12x" gives 12, and a number too long for
    // the type saturates before the clamp.
    const std::string copy(text);
    return std::clamp(std::strtoll(copy.c_str(), nullptr, 10), -1'000'000'000LL, 1'000'000'000LL);
}

// The beat length in ticks under the time signature (a damaged file's zeros count as 1).
double BeatTicks(const CCurvioDocData& data) {
    // With beat unit 8 and 480 ticks per quarter this is 4.0 / 8 * 480 = 240.
    return 4.0 / std::max<int>(data.m_beatUnit, 1) * std::max<int>(data.m_tpqn, 1);
}

// The clamp works on the double because casting a negative or too large double to an unsigned
// integer is undefined.
std::uint32_t ClampTick(double tick, std::uint32_t maxTick) {
    return static_cast<std::uint32_t>(std::clamp(std::trunc(tick), 0.0, double(maxTick)));
}

// Pitch wheel values are stored with their centre at 8192, so a display value of -100 becomes
// 8092. The range is left to the callers, which clamp afterwards.
long long StoredFromDisplay(EventKind kind, long long display) {
    switch (kind) {
    case EventKind::PitchWheel:
        return display + 8192;
    case EventKind::ChannelPressure:
    case EventKind::ControlChange:
        return display * kValuePerRow;
    default:
        return display;
    }
}

} // namespace

DocumentCommandStates CommandStatesOf(const CCurvioDocData& data, const CurveHistory& history) {
    const bool complete = IsCurveComplete(data);
    DocumentCommandStates states;
    states.removeLastSegment = complete;
    states.send = complete;
    states.exportSmf = complete;
    // At zoom 0.1 only zooming in is enabled, at 1.0 only zooming out, and at 0.55 both.
    states.zoomOut = data.m_zoom > kMinZoom + kZoomTolerance;
    states.zoomIn = data.m_zoom < kMaxZoom - kZoomTolerance;
    states.undo = history.CanUndo();
    states.redo = history.CanRedo();
    return states;
}

void ChangeEventKind(CCurvioDocData& data, EventKind kind) {
    // The comparison must come before the assignment, which would make both kinds equal and keep
    // the old label.
    if (kind != data.m_eventKind)
        data.m_paramLabel.clear();
    data.m_eventKind = kind;
}

std::string DefaultSaveName(std::string_view title, std::string_view filterExtension) {
    // Without a separator find_first_of gives npos and substr keeps the whole title; the filter
    // below works the same way when it has no ';'.
    std::string name(title.substr(0, title.find_first_of(":/\\")));
    name += filterExtension.substr(0, filterExtension.find(';'));
    return name;
}

int ZoomOutIndex(double zoom) {
    // The index grows as the zoom shrinks. A zoom between entries is rounded first: 0.37 counts as
    // index 6, so zooming out gives 7, which is zoom 0.3.
    return std::min(ZoomToIndex(zoom) + 1, kZoomItems - 1);
}

int ZoomInIndex(double zoom) {
    return std::max(ZoomToIndex(zoom) - 1, 0);
}

std::uint32_t ParsePositionText(const CCurvioDocData& data, std::string_view text,
                                std::uint32_t maxTick) {
    std::vector<long long> parts;
    while (true) {
        const size_t colon = text.find(':');
        parts.push_back(ParseNumber(text.substr(0, colon)));
        // Reading ends after three parts, so a fourth is ignored. At least one part is stored even
        // for empty text, which makes parts[0] valid below.
        if (colon == std::string_view::npos || parts.size() == 3)
            break;
        text.remove_prefix(colon + 1);
    }
    const long long measure = parts[0] > 0 ? parts[0] : 1;
    const long long beat = parts.size() > 1 && parts[1] > 0 ? parts[1] : 1;
    const long long tick = parts.size() > 2 && parts[2] > 0 ? parts[2] : 0;
    const double beatTicks = BeatTicks(data);
    const double bpm = std::max<int>(data.m_beatsPerMeasure, 1);
    // In 4/4 with 480 ticks per quarter, "2:3:10" gives 1920 + 960 + 10 = 2890. The beat is not
    // limited to the measure: "1:5:0" gives 1920, the same as "2:1:0".
    const double total =
        double(measure - 1) * bpm * beatTicks + double(beat - 1) * beatTicks + double(tick);
    return ClampTick(total, maxTick);
}

std::uint32_t StepPosition(const CCurvioDocData& data, std::uint32_t tick, int direction,
                           bool large, std::uint32_t maxTick) {
    // A beat is cut to whole ticks before it is added. The sum is made in double, so a step back
    // from tick 0 goes negative and is clamped to 0 instead of wrapping.
    const double step = large ? std::trunc(BeatTicks(data)) : 1.0;
    return ClampTick(double(tick) + direction * step, maxTick);
}

std::int32_t ParseDisplayValueText(EventKind kind, std::string_view text, std::int32_t minValue,
                                   std::int32_t maxValue) {
    // The limits are in stored units, so the conversion comes before the clamp, and the clamp
    // before the narrowing cast.
    return static_cast<std::int32_t>(
        std::clamp<long long>(StoredFromDisplay(kind, ParseNumber(text)), minValue, maxValue));
}

std::int32_t StepDisplayValue(EventKind kind, std::string_view text, int direction, bool large,
                              std::int32_t minValue, std::int32_t maxValue) {
    // The step is added in display units, so for pressure and controllers one step changes the
    // stored value by kValuePerRow.
    const long long display = ParseNumber(text) + direction * (large ? 10 : 1);
    return static_cast<std::int32_t>(
        std::clamp<long long>(StoredFromDisplay(kind, display), minValue, maxValue));
}

std::string FormatDisplayValue(EventKind kind, std::int32_t value) {
    return std::to_string(ValueForDisplay(kind, value));
}

} // namespace curvio
