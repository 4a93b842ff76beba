// The editor view's mouse editing: dragging one point, the rubber band that selects points and
// the selection frame that moves or stretches them. Each runs a modal loop; a new one starts
// only from idle (a click during a point drag is ignored, and tracking refuses to start while
// the mouse is captured), so they never nest.
#include "core/document/curve_ops.h"
#include "core/editor/view_areas.h"
#include "editor/curvio_view.h"
#include "framework/system/resource_module.h"
#include "framework/docview/win_app.h"
#include "resources/resource_ids.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>

namespace {

// Null when there is no application object or main window; DragPoint then skips its activation
// check.
HWND ActiveMainWindow() {
    CWinApp* app = GetApp();
    return app && app->m_pMainWnd ? app->m_pMainWnd->m_hWnd : nullptr;
}

HCURSOR HandCursor() {
    if (HCURSOR hand = LoadCursorA(nullptr, IDC_HAND))
        return hand;
    return LoadCursorA(GetResourceHandle(), MAKEINTRESOURCEA(IDC_HAND_FALLBACK));
}

curvio::PixelRect ToPixel(const RECT& r) {
    return {r.left, r.top, r.right, r.bottom};
}

} // namespace

void CCurvioView::OnLButtonDown(POINT client) {
    if (m_bPointDrag || m_bTracking || !m_pCurvioDoc)
        return;
    // The frame is tested before the markers, so a press that hits it never reaches a point under
    // it.
    const int hit = m_tracker.HitTest(client);
    if (hit >= curvio::tracker::kHitTopLeft && hit <= curvio::tracker::kHitMiddle) {
        TrackSelectionFrame(client, hit);
        return;
    }
    if (HasSelectionFrame())
        ClearSelection();
    m_selection.clear();
    // The marker test works in canvas coordinates: with the view scrolled 300 to the right, a
    // press at client x 40 is tested at canvas x 340.
    const POINT scroll = GetScrollPosition();
    m_nCurrentPoint =
        curvio::HitTestMarker(m_pCurvioDoc->Data(), {client.x + scroll.x, client.y + scroll.y});
    if (m_nCurrentPoint < 0)
        TrackRubberBand(client);
    else
        DragPoint(m_nCurrentPoint);
}

void CCurvioView::PlaceDraggedPoint(POINT client) {
    curvio::CCurvioDocData& data = m_pCurvioDoc->Data();
    const auto i = static_cast<size_t>(m_nDraggedPoint);
    UpdateStatusText(client);
    const POINT scroll = GetScrollPosition();
    const curvio::ScreenPoint canvas{std::max<LONG>(client.x + scroll.x, 0), client.y + scroll.y};
    // Rows grow downwards and values upwards: y equal to BandTop() gives 128 * kValuePerRow, each
    // row lower takes off one kValuePerRow, and BandTop() + 128 gives 0.
    data.m_times[i].value = (BandTop() - canvas.y + 128) * curvio::kValuePerRow;
    // Position and marker change together with the value, so they stay in step. Of the m_times
    // entry only the value changes here; the horizontal move stays in m_screen until the commit
    // calls MovePoint.
    data.m_points.m_screen[i] = canvas;
    data.m_points.m_markers[i] = curvio::MarkerFor(canvas, data.m_points.m_markers[i].kind);
    RenderVisible();
    CopyMarkers();
}

void CCurvioView::DragPoint(int index) {
    curvio::CCurvioDocData& data = m_pCurvioDoc->Data();
    const auto i = static_cast<size_t>(index);
    // A negative index becomes a huge size_t and fails the same range test. All refusals come
    // before any state is changed.
    if (i >= data.m_times.size() || i >= data.m_points.m_screen.size() || GetCapture() != nullptr)
        return;
    const curvio::ScreenPoint startPosition = data.m_points.m_screen[i];
    const std::int32_t startValue = data.m_times[i].value;
    ConfineCursorToCanvas();
    SetCapture(m_hWnd);
    SetCursor(HandCursor());
    if (m_hToolTip)
        ::SendMessageA(m_hToolTip, TTM_ACTIVATE, FALSE, 0);
    // Set before the loop, because a handler reached through its dispatching must see the drag;
    // OnLButtonDown returns at once on this flag.
    m_bPointDrag = true;
    m_bButtonReleased = false;
    m_nDraggedPoint = index;

    enum class End { Commit, Cancel, Left };
    End end = End::Left;
    HWND main = ActiveMainWindow();
    for (bool done = false; !done;) {
        if (main && GetActiveWindow() != main)
            break; // the program lost the activation: the point stays where it was moved
        MSG msg;
        const BOOL got = GetMessageA(&msg, nullptr, 0, 0);
        // GetMessageA returns 0 for WM_QUIT and -1 on failure. Both cancel the drag, but the quit
        // must also be posted again: this loop has taken it off the queue, and the outer loop
        // would otherwise never see it.
        if (got <= 0) {
            if (got == 0)
                PostQuitMessage(static_cast<int>(msg.wParam)); // for the main loop
            end = End::Cancel;
            break;
        }
        // Messages with a case here are not dispatched, so the view's own handlers do not also act
        // on them; painting and the rest go through default.
        switch (msg.message) {
        case WM_KEYDOWN:
            if (msg.wParam == VK_ESCAPE) {
                end = End::Cancel;
                done = true;
            }
            break; // other keys are swallowed
        case WM_RBUTTONDOWN:
            end = End::Cancel;
            done = true;
            break;
        case WM_LBUTTONUP:
            end = End::Commit;
            done = true;
            break;
        case WM_MOUSEMOVE:
            // The coordinates in lParam are relative to the window that got the message, so a move
            // meant for another window would misplace the point.
            if (msg.hwnd == m_hWnd)
                PlaceDraggedPoint({GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)});
            break;
        default:
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
            break;
        }
    }

    if (end == End::Commit) {
        m_bButtonReleased = true;
        curvio::MovePoint(data, index, BandTop());
        m_pCurvioDoc->Checkpoint(true);
    } else if (end == End::Cancel) {
        // Puts back what PlaceDraggedPoint changed; the marker needs no saved copy, as it follows
        // from the position and its kind.
        data.m_times[i].value = startValue;
        data.m_points.m_screen[i] = startPosition;
        data.m_points.m_markers[i] =
            curvio::MarkerFor(startPosition, data.m_points.m_markers[i].kind);
        RenderVisible();
        CopyMarkers();
    }
    // Runs for every ending: the clip applies to the whole desktop and would go on holding the
    // cursor if left set.
    ClipCursor(nullptr);
    SetCursor(LoadCursorA(nullptr, IDC_ARROW));
    if (GetCapture() == m_hWnd)
        ReleaseCapture();
    UpdateToolRects();
    ActivateToolTips();
    RenderFull();
    m_bPointDrag = false;
    m_nDraggedPoint = -1;
}

