#pragma once
// One-pixel lines as the display's line drawing sets them: from the start pixel up to, but not
// including, the end pixel, so the segments of a polyline set each joint pixel once.
#include "core/raster/picture.h"

#include <span>

namespace curvio {

// A solid pen sets every pixel of a line to its slot. A dotted pen alternates runs of kDotRun
// pixels in its slot and in the background slot, counted from the start of each line: the
// gaps are painted, as with an opaque background.
struct Pen {
    static constexpr int kDotRun = 3;
    int slot = 0;
    bool dotted = false;
    int backgroundSlot = 0;
};

// Pixel i of a line (counted from the start along its major axis) sits at the minor-axis
// offset round(i x minor / major), halves rounded away from the start. Only pixels inside
// `clip` (and the picture) are set; the work is bounded by the clip, not by the line's length.
void DrawLine(Picture& picture, const PixelRect& clip, PixelPoint from, PixelPoint to,
              const Pen& pen);

// Lines from each vertex to the next, starting at `start`.
void DrawPolyline(Picture& picture, const PixelRect& clip, PixelPoint start,
                  std::span<const PixelPoint> vertices, const Pen& pen);

} // namespace curvio
