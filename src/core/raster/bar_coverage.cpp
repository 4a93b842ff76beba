#include "core/raster/bar_coverage.h"

#include <algorithm>
#include <span>

namespace curvio {

BarCoverage::BarCoverage(Picture& picture, const PixelRect& clip, int slot)
    : m_picture(picture), m_clip(clip.Normalized().Intersect(picture.Bounds())), m_slot(slot),
      m_runs(static_cast<std::size_t>(m_clip.right - m_clip.left)),
      m_dirtyFirst(static_cast<int>(m_runs.size())), m_dirtyEnd(0) {}

void BarCoverage::Add(const PixelRect& bar) {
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
            // Apart from the column's run: one run cannot hold both, and with nothing drawn in
            // between, drawing this one now sets the same pixels.
            m_picture.Fill({x, r.top, x + 1, r.bottom}, m_slot);
        }
    }
    m_dirtyFirst = std::min(m_dirtyFirst, r.left - m_clip.left);
    m_dirtyEnd = std::max(m_dirtyEnd, r.right - m_clip.left);
}

void BarCoverage::Flush() {
    if (m_dirtyFirst >= m_dirtyEnd) {
        return;
    }
    const std::span<ColumnRun> dirty(m_runs.data() + m_dirtyFirst,
                                     static_cast<std::size_t>(m_dirtyEnd - m_dirtyFirst));
    m_picture.FillColumnRuns(m_clip.left + m_dirtyFirst, dirty, m_slot);
    std::fill(dirty.begin(), dirty.end(), ColumnRun{});
    m_dirtyFirst = static_cast<int>(m_runs.size());
    m_dirtyEnd = 0;
}

} // namespace curvio
