#pragma once
// A thumbnail: the value band of a curve document drawn with the canvas's rules, every
// coordinate scaled by a factor. The favorites list and the document preview show them.
#include "core/document/curve_data.h"
#include "core/raster/picture.h"

namespace curvio {

struct ThumbnailSize {
    int width = 0;  // trunc(scale x canvas width)
    int height = 0; // trunc(scale x 128)
};

// The picture size for a scale; {0, 0} for a scale that is not a positive finite number.
ThumbnailSize ThumbnailSizeFor(double scale, int canvasWidth);

// Draws the thumbnail of `doc` (whose screen points and markers are the canvas geometry for
// `bandTop`) into `picture`: background, guide lines, beat grid, handle lines, curve, value
// preview (bars one pixel wide below scale 0.7, two from it) and markers. The document is not
// changed; everything is clipped to the picture.
void RenderThumbnail(Picture& picture, const CCurvioDocData& doc, double scale, int canvasWidth,
                     int bandTop);

} // namespace curvio
