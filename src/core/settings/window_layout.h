#pragma once
// The window placement record: where the main window and the favorites window were, and how.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace curvio {

struct LayoutRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    // A rectangle a window can be placed at: not empty or inverted, and with a size that the
    // window manager accepts. The all-zero default is not, so the window keeps its default place.
    bool IsPlacement() const;

    bool operator==(const LayoutRect&) const = default;
};

struct WindowLayout {
    static constexpr std::size_t kSize = 44;
    static constexpr std::int32_t kDefaultFavTreeWidth = 170;

    LayoutRect m_rcMainFrame;
    bool m_bMaximized = false;
    bool m_bAlwaysOnTop = false;
    std::array<std::uint8_t, 2> m_unused18{};
    LayoutRect m_rcFavorites;
    bool m_bFavoritesMaximized = false;
    bool m_bFavInfoBar = true;
    std::array<std::uint8_t, 2> m_unused38{};
    std::int32_t m_cxFavTree = kDefaultFavTreeWidth;

    // A value shorter than the record is ignored (the defaults stay): a rectangle cut short
    // would place a window at a meaningless size. A longer one gives its first 44 bytes. A tree
    // width outside 0..32767 is damage and reads as the default.
    static WindowLayout FromStored(std::span<const std::uint8_t> stored);

    std::array<std::uint8_t, kSize> ToBytes() const;

    bool operator==(const WindowLayout&) const = default;
};

} // namespace curvio
