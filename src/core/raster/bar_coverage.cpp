/*
 * Prepares one empty run per clipped column, then writes the gathered runs to the picture and
 * empties them for the next batch.
 */
#include "core/raster/bar_coverage.h"

#include <algorithm>
#include <span>

namespace curvio {

// The dirty range starts inverted (first at the column count, end at 0), so a flush with nothing
// added returns at once.
BarCoverage::BarCoverage(Picture& picture, const PixelRect& clip, int slot)
    : m_picture(picture), m_clip(clip.Normalized().Intersect(picture.Bounds())), m_slot(slot),
      m_runs(static_cast<std::size_t>(m_clip.right - m_clip.left)),
      m_dirtyFirst(static_cast<int>(m_runs.size())), m_dirtyEnd(0) {}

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
