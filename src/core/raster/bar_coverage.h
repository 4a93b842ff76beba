#pragma once
// Many narrow bars of one slot, gathered column by column and drawn together. Drawing bars of
// one slot in any order sets the same pixels, so the bars between two other marks can be
// merged: each column keeps one run of rows, and the picture is written once per row of a
// column pair instead of once per bar and row.
#include "core/raster/picture.h"

#include <vector>

namespace curvio {

class BarCoverage {
public:
    // Bars are clipped to `clip` (and the picture); nothing is drawn before Flush.
    BarCoverage(Picture& picture, const PixelRect& clip, int slot);

    // A bar over the normalised rectangle.
    void Add(const PixelRect& bar);
    // Draws every bar added since the last flush. Call it before anything else is drawn over
    // the bars, and once at the end.
    void Flush();

private:
    Picture& m_picture;
    PixelRect m_clip;
    int m_slot;
    // The rows gathered in column m_clip.left + i; empty runs have top >= bottom.
    std::vector<ColumnRun> m_runs;
    // Columns (as indexes into m_runs) that hold anything: dirtyFirst..dirtyEnd-1.
    int m_dirtyFirst;
    int m_dirtyEnd;
};

} // namespace curvio