void CCurvioView::TrackRubberBand(POINT client) {
    m_bTracking = true;
    curvio::CSelectionTracker band;
    if (!band.TrackRubberBand(m_hWnd, client, &m_bButtonReleased)) {
        ClearSelection();
        m_bTracking = false;
        return;
    }
    const POINT scroll = GetScrollPosition();
    // A band drawn up or to the left has its edges swapped: from (200,150) to (120,90) it becomes
    // 120,90,200,150.
    const curvio::PixelRect r = ToPixel(band.m_rect).Normalized();
    const curvio::PixelRect canvasBand{r.left + scroll.x, r.top + scroll.y, r.right + scroll.x,
                                       r.bottom + scroll.y};
    curvio::PointSelection selection =
        curvio::SelectPointsInside(m_pCurvioDoc->Data(), canvasBand, BandTop());
    // A band round no point or a single one leaves no frame; one point is moved through DragPoint
    // instead.
    if (selection.points.size() < 2) {
        ClearSelection();
    } else {
        m_selection = std::move(selection.points);
        const curvio::PixelRect& f = selection.frame;
        // The frame comes back in canvas coordinates but the tracker works in client ones, so the
        // scroll position is taken off here and added again in OnSelFrameTrack.
        m_tracker.m_rect = {f.left - scroll.x, f.top - scroll.y, f.right - scroll.x,
                            f.bottom - scroll.y};
        if (!(m_tracker.m_nStyle & curvio::tracker::kHatchedBorder))
            m_tracker.m_nStyle |= curvio::tracker::kHatchedBorder | curvio::tracker::kResizeOutside;
        DrawSelectionFrame();
    }
    m_bTracking = false;
}

void CCurvioView::OnSelFrameTrack() {
    if (!m_pCurvioDoc)
        return;
    const POINT scroll = GetScrollPosition();
    const RECT& r = m_tracker.m_rect;
    curvio::StretchSelection(m_pCurvioDoc->Data(), m_selection,
                             {r.left + scroll.x, r.top + scroll.y},
                             {r.right + scroll.x, r.bottom + scroll.y}, BandTop());
    RenderVisible();
    CopyMarkers();
}

void CCurvioView::TrackSelectionFrame(POINT client, int hit) {
    if (GetCapture() != nullptr)
        return;
    POINT origin{0, 0};
    ClientToScreen(m_hWnd, &origin);
    const RECT canvas = CanvasOnScreen();
    const RECT& f = m_tracker.m_rect;
    // ClipCursor takes screen coordinates, so the frame and the press are shifted by the client
    // origin first.
    const curvio::PixelRect confine = curvio::DragConfinement(
        ToPixel(canvas),
        {f.left + origin.x, f.top + origin.y, f.right + origin.x, f.bottom + origin.y},
        {client.x + origin.x, client.y + origin.y}, hit);
    const RECT clip{confine.left, confine.top, confine.right, confine.bottom};
    ClipCursor(&clip);

    RenderVisible();
    CopyClient();
    curvio::CCurvioDocData& data = m_pCurvioDoc->Data();
    // Whole copies, because tracking can change many points at once; if it is given up, both lists
    // go back before the geometry is rebuilt from them.
    const curvio::CCurvePointList savedPoints = data.m_points;
    const std::vector<curvio::PointTime> savedTimes = data.m_times;
    m_bTracking = true;
    const POINT scroll = GetScrollPosition();
    const curvio::CanvasGeometry geometry = Canvas();
    // The whole canvas in client coordinates: a width of 2000 scrolled by 300 spans -300 to 1700.
    m_painter.SetDirty(
        {-scroll.x, -scroll.y, geometry.width - scroll.x, geometry.height - scroll.y});

    if (m_tracker.Track(m_hWnd, client, hit, &m_bButtonReleased, true)) {
        UpdateToolRects();
        m_pCurvioDoc->Checkpoint(true);
    } else {
        data.m_points = savedPoints;
        data.m_times = savedTimes;
        curvio::RebuildGeometry(data, BandTop());
    }
    RenderFull();
    CopyClient();
    // Drawn after the copy, which would otherwise cover the frame.
    DrawSelectionFrame();
    ClipCursor(nullptr);
    m_bTracking = false;
}
