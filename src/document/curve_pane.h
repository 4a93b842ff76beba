#pragma once
// What the child frame, its splitter and the rulers need of the curve view in the lower right
// pane. The curve view implements it; the rulers register themselves with it.
#include <windows.h>

class CWnd;

class CCurvePane {
public:
    // The view's scroll position in canvas pixels.
    virtual POINT GetScrollPosition() const = 0;
    // Scrolls so that the canvas's vertical centre is in the middle of the view.
    virtual void CenterVertically(bool redraw) = 0;
    // Sets the horizontal scroll position again to its current value, with redraw.
    virtual void RefreshHorizontalScroll() = 0;
    virtual bool HasSelectionFrame() const = 0;
    virtual void ClearSelection() = 0;
    // Activates the view's tooltip control.
    virtual void ActivateToolTips() = 0;
    // Scrolls the view by a WM_MOUSEWHEEL message's rotation.
    virtual void ScrollByWheel(WPARAM wParam, LPARAM lParam) = 0;
    // The rulers of the same frame, repainted when the view scrolls in their direction.
    virtual void SetTimeRuler(CWnd* ruler) = 0;
    virtual void SetValueRuler(CWnd* ruler) = 0;

protected:
    ~CCurvePane() = default;
};
