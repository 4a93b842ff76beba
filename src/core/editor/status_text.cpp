#include "core/editor/status_text.h"

#include "core/document/curve_ops.h"

namespace curvio {

std::string StatusText(const CCurvioDocData& doc, ScreenPoint canvasPoint, int bandTop) {
    const PointTime at = PixelToMusic(doc, canvasPoint, bandTop);
    const bool known = static_cast<int>(doc.m_eventKind) <= static_cast<int>(EventKind::Nrpn);
    const std::int64_t shown = known ? ValueForDisplay(doc.m_eventKind, at.value) : at.value;
    return FormatPosition(doc, at.tick) + "  " + std::to_string(shown);
}

} // namespace curvio
