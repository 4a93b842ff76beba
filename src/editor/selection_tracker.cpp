#include "editor/selection_tracker.h"

#include "resources/window_messages.h"

#include <windowsx.h>

namespace curvio {

namespace {

PixelRect ToPixel(const RECT& r) {
    return {r.left, r.top, r.right, r.bottom};
}
RECT ToRect(const PixelRect& r) {
    return {r.left, r.top, r.right, r.bottom};
}

// Inverts the strips of width `width` just inside `outer` with a checkered pattern.
void InvertFrame(HDC dc, const RECT& outer, int width) {
    static const WORD kChecker[8] = {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA};
    HBITMAP pattern = CreateBitmap(8, 8, 1, 1, kChecker);
    HBRUSH brush = CreatePatternBrush(pattern);
    HGDIOBJ old = SelectObject(dc, brush);
    const int w = outer.right - outer.left;
    const int h = outer.bottom - outer.top;
    PatBlt(dc, outer.left, outer.top, w, width, PATINVERT);
    PatBlt(dc, outer.left, outer.bottom - width, w, width, PATINVERT);
    PatBlt(dc, outer.left, outer.top + width, width, h - 2 * width, PATINVERT);
    PatBlt(dc, outer.right - width, outer.top + width, width, h - 2 * width, PATINVERT);
    SelectObject(dc, old);
    DeleteObject(brush);
    DeleteObject(pattern);
}

LPCSTR CursorName(TrackerCursor cursor) {
    switch (cursor) {
    case TrackerCursor::SizeNWSE:
        return IDC_SIZENWSE;
    case TrackerCursor::SizeNESW:
        return IDC_SIZENESW;
    case TrackerCursor::SizeNS:
        return IDC_SIZENS;
    case TrackerCursor::SizeWE:
        return IDC_SIZEWE;
    case TrackerCursor::SizeAll:
        return IDC_SIZEALL;
    case TrackerCursor::Arrow:
        break;
    }
    return nullptr;
}

} // namespace

int CSelectionTracker::ProfileHandleSize() {
    static const int size = static_cast<int>(
        GetProfileIntA("windows", "oleinplaceborderwidth", tracker::kDefaultHandleSize));
    return size;
}

TrackerGeometry CSelectionTracker::Geometry() const {
    return {m_nStyle, ToPixel(m_rect), ProfileHandleSize()};
}

bool CSelectionTracker::SetCursor(HWND view) const {
    POINT p;
    GetCursorPos(&p);
    ScreenToClient(view, &p);
    const TrackerGeometry g = Geometry();
    const LPCSTR name = CursorName(CursorForHit(g.NormalizeHit(g.HitTest({p.x, p.y}))));
    if (name == nullptr) {
        return false;
    }
    ::SetCursor(LoadCursorA(nullptr, name));
    return true;
}

void CSelectionTracker::Draw(HDC dc) const {
    const TrackerGeometry g = Geometry();
    InvertFrame(dc, ToRect(g.FrameRect()), g.FrameWidth());
}

void CSelectionTracker::DrawDragRect(HDC dc, const RECT& rect) const {
    const TrackerGeometry g{m_nStyle, ToPixel(rect), ProfileHandleSize()};
    const int width = (m_nStyle & tracker::kHatchedBorder) != 0 ? g.FrameWidth() : 1;
    const PixelRect r = g.rect.Normalized();
    InvertFrame(dc, {r.left, r.top, r.right, r.bottom}, width);
}

bool CSelectionTracker::Track(HWND view, POINT start, int hit, bool* buttonReleased, bool live) {
    if (GetCapture() != nullptr) {
        return false;
    }
    const RECT startRect = m_rect;
    *buttonReleased = false;
    SetCapture(view);
    HDC dc = live ? nullptr : GetDC(view);
    bool drawn = false;
    RECT drawnRect{};
    bool cancelled = false;
    for (bool done = false; !done;) {
        MSG msg;
        const BOOL got = GetMessageA(&msg, nullptr, 0, 0);
        if (got <= 0) {
            if (got == 0) {
                PostQuitMessage(static_cast<int>(msg.wParam)); // leave the quit for the main loop
            }
            cancelled = true;
            break;
        }
        if (GetCapture() != view) {
            // Some other window took the mouse: the drag is over.
            DispatchMessageA(&msg);
            cancelled = true;
            break;
        }
        switch (msg.message) {
        case WM_MOUSEMOVE:
        case WM_LBUTTONUP: {
            const PixelRect moved =
                DragHandle(ToPixel(startRect), hit, {start.x, start.y},
                           {GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)});
            if (!(moved == ToPixel(m_rect))) {
                m_rect = ToRect(moved);
                if (live) {
                    SendMessageA(view, WM_SELFRAME_TRACK, 0, 0);
                } else {
                    if (drawn) {
                        DrawDragRect(dc, drawnRect);
                    }
                    drawnRect = m_rect;
                    DrawDragRect(dc, drawnRect);
                    drawn = true;
                }
            }
            if (msg.message == WM_LBUTTONUP) {
                *buttonReleased = true;
                done = true;
            }
            break;
        }
        case WM_KEYDOWN:
            if (msg.wParam == VK_ESCAPE) {
                cancelled = true;
                done = true;
            } else {
                DispatchMessageA(&msg);
            }
            break;
        case WM_RBUTTONDOWN:
            cancelled = true;
            done = true;
            break;
        default:
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
            break;
        }
    }
    if (drawn) {
        DrawDragRect(dc, drawnRect);
    }
    if (dc != nullptr) {
        ReleaseDC(view, dc);
    }
    if (GetCapture() == view) {
        ReleaseCapture();
    }
    if (cancelled) {
        m_rect = startRect;
    }
    return !(ToPixel(m_rect) == ToPixel(startRect));
}

bool CSelectionTracker::TrackRubberBand(HWND view, POINT start, bool* buttonReleased) {
    m_rect = {start.x, start.y, start.x, start.y};
    return Track(view, start, tracker::kHitBottomRight, buttonReleased, false);
}

} // namespace curvio
