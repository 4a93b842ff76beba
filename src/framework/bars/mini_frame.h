#pragma once
// The small tool window a floating bar sits in: a caption with the bar's title, a close button
// that hides the bar, no maximise, minimise or restore, and a sizing border when the bar lays
// itself out for any width. Dragging the caption moves the bar (and docks it over a dock bar),
// dragging the border sizes it, and a double click on the caption docks the bar again.
#include "framework/window/wnd.h"

class CControlBar;
class CBarSite;

class CMiniDockFrame : public CWnd {
public:
    CMiniDockFrame(CBarSite& site, CControlBar& bar) : m_site(site), m_bar(bar) {}

    // Creates the window at a screen point, owned by the site's frame, with the bar inside.
    bool Create(POINT screen);
    // Fits the window around the bar's floating layout.
    void RecalcLayout();
    CControlBar& Bar() const { return m_bar; }
    // The size of the tool window around `bar` when the bar is `barSize`.
    static SIZE FrameSize(const CControlBar& bar, SIZE barSize);

protected:
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnClose() override;

private:
    CBarSite& m_site;
    CControlBar& m_bar;
};
