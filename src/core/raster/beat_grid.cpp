#include "core/raster/beat_grid.h"

#include <algorithm>
#include <cmath>

namespace curvio {

int BeatUnits(int beatUnit) {
    return static_cast<int>(4.0 / std::max(beatUnit, 1) * 120.0);
}

namespace {

// Beats beyond this are not distinguishable in double arithmetic; no real canvas gets there.
constexpr double kMaxBeatProduct = 9007199254740992.0; // 2^53

// The beats of a grid as a walk over their indexes.
struct BeatWalk {
    explicit BeatWalk(const BeatGrid& grid);
    // The first beat at or after column fromX, or -1.
    std::int64_t FirstAtOrAfter(int fromX) const;
    // The last beat on the column of the given beat.
    std::int64_t LastOnColumnOf(std::int64_t beat) const;
    std::int64_t ColumnOf(std::int64_t beat) const;

    double zoom = 0;
    double scale = 0;
    std::int64_t units = 0; // beat length B
    double beatWidth = 0;   // pixels per beat, B x zoom x scale
    std::int64_t maxBeat = -1;
};

BeatWalk::BeatWalk(const BeatGrid& grid) : zoom(grid.zoom), scale(grid.scale) {
    units = BeatUnits(grid.beatUnit);
    if (units <= 0 || !std::isfinite(zoom) || zoom <= 0 || !std::isfinite(scale) || scale <= 0 ||
        grid.canvasWidth < 0) {
        return;
    }
    beatWidth = static_cast<double>(units) * zoom * scale;
    const double canvasUnits = std::trunc(grid.canvasWidth / zoom);
    const double lastBeat = std::floor(std::min(canvasUnits, kMaxBeatProduct) / units);
    maxBeat = static_cast<std::int64_t>(lastBeat);
}

std::int64_t BeatWalk::ColumnOf(std::int64_t beat) const {
    return static_cast<std::int64_t>(static_cast<double>(beat * units) * zoom * scale);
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

} // namespace

void ForEachBeat(const BeatGrid& grid, int fromX, int toX,
                 const std::function<void(int x, std::int64_t beat, bool startsMeasure)>& visit) {
    const BeatWalk walk(grid);
    const int perMeasure = grid.beatsPerMeasure > 0 ? grid.beatsPerMeasure : 1;
    for (std::int64_t n = walk.FirstAtOrAfter(fromX); n >= 0 && n <= walk.maxBeat; ++n) {
        n = walk.LastOnColumnOf(n);
        const std::int64_t x = walk.ColumnOf(n);
        if (x > toX) {
            break;
        }
        visit(static_cast<int>(x), n, n % perMeasure == 0);
    }
}

} // namespace curvio
