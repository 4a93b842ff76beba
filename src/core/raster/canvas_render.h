#pragma once
// Drawing a curve document's canvas: background, the five guide lines of the value band, the
// beat and measure grid, the dotted Bezier handle lines, the curve, the value preview and the
// point markers, in that order. The selection frame is not part of it.
#include "core/document/curve_data.h"
#include "core/raster/picture.h"

namespace curvio {

// Renders the part of the canvas inside `region` (canvas coordinates); nothing outside it
// changes, and every pixel inside it comes out as a rendering of the whole canvas would make
// it. The picture is the whole canvas; bandTop is the canvas row of value 16384.
void RenderCanvas(Picture& canvas, const CCurvioDocData& doc, int bandTop, const PixelRect& region);

} // namespace curvio
