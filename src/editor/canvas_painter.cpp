/*
 * Keeps an off-screen canvas picture and copies parts of it to the window. Rendering draws into
 * the picture and notes the region covered; copying moves pixels without looking at the document.
 * After a data change a render call therefore has to come before the copy.
 */
#include "editor/canvas_painter.h"

#include "core/editor/view_areas.h"
#include "core/raster/canvas_render.h"

#include <algorithm>

namespace curvio {

bool CCanvasPainter::Create(HDC reference, const CanvasGeometry& canvas, const Palette& palette) {
    // The empty region differs from the new picture's bounds, so the first Paint renders
    // everything.
    m_rendered = {};
    m_dirty = {};
    m_canvas = canvas;
    return m_picture.Create(reference, canvas.width, canvas.height, palette);
}

void CCanvasPainter::RenderVisible(const CCurvioDocData& doc, POINT scroll, SIZE client) {
    if (!m_picture.IsCreated()) {
        return;
    }
    const PixelRect visible{scroll.x, scroll.y, scroll.x + client.cx, scroll.y + client.cy};
    // Clipping matters at the edges: a canvas 1000 wide, scrolled to 900 in a client 300 wide, is
    // rendered from 900 to 1000. If the whole canvas is visible, the region equals the bounds and
    // Paint has nothing left to render.
    m_rendered = visible.Intersect(m_picture.Get().Bounds());
    RenderCanvas(m_picture.Get(), doc, m_canvas.bandTop, m_rendered);
}

void CCanvasPainter::RenderFull(const CCurvioDocData& doc) {
    if (!m_picture.IsCreated()) {
        return;
    }
    m_rendered = m_picture.Get().Bounds();
    RenderCanvas(m_picture.Get(), doc, m_canvas.bandTop, m_rendered);
}

void CCanvasPainter::Paint(HDC target, const RECT& paint, POINT scroll, const CCurvioDocData& doc) {
    if (!m_picture.IsCreated()) {
        return;
    }
    if (!(m_rendered == m_picture.Get().Bounds())) {
        RenderFull(doc);
    }
    Copy(target, paint, scroll);
}

void CCanvasPainter::CopyClient(HDC target, POINT scroll, SIZE client) {
    Copy(target, {0, 0, client.cx, client.cy}, scroll);
}

RECT CCanvasPainter::CopyMarkers(HDC target, const CCurvePointList& points, POINT scroll) {
    const PixelRect area = MarkerArea(points, m_canvas.bandTop);
    // A marker area from 200 to 210 with the view scrolled to 150 becomes 49 to 61 in the client.
    // Uniting it with the former area also wipes the markers from where they were.
    const RECT now{area.left - scroll.x - 1, area.top - scroll.y - 1, area.right - scroll.x + 1,
                   area.bottom - scroll.y + 1};
    RECT both;
    if (IsRectEmpty(&m_dirty)) {
        both = now;
    } else {
        UnionRect(&both, &now, &m_dirty);
    }
    Copy(target, both, scroll);
    m_dirty = now;
    return both;
}

void CCanvasPainter::ScrollDirty(int dx, int dy) {
    OffsetRect(&m_dirty, dx, dy);
}

void CCanvasPainter::Copy(HDC target, const RECT& client, POINT scroll) {
    if (!m_picture.IsCreated() || IsRectEmpty(&client)) {
        return;
    }
    BitBlt(target, client.left, client.top, client.right - client.left, client.bottom - client.top,
           m_picture.Dc(), client.left + scroll.x, client.top + scroll.y, SRCCOPY);
}

} // namespace curvio
