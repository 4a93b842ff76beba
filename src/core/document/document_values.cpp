/*
 * Converts zooms, sampling steps and beat counts between their stored form and the lists and
 * edits, forcing what it reads into the allowed range.
 */
#include "core/document/document_values.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace curvio {

int ZoomToIndex(double zoom) {
    // lround has no defined result for NaN, so the default zoom stands in; that constant must
    // itself be a number or the recursion would not end.
    if (std::isnan(zoom))
        return ZoomToIndex(kDefaultZoom);
    long index = std::lround(10.0 - zoom * 10.0);
    return static_cast<int>(std::clamp(index, 0L, static_cast<long>(kZoomItems - 1)));
}

double IndexToZoom(int index) {
    return (10 - std::clamp(index, 0, kZoomItems - 1)) * 0.1;
}

std::string FormatStep(double step) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", step);
    return text;
}

double ParseStepText(std::string_view text) {
    std::string copy(text);
    double value = std::strtod(copy.c_str(), nullptr);
    // strtod accepts the text "nan", and a NaN would pass through std::clamp unchanged.
    if (std::isnan(value))
        value = 0.0;
    return std::clamp(value, kMinStep, kMaxStep);
}

std::string SpinStepText(std::string_view text, int direction, bool large) {
    constexpr double kSmallSpinStep = 0.001;
    constexpr double kLargeSpinStep = 0.01;
    // The text is clamped before the step: "5" counts as 1.0, so a small step down shows "0.999".
    const double step = ParseStepText(text) + direction * (large ? kLargeSpinStep : kSmallSpinStep);
    return FormatStep(std::clamp(step, kMinStep, kMaxStep));
}

std::uint8_t ParseBeatsText(std::string_view text) {
    std::int32_t value = ParseDecimalPrefix(text);
    return static_cast<std::uint8_t>(std::clamp<std::int32_t>(value, kMinBeats, kMaxBeats));
}

} // namespace curvio
