#pragma once
// The general option record: twelve packed bytes that start-up reads before the main window
// exists and the main window writes back when it closes.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace curvio {

struct GeneralOptions {
    static constexpr std::size_t kSize = 12;
    static constexpr std::uint8_t kMinCanvasFactor = 1;
    static constexpr std::uint8_t kMaxCanvasFactor = 9;

    bool m_bNewDocAtStartup = true;
    bool m_bIconMenus = true;
    bool m_bCenterOnResize = true;
    bool m_bLaunchEntry = true;
    std::uint8_t m_nCanvasWidthFactor = 1;
    std::uint8_t m_nCanvasHeightFactor = 1;
    std::int16_t m_nNextTip = 0;
    bool m_bTipsAtStartup = true;
    bool m_bCalHeaderA = false;
    bool m_bPreviewPopup = true;
    bool m_bFixedTarget = false;

    // The record as stored: the defaults, overwritten by the bytes present (the first twelve
    // when the value is longer, the leading ones when it is shorter), then a canvas factor
    // outside 1..9 becomes 1. An empty span stands for a missing value.
    static GeneralOptions FromStored(std::span<const std::uint8_t> stored);

    std::array<std::uint8_t, kSize> ToBytes() const;

    bool operator==(const GeneralOptions&) const = default;
};

} // namespace curvio
