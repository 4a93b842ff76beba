#pragma once
// The one canvas size that every editor view and every document's coordinate mapping share.
// The main frame computes it from the screen and the canvas factors and sets it whenever it
// changes; until then it is the canvas of the primary screen with the smallest factors.
#include "core/settings/canvas_geometry.h"

const curvio::CanvasGeometry& CurrentCanvas();
void SetCurrentCanvas(const curvio::CanvasGeometry& geometry);
