#pragma once
// The MDI child window of one curve document: a fixed 2 x 2 splitter with the curve view in the
// lower right pane, the time ruler above it, the value ruler left of it and a plain corner box.
// The only document window opens maximised.
#include "docframe/curvio_splitter_wnd.h"
#include "framework/docview/mdi_child_wnd.h"

class CDocumentTabs;
class CCurvePane;
class CDocument;
class CView;

class CChildFrame : public CMDIChildWnd {
public:
    CChildFrame();
    ~CChildFrame() override;

    // Live child frames in the process.
    static int LiveCount() { return s_nLiveFrames; }

    void ActivateFrame(int showCommand) override;
    // The main frame's title first, then this frame's caption: the document title, ":n" for
    // the second and later windows of the document, " *" when it is modified.
    void OnUpdateFrameTitle() override;

    CCurvioSplitterWnd& Splitter() { return m_wndSplitter; }
    // Set once all four panes exist.
    bool IsReady() const { return m_bReady; }
    CView* CurveView() const;
    // The frame's number among the windows of its document: 0 for the first, then 2, 3 ...
    int WindowNumber() const;

protected:
    bool OnCreateClient(CREATESTRUCTA* create, CCreateContext* context) override;
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnSize(UINT type, int cx, int cy) override;
    // Places the splitter over the whole client area.
    void RecalcLayout() override;

private:
    CCurvePane* Curve() const;
    CDocument* Document() const;
    // The main frame's document tab bar, or null (no program main frame).
    CDocumentTabs* DocBar() const;
    // The general option that keeps the canvas centre in the middle when the frame is resized.
    bool CenterOnResize() const;

    static int s_nLiveFrames;
    static UINT s_nLastSizeType;

    CCurvioSplitterWnd m_wndSplitter;
    bool m_bReady = false;
};
