#pragma once
// The editor view's rubber band and selection frame: a rectangle in the view's client
// coordinates that the user drags by one of its handles or its body. Tracking runs its own
// message loop with the mouse captured; in live mode every change is reported to the view
// with WM_SELFRAME_TRACK, otherwise a half-tone drag rectangle follows the mouse.
#include "core/editor/tracker_geometry.h"

#include <windows.h>

namespace curvio {

class CSelectionTracker {
public:
    unsigned m_nStyle = 0;
    RECT m_rect{}; // client coordinates; may be inverted after tracking

    // The handle size from the profile entry "windows" / "oleinplaceborderwidth" (4 when
    // missing), read once per process.
    static int ProfileHandleSize();

    TrackerGeometry Geometry() const;
    int HitTest(POINT client) const { return Geometry().HitTest({client.x, client.y}); }

    // For the view's WM_SETCURSOR in its client area: the cursor of the handle or body under
    // the mouse. Returns false (and sets nothing) elsewhere.
    bool SetCursor(HWND view) const;

    // Draws the frame around the rectangle with a half-tone XOR: drawing it again erases it.
    void Draw(HDC dc) const;

    // Drags handle `hit` (0..8) from `start` until the left button goes up (the result) or
    // Escape or the right button cancels (the rectangle comes back). `buttonReleased` is
    // cleared while tracking and set on the button-up. Returns whether the rectangle changed;
    // returns false at once when some window already has the mouse captured.
    bool Track(HWND view, POINT start, int hit, bool* buttonReleased, bool live);

    // The rubber band: an empty rectangle at `start` whose bottom-right corner follows the
    // mouse, drawn as a drag rectangle.
    bool TrackRubberBand(HWND view, POINT start, bool* buttonReleased);

private:
    void DrawDragRect(HDC dc, const RECT& rect) const;
};

} // namespace curvio
