#pragma once
// What the main frame's toolbar controls show of a curve document, and how a control's text or
// selection becomes a document value again.
#include "core/document/curve_data.h"
#include "core/settings/new_document_defaults.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace curvio {

// Items of the beat unit list (kBeatUnits) and the time base list (text "%d", item data the
// number).
inline constexpr std::array<int, 15> kTpqnValues{48,  72,  96,  120, 144, 168, 192, 216,
                                                 240, 360, 384, 480, 600, 720, 960};
// The zoom list shows 100% down to 10%; index 0 is zoom 1.0.
inline constexpr int kZoomItems = 10;
inline constexpr int kChannels = 16;

int ZoomToIndex(double zoom);
double IndexToZoom(int index);
// The zoom list's item at `index`: "100%" for index 0 down to "10%".
std::string ZoomItemText(int index);

// The sampling step as the step edit shows it ("%.3f").
std::string FormatStep(double step);
// The step edit's text as a decimal number (no number reads as 0), forced into 0.001..1.0.
double ParseStepText(std::string_view text);
// The step edit's text after one press of its spin button: 0.001 (small) or 0.01 (large) up
// (`direction` +1) or down (-1) from the text's step, kept in 0.001..1.0, as the edit shows it.
std::string SpinStepText(std::string_view text, int direction, bool large);
// Beats per measure as the beats edits take them, and the small and large steps of their spin
// buttons.
inline constexpr int kMinBeats = 1;
inline constexpr int kMaxBeats = 99;
inline constexpr int kBeatsSmallStep = 1;
inline constexpr int kBeatsLargeStep = 10;
// The beats edit's text as an integer: 0 or less gives 1, 100 or more gives 99.
std::uint8_t ParseBeatsText(std::string_view text);

// A number typed into the parameter box of a controller, RPN or NRPN document: 0..127 for a
// controller; "msb:lsb" (each 0..127) or 0..16383 for RPN and NRPN. Nothing for other kinds,
// empty text or text that names no valid number.
std::optional<std::int32_t> TypedParameterNumber(EventKind kind, std::string_view text);

// Whether the kind takes a parameter number (and so the parameter box is enabled).
inline bool KindHasParameter(EventKind kind) {
    return kind == EventKind::ControlChange || kind == EventKind::Rpn || kind == EventKind::Nrpn;
}

} // namespace curvio
