#include "core/raster/beat_grid.h"

#include <algorithm>
#include <cmath>

namespace curvio {

namespace {

// Beats beyond this are not distinguishable in double arithmetic; no real canvas gets there.
constexpr double kMaxBeatProduct = 9007199254740992.0; // 2^53

} // namespace

int BeatUnits(int beatUnit) {
    return static_cast<int>(4.0 / std::max(beatUnit, 1) * 120.0);
}

BeatWalk::BeatWalk(const BeatGrid& grid) : zoom(grid.zoom) {
    units = BeatUnits(grid.beatUnit);
    if (units <= 0 || !std::isfinite(zoom) || zoom <= 0 || grid.canvasWidth < 0) {
        return;
    }
    beatWidth = static_cast<double>(units) * zoom;
    const double canvasUnits = std::trunc(grid.canvasWidth / zoom);
    const double lastBeat = std::floor(std::min(canvasUnits, kMaxBeatProduct) / units);
    maxBeat = static_cast<std::int64_t>(lastBeat);
}

std::int64_t BeatWalk::ColumnOf(std::int64_t beat) const {
    return static_cast<std::int64_t>(static_cast<double>(beat * units) * zoom);
}

std::int64_t BeatWalk::FirstAtOrAfter(int fromX) const {
    if (maxBeat < 0) {
        return -1;
    }
    std::int64_t n = 0;
    if (fromX > 0) {
        // Start a little before the estimate; the estimate's rounding differs from ColumnOf's.
        const double estimate = std::floor(fromX / beatWidth) - 2;
        n = static_cast<std::int64_t>(std::clamp(estimate, 0.0, static_cast<double>(maxBeat)));
    }
    while (n <= maxBeat && ColumnOf(n) < fromX) {
        ++n;
    }
    return n <= maxBeat ? n : -1;
}

std::int64_t BeatWalk::LastOnColumnOf(std::int64_t beat) const {
    const std::int64_t x = ColumnOf(beat);
    std::int64_t m = beat;
    if (beatWidth < 1) {
        const double estimate = std::ceil((static_cast<double>(x) + 1) / beatWidth) - 1;
        m = static_cast<std::int64_t>(
            std::clamp(estimate, static_cast<double>(beat), static_cast<double>(maxBeat)));
        while (m > beat && ColumnOf(m) > x) {
            --m;
        }
    }
    while (m < maxBeat && ColumnOf(m + 1) == x) {
        ++m;
    }
    return m;
}

} // namespace curvio
