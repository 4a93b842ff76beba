#pragma once
// The canvas areas the editor view works with while the user edits: what an editing step must
// copy to the screen, and where the cursor may go while a point or the selection frame is
// dragged.
#include "core/document/curve_data.h"
#include "core/raster/picture.h"

namespace curvio {

// The union of every point's marker square, stretched vertically to cover the value band
// (top at most the band top, bottom at least band top + 128). Everything an editing step
// changes lies in it: the curve and its preview stay between the points' markers.
PixelRect MarkerArea(const CCurvePointList& points, int bandTop);

// The part of a selection frame a drag moves, by hit code: 0 top-left, 1 top-right,
// 2 bottom-right, 3 bottom-left, 4 top, 5 right, 6 bottom, 7 left, 8 the whole frame.
// The cursor confinement keeps the dragged part on the canvas: for an edge or corner the
// canvas shifted by the cursor's offset from the edges under the handle (the frame may be
// inverted: the edge is the one the handle sits on, not the normalised one); for the whole
// frame the canvas shrunk by the cursor's distances to all four edges. All rectangles in one
// coordinate system (the view uses screen coordinates). Returns the canvas unchanged for
// other hit codes.
PixelRect DragConfinement(const PixelRect& canvas, const PixelRect& frame, PixelPoint cursor,
                          int hit);

} // namespace curvio
