/*
 * Builds the four panes of a document window, then keeps its caption, its document's tab and the
 * curve's position in step with activation, moving and resizing. Messages also arrive while the
 * panes are still being created, so the curve work waits for m_bReady. The main frame is reached
 * through GetMDIFrame and supplies the tab bar and settings; without those services the steps that
 * need them are skipped.
 */
#include "docframe/child_frame.h"

#include "core/editor/frame_rules.h"
#include "core/raster/ruler_render.h"
#include "docframe/crv_doc_bar.h"
#include "document/curve_pane.h"
#include "docframe/scale_view.h"
#include "framework/docview/document.h"
#include "framework/docview/mdi_frame_wnd.h"
#include "framework/docview/view.h"
#include "services/program_services.h"
#include "settings/settings_store.h"

#include <algorithm>
#include <vector>

// Both values are shared by all child frames, so a size type set by one window is what the next
// window's OnSize compares with.
int CChildFrame::s_nLiveFrames = 0;
UINT CChildFrame::s_nLastSizeType = SIZE_RESTORED;

CChildFrame::CChildFrame() {
    ++s_nLiveFrames;
}

CChildFrame::~CChildFrame() {
    --s_nLiveFrames;
}

bool CChildFrame::OnCreateClient(CREATESTRUCTA*, CCreateContext* context) {
    if (!context || !context->m_newView)
        return false;
    if (!m_wndSplitter.CreateStatic(m_hWnd, 2, 2, WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL,
                                    AFX_IDW_PANE_FIRST))
        return false;
    // The rulers link themselves to the curve view when they are created, so it comes first.
    if (!m_wndSplitter.CreateView(1, 1, context->m_newView(), {0, 0}, context) ||
        !m_wndSplitter.CreateView(0, 0, new CScaleView, {0, 0}, context) ||
        !m_wndSplitter.CreateView(0, 1, new CScaleTimeView, {0, curvio::kTimeRulerHeight},
                                  context) ||
        !m_wndSplitter.CreateView(1, 0, new CScaleValueView, {curvio::kValueRulerWidth, 0},
                                  context))
        return false;
    m_wndSplitter.SetActivePane(1, 1);
    SetActiveView(CurveView());
    // From here on Curve() returns the pane and OnSize suspends drawing. Setting it earlier would
    // let them work on a half-built splitter.
    m_bReady = true;
    return true;
}

// The main frame is asked at run time whether it also provides the program services, so a
// different main frame simply yields null.
CDocumentTabs* CChildFrame::DocBar() const {
    auto* services = dynamic_cast<CProgramServices*>(GetMDIFrame());
    return services ? services->DocumentTabs() : nullptr;
}

CDocument* CChildFrame::Document() const {
    CView* view = CurveView();
    return view ? view->GetDocument() : nullptr;
}

bool CChildFrame::CenterOnResize() const {
    auto* services = dynamic_cast<CProgramServices*>(GetMDIFrame());
    return services && services->Settings().m_general.m_bCenterOnResize;
}

void CChildFrame::RecalcLayout() {
    RECT client;
    GetClientRect(m_hWnd, &client);
    if (m_wndSplitter.m_hWnd)
        MoveWindow(m_wndSplitter.m_hWnd, 0, 0, client.right, client.bottom, TRUE);
}

// Does not look at m_bReady, so the curve view can be found while OnCreateClient is still adding
// the rulers.
CView* CChildFrame::CurveView() const {
    return dynamic_cast<CView*>(m_wndSplitter.GetPane(1, 1));
}

CCurvePane* CChildFrame::Curve() const {
    return m_bReady ? dynamic_cast<CCurvePane*>(m_wndSplitter.GetPane(1, 1)) : nullptr;
}

void CChildFrame::ActivateFrame(int showCommand) {
    // The constructor has already counted this frame, so a count of 1 means it is the only one.
    CMDIChildWnd::ActivateFrame(s_nLiveFrames == 1 ? SW_MAXIMIZE : showCommand);
    // The document's first window shown gives it its tab.
    CDocumentTabs* bar = DocBar();
    CDocument* document = Document();
    // A second window of the same document finds the existing tab and adds none, which keeps one
    // tab per document.
    if (bar && document && bar->FindTab(document) < 0) {
        bar->AddTab(document);
        OnUpdateFrameTitle();
    }
    if (CCurvePane* curve = Curve()) {
        curve->CenterVertically(true);
        curve->RefreshHorizontalScroll();
    }
}

