#include "favorites/fav_splitter.h"

#include "framework/docview/frame_wnd.h"
#include "framework/docview/view.h"

#include <vector>

void CFavoriteSplitterWnd::ActivateNextPane(bool forward) {
    std::vector<CWnd*> panes;
    for (int row = 0; row < GetRowCount(); ++row)
        for (int column = 0; column < GetColumnCount(); ++column)
            if (CWnd* pane = GetPane(row, column))
                panes.push_back(pane);
    if (panes.size() < 2)
        return;
    const HWND focus = GetFocus();
    size_t current = forward ? panes.size() - 1 : 0;
    for (size_t i = 0; i < panes.size(); ++i)
        if (panes[i]->m_hWnd == focus || IsChild(panes[i]->m_hWnd, focus))
            current = i;
    const size_t next =
        forward ? (current + 1) % panes.size() : (current + panes.size() - 1) % panes.size();
    auto* view = dynamic_cast<CView*>(panes[next]);
    CFrameWnd* frame = view ? view->GetParentFrame() : nullptr;
    if (frame)
        frame->SetActiveView(view);
    SetFocus(panes[next]->m_hWnd);
}

LRESULT CFavoriteSplitterWnd::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_RBUTTONDOWN)
        StopTracking(false);
    return CSplitterWnd::WindowProc(msg, wParam, lParam);
}

CFavoriteSplitterWnd* FavSplitterOf(HWND view) {
    return dynamic_cast<CFavoriteSplitterWnd*>(CWnd::FromHandle(GetParent(view)));
}
