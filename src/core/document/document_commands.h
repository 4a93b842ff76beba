#pragma once
// What the curve document's commands compute without a window: which commands are enabled for
// a document state, the zoom steps of the zoom list, and the point dialog's time and value
// fields (text to tick and value, spin steps).
#include "core/document/curve_data.h"
#include "core/document/curve_history.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace curvio {

struct DocumentCommandStates {
    bool removeLastSegment = false;
    bool send = false;
    bool exportSmf = false;
    bool zoomOut = false;
    bool zoomIn = false;
    bool undo = false;
    bool redo = false;
    friend bool operator==(const DocumentCommandStates&, const DocumentCommandStates&) = default;
};

DocumentCommandStates CommandStatesOf(const CCurvioDocData& data, const CurveHistory& history);

// Gives the data another event kind. A parameter label names a parameter of its kind, so a
// real change of kind empties it; choosing the kind the document has keeps it.
void ChangeEventKind(CCurvioDocData& data, EventKind kind);

// The name a document is first saved under: its title up to the first ':', '/' or '\', with
// the first extension of the template's filter (".cvd;.crv" gives ".cvd") appended.
std::string DefaultSaveName(std::string_view title, std::string_view filterExtension);

// The zoom list entry a zoom step selects from the entry of `zoom` (index 0 is zoom 1.0, 9 is
// 0.1): zooming out moves one entry down the list, zooming in one up, never past its ends.
int ZoomOutIndex(double zoom);
int ZoomInIndex(double zoom);

// The time field: "measure:beat:tick". Missing or non-positive measure and beat count as 1, a
// missing or negative tick as 0; the result is kept in 0..maxTick.
std::uint32_t ParsePositionText(const CCurvioDocData& data, std::string_view text,
                                std::uint32_t maxTick);
// The time spin: one tick, or one beat for a large step, kept in 0..maxTick.
std::uint32_t StepPosition(const CCurvioDocData& data, std::uint32_t tick, int direction,
                           bool large, std::uint32_t maxTick);

// The value field in display units (the pitch offset, the 7-bit or the 14-bit value of the
// kind), as a stored value kept in minValue..maxValue. Text that is no number reads as 0.
std::int32_t ParseDisplayValueText(EventKind kind, std::string_view text, std::int32_t minValue,
                                   std::int32_t maxValue);
// The value spin: 1 display unit, or 10 for a large step, from the field's text.
std::int32_t StepDisplayValue(EventKind kind, std::string_view text, int direction, bool large,
                              std::int32_t minValue, std::int32_t maxValue);
std::string FormatDisplayValue(EventKind kind, std::int32_t value);

} // namespace curvio
