/*
 * Reads and writes the window layout as a 44-byte record with fixed offsets. FromStored and
 * ToBytes must use the same offsets, or a saved layout comes back scrambled. Rectangles are read
 * as they stand, and IsPlacement is the separate test of whether one can be used.
 */
#include "core/settings/window_layout.h"

#include "core/settings/byte_io.h"
#include "core/settings/record_bytes.h"

namespace curvio {

namespace {

// Beyond this a window size or position is no longer a screen coordinate but damage.
constexpr std::int64_t kMaxCoordinate = 32767;

LayoutRect GetRect(std::span<const std::uint8_t> b, std::size_t at) {
    return {bytes::GetI32(b, at), bytes::GetI32(b, at + 4), bytes::GetI32(b, at + 8),
            bytes::GetI32(b, at + 12)};
}

void PutRect(std::span<std::uint8_t> b, std::size_t at, const LayoutRect& rc) {
    bytes::PutI32(b, at, rc.left);
    bytes::PutI32(b, at + 4, rc.top);
    bytes::PutI32(b, at + 8, rc.right);
    bytes::PutI32(b, at + 12, rc.bottom);
}

bool InRange(std::int64_t v) {
    return v >= -kMaxCoordinate && v <= kMaxCoordinate;
}

} // namespace

// Negative coordinates pass, since monitors left of or above the primary one have them. The
// comparisons are strict, so left 100 with right 100 fails.
bool LayoutRect::IsPlacement() const {
    return left < right && top < bottom && InRange(left) && InRange(top) && InRange(right) &&
           InRange(bottom);
}

WindowLayout WindowLayout::FromStored(std::span<const std::uint8_t> stored) {
    const auto whole = WholeStored<kSize>(stored);
    if (!whole) {
        return {};
    }
    const auto& b = *whole;
    WindowLayout w;
    w.m_rcMainFrame = GetRect(b, 0);
    // Any nonzero byte reads as true, so a stored 2 is written back as 1.
    w.m_bMaximized = b[16] != 0;
    w.m_bAlwaysOnTop = b[17] != 0;
    // Unused bytes are carried along so that reading and saving a record preserves them.
    w.m_unused18 = {b[18], b[19]};
    w.m_rcFavorites = GetRect(b, 20);
    w.m_bFavoritesMaximized = b[36] != 0;
    w.m_bFavInfoBar = b[37] != 0;
    w.m_unused38 = {b[38], b[39]};
    const std::int32_t cxFavTree = bytes::GetI32(b, 40);
    // A stored 40000 or -1 becomes 170, while 0 is kept.
    w.m_cxFavTree =
        cxFavTree >= 0 && cxFavTree <= kMaxCoordinate ? cxFavTree : kDefaultFavTreeWidth;
    return w;
}

std::array<std::uint8_t, WindowLayout::kSize> WindowLayout::ToBytes() const {
    std::array<std::uint8_t, kSize> b{};
    PutRect(b, 0, m_rcMainFrame);
    b[16] = m_bMaximized;
    b[17] = m_bAlwaysOnTop;
    b[18] = m_unused18[0];
    b[19] = m_unused18[1];
    PutRect(b, 20, m_rcFavorites);
    b[36] = m_bFavoritesMaximized;
    b[37] = m_bFavInfoBar;
    b[38] = m_unused38[0];
    b[39] = m_unused38[1];
    bytes::PutI32(b, 40, m_cxFavTree);
    return b;
}

} // namespace curvio
