/*
 * Finds the beats in a range of pixel columns without walking the whole canvas. ForEachBeat builds
 * a ColumnWalk from the grid, jumps close to the left edge, then reports the last beat of each
 * occupied column. Divisions only give estimates; ColumnOf settles every position.
 */
#include "core/raster/beat_grid.h"

#include <algorithm>
#include <cmath>

namespace curvio {

// A beat unit above 480 truncates to 0, which BeatWalk turns into a grid without beats.
int BeatUnits(int beatUnit) {
    return static_cast<int>(4.0 / std::max(beatUnit, 1) * 120.0);
}

std::int64_t ColumnWalk::ColumnOf(std::int64_t k) const {
    return static_cast<std::int64_t>(static_cast<double>(k * units) * zoom * scale);
}

std::int64_t ColumnWalk::FirstAtOrAfter(std::int64_t x) const {
    if (last < 0) {
        return last + 1;
    }
    std::int64_t k = 0;
    if (x > 0) {
        // Start a little before the estimate; the estimate's rounding differs from ColumnOf's.
        const double width = static_cast<double>(units) * zoom * scale;
        // With 120-unit marks at zoom and scale 1, x = 250 gives 2 - 2 = 0; the loop then passes
        // columns 0, 120 and 240 and stops at mark 3 on 360.
        const double estimate = std::floor(static_cast<double>(x) / width) - 2;
        k = static_cast<std::int64_t>(std::clamp(estimate, 0.0, static_cast<double>(last)));
    }
    while (k <= last && ColumnOf(k) < x) {
        ++k;
    }
    return k;
}

std::int64_t ColumnWalk::LastOnColumnOf(std::int64_t k) const {
    const std::int64_t x = ColumnOf(k);
    std::int64_t m = k;
    const double width = static_cast<double>(units) * zoom * scale;
    // At a width of 0.25, marks 0 to 3 share column 0, and the estimate from mark 0 is 1 / 0.25 -
    // 1 = 3. The loops below correct a rounding miss in either direction.
    if (width < 1) {
        const double estimate = std::ceil((static_cast<double>(x) + 1) / width) - 1;
        m = static_cast<std::int64_t>(
            std::clamp(estimate, static_cast<double>(k), static_cast<double>(last)));
        while (m > k && ColumnOf(m) > x) {
            --m;
        }
    }
    while (m < last && ColumnOf(m + 1) == x) {
        ++m;
    }
    return m;
}

namespace {

// Beats beyond this are not distinguishable in double arithmetic; no real canvas gets there.
constexpr double kMaxBeatProduct = 9007199254740992.0; // 2^53

// The beats of a grid: the canvas length in units, trunc(width / zoom), holds beats up to last.
ColumnWalk BeatWalk(const BeatGrid& grid) {
    ColumnWalk walk;
    walk.zoom = grid.zoom;
    walk.scale = grid.scale;
    walk.units = BeatUnits(grid.beatUnit);
    if (walk.units <= 0 || !std::isfinite(walk.zoom) || walk.zoom <= 0 ||
        !std::isfinite(walk.scale) || walk.scale <= 0 || grid.canvasWidth < 0) {
        return walk;
    }
    // A canvas 1000 pixels wide at zoom 2 holds 500 units, so its last 120-unit beat is 4.
    const double canvasUnits = std::trunc(grid.canvasWidth / walk.zoom);
    const double lastBeat = std::floor(std::min(canvasUnits, kMaxBeatProduct) / walk.units);
    walk.last = static_cast<std::int64_t>(lastBeat);
    return walk;
}

} // namespace

void ForEachBeat(const BeatGrid& grid, int fromX, int toX,
                 const std::function<void(int x, std::int64_t beat, bool startsMeasure)>& visit) {
    const ColumnWalk walk = BeatWalk(grid);
    const int perMeasure = grid.beatsPerMeasure > 0 ? grid.beatsPerMeasure : 1;
    for (std::int64_t n = walk.FirstAtOrAfter(fromX); n <= walk.last; ++n) {
        // Moving n itself makes the loop's increment land on the next occupied column.
        n = walk.LastOnColumnOf(n);
        const std::int64_t x = walk.ColumnOf(n);
        if (x > toX) {
            break;
        }
        visit(static_cast<int>(x), n, n % perMeasure == 0);
    }
}

} // namespace curvio
