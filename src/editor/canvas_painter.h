#pragma once
// How an editor view keeps its canvas picture and the screen in step. Each editing step
// renders only the visible part of the canvas and copies only the area around the point
// markers; painting renders the whole canvas first when the last rendering was partial, so
// scrolling later shows a complete picture.
#include "core/document/curve_data.h"
#include "core/settings/canvas_geometry.h"
#include "editor/dib_picture.h"

#include <windows.h>

namespace curvio {

class CCanvasPainter {
public:
    // Makes the canvas picture (see CDibPicture::Create); nothing is rendered yet.
    bool Create(HDC reference, const CanvasGeometry& canvas, const Palette& palette);
    CDibPicture& Picture() { return m_picture; }

    // Renders the canvas region under the client area (scroll position plus client size).
    void RenderVisible(const CCurvioDocData& doc, POINT scroll, SIZE client);
    void RenderFull(const CCurvioDocData& doc);
    // The canvas rectangle last rendered (empty before the first rendering).
    PixelRect RenderedRegion() const { return m_rendered; }

    // WM_PAINT: renders the whole canvas when the last rendering was partial, then copies the
    // paint rectangle (client coordinates) from the picture.
    void Paint(HDC target, const RECT& paint, POINT scroll, const CCurvioDocData& doc);
    // Copies the whole client area from the picture.
    void CopyClient(HDC target, POINT scroll, SIZE client);
    // Copies the markers' area (the markers and the value band, one pixel more on every side,
    // in client coordinates) together with the area the previous call copied, which is then
    // replaced by the new one. Returns the client rectangle copied.
    RECT CopyMarkers(HDC target, const CCurvePointList& points, POINT scroll);
    // After scrolling moved the window's contents by (dx, dy) pixels (scrolling right by n
    // moves them by -n): the area copied last moves with them.
    void ScrollDirty(int dx, int dy);
    // Makes the next CopyMarkers cover the given client rectangle as well.
    void SetDirty(const RECT& client) { m_dirty = client; }

private:
    void Copy(HDC target, const RECT& client, POINT scroll);

    CDibPicture m_picture;
    CanvasGeometry m_canvas;
    PixelRect m_rendered;
    RECT m_dirty{};
};

} // namespace curvio
