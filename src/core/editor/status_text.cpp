/*
 * Formats a position and a value for display, StatusText from a canvas point through PixelToMusic
 * and PointTooltipText from a stored point.
 */
#include "core/editor/status_text.h"

#include "core/core_error.h"
#include "core/document/curve_ops.h"
#include "core/template_format.h"

#include <algorithm>
#include <limits>

namespace curvio {

std::string StatusText(const CCurvioDocData& doc, ScreenPoint canvasPoint, int bandTop) {
    const PointTime at = PixelToMusic(doc, canvasPoint, bandTop);
    // The kind is compared as a number because it may hold a value outside the enumeration; such a
    // kind shows the raw value.
    const bool known = static_cast<int>(doc.m_eventKind) <= static_cast<int>(EventKind::Nrpn);
    const std::int64_t shown = known ? ValueForDisplay(doc.m_eventKind, at.value) : at.value;
    return FormatPosition(doc, at.tick) + "  " + std::to_string(shown);
}

std::optional<std::string> PointTooltipText(const CCurvioDocData& doc, int index,
                                            std::string_view tmpl) {
    if (index < 0 || static_cast<std::size_t>(index) >= doc.m_times.size()) {
        return std::nullopt;
    }
    const PointTime& t = doc.m_times[static_cast<std::size_t>(index)];
    const std::int64_t shown = ValueForDisplay(doc.m_eventKind, t.value);
    // The template takes a 32-bit integer, so the 64-bit display value is clamped before it is
    // narrowed.
    const auto value = static_cast<std::int32_t>(std::clamp<std::int64_t>(
        shown, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    const std::string position = FormatPosition(doc, t.tick);
    try {
        return FormatTemplate(tmpl, {std::string_view(position), value, std::int32_t{index}});
    } catch (const CoreError&) {
        // A template that does not fit its arguments ends as no tooltip instead of an exception in
        // the caller.
        return std::nullopt;
    }
}

} // namespace curvio
