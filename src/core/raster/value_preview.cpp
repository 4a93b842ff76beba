/*
 * Clamps a sample's value to the range of its event kind, then picks a zero mark close to the
 * resting value or a bar reaching from the resting row to the value's row.
 */
#include "core/raster/value_preview.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace curvio {

PreviewMark PreviewMarkFor(EventKind kind, int value) {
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
            // Division truncates toward zero: value 16383 gives k = 8191 and row 1, value 0 gives
            // k = -8192 and row 128.
            const int end = 64 - k / 128;
            mark.shape = PreviewMark::Shape::Bar;
            // The end row can lie above or below the centre row 64, so the two are ordered to keep
            // barTop <= barBottom.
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
        // The shortest bar starts at 192, where 192 / 128 = 1 gives rows 127 to 128.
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
    // The shape stays None, so RenderThumbnail draws nothing.
    default:
        break;
    }
    return mark;
}

} // namespace curvio
