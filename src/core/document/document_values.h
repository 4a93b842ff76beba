#pragma once
// The ranges and text forms of a curve document's settings, shared by the toolbar controls, the
// document's dialogs and commands, and the new-document defaults.
#include "core/decimal_text.h"
#include "core/document/curve_data.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace curvio {

inline constexpr std::array<std::uint8_t, 6> kBeatUnits{1, 2, 4, 8, 16, 32};
// Items of the time base lists (text "%d", item data the number).
inline constexpr std::array<std::uint16_t, 15> kTicksPerQuarterChoices{
    48, 72, 96, 120, 144, 168, 192, 216, 240, 360, 384, 480, 600, 720, 960};
inline constexpr std::uint8_t kEventKindCount = 5;
inline constexpr std::uint8_t kChannelCount = 16;
inline constexpr double kMinZoom = 0.1;
inline constexpr double kMaxZoom = 1.0;
// The zoom list shows 100% down to 10%; index 0 is zoom 1.0.
inline constexpr int kZoomItems = 10;

int ZoomToIndex(double zoom);
double IndexToZoom(int index);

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

// Whether the kind takes a parameter number (and so the parameter box is enabled).
inline bool KindHasParameter(EventKind kind) {
    return kind == EventKind::ControlChange || kind == EventKind::Rpn || kind == EventKind::Nrpn;
}

} // namespace curvio
