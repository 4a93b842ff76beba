#include "document/canvas.h"

#include <windows.h>

namespace {

curvio::CanvasGeometry& Canvas() {
    static curvio::CanvasGeometry canvas = curvio::ComputeCanvasGeometry(
        GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), 1, 1);
    return canvas;
}

} // namespace

const curvio::CanvasGeometry& CurrentCanvas() {
    return Canvas();
}

void SetCurrentCanvas(const curvio::CanvasGeometry& geometry) {
    Canvas() = geometry;
}
