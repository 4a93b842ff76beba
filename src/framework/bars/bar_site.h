#pragma once
// The control bars of one frame: the four dock bars, the bars fixed at the bottom edge (status
// bar, dialog bars), the floating bars' tool windows, the layout of all of them in the frame's
// client area, and the commands that dock, float, show and hide a bar.
#include "framework/window/framework_messages.h"
#include "framework/bars/control_bar.h"
#include "framework/bars/dock_bar.h"
#include "framework/bars/mini_frame.h"
#include "framework/window/tracking_frame.h"

#include <array>
#include <memory>
#include <vector>

class CBarSite {
public:
    explicit CBarSite(HWND frame) : m_frame(frame) {}
    CBarSite(const CBarSite&) = delete;
    CBarSite& operator=(const CBarSite&) = delete;
    ~CBarSite();

    HWND FrameWindow() const { return m_frame; }

    // Creates the four dock bars. Bars added as fixed before this call sit nearer the frame's
    // bottom edge than the bottom dock bar.
    bool EnableDocking();
    CDockBar* GetDockBar(DWORD side) const;
    CDockBar* GetDockBarById(UINT id) const;

    // A bar fixed at the bottom edge, below the bottom dock bar (status bar, dialog bars); later
    // ones sit above earlier ones.
    void AddFixedBar(CControlBar* bar);
    // Docks `bar` on `side` (a CBRS_ALIGN_* value), at `where` in screen coordinates when given.
    void DockControlBar(CControlBar* bar, DWORD side, const RECT* where = nullptr);
    // Floats the bar in a tool window whose top-left corner is at the screen point.
    void FloatControlBar(CControlBar* bar, POINT screen);
    // Docks a floating bar where it was docked last: its row and place in the dock bar it
    // left (the top dock bar, in a new row, when never docked).
    void DockToLastPlace(CControlBar* bar);
    // The dock bar a floating bar was docked in last (0 when never), and setting it.
    UINT LastDockId(const CControlBar* bar) const;
    void SetLastDockId(CControlBar* bar, UINT dockId);
    void ShowControlBar(CControlBar* bar, bool show);

    // Every bar of the site except the dock bars, in the order they were added.
    const std::vector<CControlBar*>& Bars() const { return m_bars; }
    CControlBar* GetControlBar(UINT id) const;
    CMiniDockFrame* GetMiniFrame(const CControlBar* bar) const;
    // Called by a bar that is being destroyed.
    void ForgetBar(CControlBar* bar);

    // Places every bar in the client rectangle and shrinks it to what is left for the client
    // window.
    void RecalcLayout(RECT& client);
    // Lays the frame out again (after a bar changed size, place or visibility).
    void RequestLayout();
    // While held, layout requests are skipped: a caller that changes many bars at once holds
    // them, releases them and then requests the one layout the changes need. Holds nest: the
    // requests are skipped until every hold is released.
    void HoldLayout(bool hold) { m_layoutHolds += hold ? 1 : -1; }

    // Sends WM_IDLEUPDATECMDUI to every visible bar, docked or floating.
    void UpdateBars(bool disableIfNoHandler);

    // The frame that shows where a bar being dragged or sized would go.
    CTrackingFrame& DragFrame() { return m_dragFrame; }

private:
    void Register(CControlBar* bar);
    void Undock(CControlBar* bar);

    HWND m_frame;
    std::array<std::unique_ptr<CDockBar>, 4> m_dockBars;
    std::vector<CControlBar*> m_fixed;
    std::vector<CControlBar*> m_bars;
    std::vector<std::unique_ptr<CMiniDockFrame>> m_miniFrames;
    // The dock bar a floating bar came from.
    std::vector<std::pair<CControlBar*, UINT>> m_lastDock;
    CTrackingFrame m_dragFrame;
    int m_layoutHolds = 0;
};
