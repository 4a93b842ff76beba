#include "core/settings/general_options.h"

#include "core/settings/byte_io.h"
#include "core/settings/record_bytes.h"

namespace curvio {

namespace {

std::uint8_t ValidCanvasFactor(std::uint8_t factor) {
    if (factor < GeneralOptions::kMinCanvasFactor || factor > GeneralOptions::kMaxCanvasFactor) {
        return 1;
    }
    return factor;
}

} // namespace

GeneralOptions GeneralOptions::FromStored(std::span<const std::uint8_t> stored) {
    const auto b = OverlayStored(GeneralOptions{}.ToBytes(), stored);
    GeneralOptions o;
    o.m_bNewDocAtStartup = b[0] != 0;
    o.m_bIconMenus = b[1] != 0;
    o.m_bCenterOnResize = b[2] != 0;
    o.m_bLaunchEntry = b[3] != 0;
    o.m_nCanvasWidthFactor = ValidCanvasFactor(b[4]);
    o.m_nCanvasHeightFactor = ValidCanvasFactor(b[5]);
    o.m_nNextTip = bytes::GetI16(b, 6);
    o.m_bTipsAtStartup = b[8] != 0;
    o.m_bCalHeaderA = b[9] != 0;
    o.m_bPreviewPopup = b[10] != 0;
    o.m_bFixedTarget = b[11] != 0;
    return o;
}

std::array<std::uint8_t, GeneralOptions::kSize> GeneralOptions::ToBytes() const {
    std::array<std::uint8_t, kSize> b{};
    b[0] = m_bNewDocAtStartup;
    b[1] = m_bIconMenus;
    b[2] = m_bCenterOnResize;
    b[3] = m_bLaunchEntry;
    b[4] = m_nCanvasWidthFactor;
    b[5] = m_nCanvasHeightFactor;
    bytes::PutI16(b, 6, m_nNextTip);
    b[8] = m_bTipsAtStartup;
    b[9] = m_bCalHeaderA;
    b[10] = m_bPreviewPopup;
    b[11] = m_bFixedTarget;
    return b;
}

} // namespace curvio
