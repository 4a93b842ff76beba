#pragma once
// The beat and measure positions of the canvas, shared by the curve view, the time ruler and
// thumbnails. Beat n lies at column trunc(n x B x zoom x scale), where B = trunc(4 / beat unit
// x 120) is the beat length in units (120 units to a quarter note at zoom 1) and n x B stays
// within the canvas length in units, trunc(canvas width / zoom); scale is 1 on the canvas and
// the thumbnail's factor on a thumbnail.
#include <cstdint>
#include <functional>

namespace curvio {

struct BeatGrid {
    int canvasWidth = 0;
    double zoom = 0;
    int beatUnit = 4;        // time signature denominator; 0 is taken as 1
    int beatsPerMeasure = 4; // 0 is taken as 1
    double scale = 1.0;
};

// Beat length in units: 120 for quarter-note beats, 60 for eighths, 7 for 64ths.
int BeatUnits(int beatUnit);

// Marks of equal length along pixel columns (the beats of the grid, the measures of the time
// ruler): mark k, from 0 up to `last`, lies at column trunc(k x units x zoom x scale). Marks
// narrower than a pixel share columns.
struct ColumnWalk {
    std::int64_t units = 0;
    double zoom = 0;
    double scale = 1.0;
    std::int64_t last = -1; // no marks at all below 0

    std::int64_t ColumnOf(std::int64_t k) const;
    // The first mark at or after column x, or last + 1.
    std::int64_t FirstAtOrAfter(std::int64_t x) const;
    // The last mark on the column of mark k.
    std::int64_t LastOnColumnOf(std::int64_t k) const;
};

// Calls visit(x, beat, startsMeasure) for the beats whose column x lies in fromX..toX, in
// order; beat counts from 0 at the canvas start and a measure starts at every beat that is a
// multiple of the beats per measure. When several beats fall on one column only the last of
// them is visited, since it is the one that shows; so the work is bounded by the columns,
// whatever the zoom. A zoom or scale that is not a positive finite number has no beats.
void ForEachBeat(const BeatGrid& grid, int fromX, int toX,
                 const std::function<void(int x, std::int64_t beat, bool startsMeasure)>& visit);

} // namespace curvio
