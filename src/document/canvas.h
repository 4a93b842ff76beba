#pragma once
// The canvas size that every editor view and every document's coordinate mapping share: the
// application's (see CProgramApp), or without the program's application object the canvas of
// the primary screen with the smallest factors.
#include "core/settings/canvas_geometry.h"

curvio::CanvasGeometry CurrentCanvas();
