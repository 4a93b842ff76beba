#pragma once
// Many narrow bars of one slot, gathered column by column and drawn together. Drawing bars of
// one slot in any order sets the same pixels, so the bars between two other marks can be
// merged: each column keeps one run of rows, and the picture is written once per row of a
// column pair instead of once per bar and row.
#include "core/raster/picture.h"

#include <algorithm>
#include <vector>

namespace curvio {

class BarCoverage {
public:
    // Bars are clipped to `clip` (and the picture); nothing is drawn before Flush.
    BarCoverage(Picture& picture, const PixelRect& clip, int slot);

    // A bar over the normalised rectangle. Defined here: the preview adds one per sample.
    void Add(const PixelRect& bar) {
        const PixelRect r = bar.Normalized().Intersect(m_clip);
        if (r.IsEmpty()) {
            return;
        }
        for (int x = r.left; x < r.right; ++x) {
            ColumnRun& run = m_runs[static_cast<std::size_t>(x - m_clip.left)];
            if (run.top >= run.bottom) {
                run = {r.top, r.bottom};
            } else if (r.top <= run.bottom && r.bottom >= run.top) {
                run = {std::min(run.top, r.top), std::max(run.bottom, r.bottom)};
            } else {
                // Apart from the column's run: one run cannot hold both, and with nothing
                // drawn in between, drawing this one now sets the same pixels.
                m_picture.Fill({x, r.top, x + 1, r.bottom}, m_slot);
            }
        }
        m_dirtyFirst = std::min(m_dirtyFirst, r.left - m_clip.left);
        m_dirtyEnd = std::max(m_dirtyEnd, r.right - m_clip.left);
    }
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
