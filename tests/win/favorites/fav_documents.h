#pragma once
// Curve documents for the favorites tests: written as files into a test folder, and the
// thumbnail context of a plain 960-pixel canvas.
#include "fav_test_support.h"

#include "core/document/curve_ops.h"
#include "core/document/cvd_file.h"
#include "favorites/fav_thumbnail.h"

#include <cmath>
#include <string>

namespace curvio::test {

inline constexpr int kCanvasWidth = 960;
inline constexpr int kBandTop = 206;

inline FavThumbnailContext ThumbnailContext() {
    FavThumbnailContext context;
    context.canvasWidth = kCanvasWidth;
    context.bandTop = kBandTop;
    const ColorSlots slots = ResolveColors(Colors{}.m_Colors, [](int index) {
        return static_cast<std::uint32_t>(GetSysColor(index));
    });
    context.palette = PaletteOf(slots);
    return context;
}

// A curve that swings `variant` times across the band over the whole canvas.
inline CCurvioDocData SwingCurve(int variant) {
    CCurvioDocData doc;
    doc.m_eventKind = static_cast<EventKind>(variant % 5);
    doc.m_paramLabel = "Curve " + std::to_string(variant);
    doc.m_tpqn = static_cast<std::uint16_t>(96 * (1 + variant % 5));
    doc.m_zoom = 0.4;
    AppendPoint(doc, {0, kBandTop + 64}, PF_FIRST, MK_START, kBandTop);
    for (int i = 1; i <= 8; ++i) {
        const int row = static_cast<int>(64 + 56 * std::sin(i * (0.5 + variant * 0.3)));
        const ScreenPoint end{i * (kCanvasWidth - 1) / 8, kBandTop + row};
        if (i % 2) {
            AddBezierSegment(doc, {end.x - 80, kBandTop + 4}, {end.x - 40, kBandTop + 124}, end,
                             kBandTop);
        } else {
            AddLinePoint(doc, end, kBandTop);
        }
    }
    return doc;
}

inline void WriteDocument(const TempFolder& folder, const std::string& relative,
                          const CCurvioDocData& doc) {
    const std::vector<std::uint8_t> bytes = WriteCurvioDocData(doc);
    folder.MakeFile(relative, std::string(bytes.begin(), bytes.end()));
}

} // namespace curvio::test
