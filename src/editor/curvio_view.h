#pragma once
// The curve editor view: shows one curve document on the shared canvas and edits it with the
// mouse and the keyboard. Each view draws into its own 4-bit canvas picture; an editing step
// renders only the visible part and copies only the markers' area to the screen, and painting
// repairs the rest. Dragging one point, the rubber band and the selection frame each run a
// modal loop of their own; they never nest.
#include "core/editor/point_selection.h"
#include "document/curve_pane.h"
#include "document/curvio_doc.h"
#include "editor/canvas_painter.h"
#include "editor/selection_tracker.h"
#include "framework/docview/scroll_view.h"

#include <string>
#include <vector>

class CCurvioView : public CScrollView, public CCurvePane {
public:
    CCurvioView();
    ~CCurvioView() override;

    // Every live view of the process, in the order they were made.
    static const std::vector<CCurvioView*>& Views();

    CCurvioDoc* GetCurvioDoc() const;

    void OnInitialUpdate() override;
    void OnUpdate(CView* sender, LPARAM hint) override;
    bool PreTranslateMessage(MSG* msg) override;
    // Nothing while the rubber band or the selection frame is tracked.
    bool OnScrollBy(SIZE delta, bool doScroll = true) override;

    void RenderVisible();
    void RenderFull();
    void CopyClient();
    void CopyMarkers();
    // Empties the selection frame and the selection, and shows the canvas without it.
    void ClearSelection() override;
    bool HasSelectionFrame() const override { return !IsRectEmpty(&m_tracker.m_rect); }
    // One tooltip tool per point, over its marker.
    void UpdateToolRects();
    void ActivateToolTips() override;
    // Puts the vertical centre of the canvas in the middle of the client area.
    void CenterVertically(bool redraw) override;
    // Sets the horizontal position again, so that the bar shows it.
    void RefreshHorizontalScroll() override;
    POINT GetScrollPosition() const override { return CScrollView::GetScrollPosition(); }
    void ScrollByWheel(WPARAM wParam, LPARAM lParam) override {
        CScrollView::ScrollByWheel(wParam, lParam);
    }
    // Makes the picture again at the current canvas size (after the canvas factors changed).
    void RecreateCanvas();
    // Takes the current canvas colours (after the colour settings changed) and repaints.
    void RefreshPalette();
    // The rulers of the same frame, repainted when the view scrolls in their direction.
    void SetTimeRuler(CWnd* ruler) override;
    void SetValueRuler(CWnd* ruler) override;

    const curvio::CSelectionTracker& Tracker() const { return m_tracker; }
    const std::vector<curvio::SelectedPoint>& Selection() const { return m_selection; }
    int CurrentPoint() const { return m_nCurrentPoint; }
    HWND ToolTip() const { return m_hToolTip; }
    curvio::CCanvasPainter& Painter() { return m_painter; }

protected:
    bool PreCreateWindow(CREATESTRUCTA& create) override;
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    int OnCreate(CREATESTRUCTA* create) override;
    void OnDestroy() override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnPaint() override;
    LRESULT OnNotify(NMHDR* header) override;

private:
    void OnLButtonDown(POINT client);
    void OnMouseMove(POINT client);
    void OnRButtonDown(POINT client);
    void OnContextMenu(POINT screen);
    void OnKeyDown(WPARAM key);
    void OnKillFocus();
    void OnSelFrameTrack();
    void OnRealizeCanvas(HWND initiator);
    bool OnToolTipText(NMHDR* header);
    // The tip of a toolbar control: the parameter box names the parameter of the event kind.
    std::string ControlTip(UINT id) const;

    // The three modal loops (in curvio_view_drag.cpp).
    void DragPoint(int index);
    void TrackRubberBand(POINT client);
    void TrackSelectionFrame(POINT client, int hit);
    // During a point drag: puts the point under the cursor and refreshes the screen.
    void PlaceDraggedPoint(POINT client);

    void UpdateStatusText(POINT client);
    // The canvas in screen coordinates at the current scroll position.
    RECT CanvasOnScreen() const;
    void ConfineCursorToCanvas() const;
    void DrawSelectionFrame();
    curvio::CanvasGeometry Canvas() const;
    curvio::Palette CanvasPalette() const;
    // Creates the picture and sets the scroll sizes for the current canvas.
    void CreateCanvas();
    SIZE Client() const { return {m_rcClient.right, m_rcClient.bottom}; }
    int BandTop() const { return Canvas().bandTop; }

    curvio::CCanvasPainter m_painter;
    CCurvioDoc* m_pCurvioDoc = nullptr;
    RECT m_rcClient{};
    curvio::CSelectionTracker m_tracker;
    std::vector<curvio::SelectedPoint> m_selection;
    int m_nCurrentPoint = -1;
    bool m_bPointDrag = false;
    bool m_bButtonReleased = true;
    bool m_bTracking = false;
    bool m_bMenuAtOrigin = false;
    int m_nDraggedPoint = -1;
    HWND m_hToolTip = nullptr;
    int m_nTools = 0;
    CWnd* m_pTimeRuler = nullptr;
    CWnd* m_pValueRuler = nullptr;
    HPALETTE m_hPalette = nullptr;
};