// A frame may hold several views of the document, so each frame is listed once, in the order of
// its first view. Views in frames A, A, B give the list A, B: A returns 0 and B, at index 1,
// returns 2. A frame that is not in the list also returns 0.
int CChildFrame::WindowNumber() const {
    CView* view = CurveView();
    CDocument* document = view ? view->GetDocument() : nullptr;
    if (!document)
        return 0;
    std::vector<const CFrameWnd*> frames;
    for (CView* each : document->GetViews()) {
        const CFrameWnd* frame = each->GetParentFrame();
        if (frame && std::find(frames.begin(), frames.end(), frame) == frames.end())
            frames.push_back(frame);
    }
    const auto mine = std::find(frames.begin(), frames.end(), this);
    const auto index = static_cast<int>(mine - frames.begin());
    return mine == frames.end() || index == 0 ? 0 : index + 1;
}

void CChildFrame::OnUpdateFrameTitle() {
    if (CMDIFrameWnd* main = GetMDIFrame())
        main->OnUpdateFrameTitle();
    CDocument* document = Document();
    if ((m_dwFrameStyle & FWS_ADDTOTITLE) && document) {
        const std::string title =
            curvio::ChildFrameTitle(document->GetTitle(), WindowNumber(), document->IsModified());
        if (curvio::ChildFrameTitleNeedsUpdate(GetWindowText(), title))
            SetWindowText(title);
    }
    CDocumentTabs* bar = DocBar();
    if (!bar)
        return;
    // RenameTab redraws and refits the tabs, so it is called only when the text differs. For a
    // document without a tab it does nothing.
    if (document && bar->TabText(document) != document->GetTitle())
        bar->RenameTab(document);
    // The selected tab follows the main frame's active document, which need not be this frame's.
    if (CMDIFrameWnd* main = GetMDIFrame())
        bar->SelectTab(main->GetActiveDocument());
}

LRESULT CChildFrame::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_MDIACTIVATE: {
        // The tab bar's selection follows the active document through the title update.
        const LRESULT result = CMDIChildWnd::WindowProc(msg, wParam, lParam);
        // Both the window losing activation and the one gaining it get this message; lParam names
        // the one gaining it, so the titles are updated once.
        if (reinterpret_cast<HWND>(lParam) == m_hWnd)
            OnUpdateFrameTitle();
        return result;
    }
    case WM_NCACTIVATE:
        if (wParam)
            if (CCurvePane* curve = Curve())
                curve->ActivateToolTips();
        break;
    case WM_MOVE: {
        const LRESULT result = CMDIChildWnd::WindowProc(msg, wParam, lParam);
        if (CCurvePane* curve = Curve(); curve && curve->HasSelectionFrame())
            curve->ClearSelection();
        return result;
    }
    default:
        break;
    }
    return CMDIChildWnd::WindowProc(msg, wParam, lParam);
}

void CChildFrame::OnSize(UINT type, int cx, int cy) {
    // Null until the panes exist, which skips both the suspending and the resuming of drawing. The
    // two halves must stay paired, or the panes would stop painting.
    CView* view = m_bReady ? CurveView() : nullptr;
    if (view) {
        m_wndSplitter.SendMessage(WM_SETREDRAW, FALSE);
        view->SendMessage(WM_SETREDRAW, FALSE);
    }
    CMDIChildWnd::OnSize(type, cx, cy);
    // Dragging a border keeps the same size type, so the main title is refreshed only on a change
    // such as restored to maximised.
    if (type != s_nLastSizeType) {
        if (CMDIFrameWnd* main = GetMDIFrame())
            main->OnUpdateFrameTitle();
        s_nLastSizeType = type;
    }
    if (CCurvePane* curve = Curve()) {
        if (CenterOnResize())
            curve->CenterVertically(false);
        if (curve->HasSelectionFrame())
            curve->ClearSelection();
    }
    if (view) {
        m_wndSplitter.SendMessage(WM_SETREDRAW, TRUE);
        view->SendMessage(WM_SETREDRAW, TRUE);
        // Turning drawing on again does not repaint what was missed meanwhile, so the view and all
        // panes are invalidated.
        InvalidateRect(view->m_hWnd, nullptr, TRUE);
        RedrawWindow(m_wndSplitter.m_hWnd, nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_ERASE);
    }
}
