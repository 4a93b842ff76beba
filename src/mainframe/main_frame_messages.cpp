// The main frame's handlers of the menu texts, the palettes and the selection frame.
#include "mainframe/main_frame.h"

#include "document/curve_pane.h"
#include "framework/docview/doc_template.h"
#include "framework/docview/document.h"
#include "framework/docview/mdi_child_wnd.h"
#include "framework/docview/view.h"
#include "mainframe/menus/menu_texts.h"
#include "resources/window_messages.h"

#include <algorithm>

// Takes the first curve pane in the active document's view order, so a second pane of the same
// document is passed over. Null without a document or when none of its views is a curve pane, so
// callers must test the result.
CView* CMainFrame::ActiveEditorView() {
    CDocument* document = GetActiveDocument();
    if (!document)
        return nullptr;
    for (CView* view : document->GetViews())
        if (dynamic_cast<CCurvePane*>(view))
            return view;
    return nullptr;
}

void CMainFrame::ClearSelectionFrame() {
    // The frame marks points at places on the screen; moving or sizing the window moves them.
    if (auto* pane = dynamic_cast<CCurvePane*>(ActiveEditorView());
        pane && pane->HasSelectionFrame())
        pane->ClearSelection();
}

bool CMainFrame::OnQueryNewPalette() {
    // The background realizes its palette first; its result is the answer only while no child
    // window is active.
    const bool realized = m_background.RealizePalette();
    if (!MDIGetActive())
        return realized;
    // The active document's picture takes the foreground palette.
    if (CView* view = ActiveEditorView())
        ::SendMessageA(view->m_hWnd, WM_CANVAS_REALIZE, reinterpret_cast<WPARAM>(view->m_hWnd), 0);
    return true;
}

// Passes on the window that caused the change, where OnQueryNewPalette sends the view's own handle
// in the same message.
void CMainFrame::OnPaletteChanged(HWND cause) {
    if (!MDIGetActive()) {
        if (m_hWndMDIClient)
            ::SendMessageA(m_hWndMDIClient, WM_PALETTECHANGED, reinterpret_cast<WPARAM>(cause), 0);
        return;
    }
    if (CView* view = ActiveEditorView())
        ::SendMessageA(view->m_hWnd, WM_CANVAS_REALIZE, reinterpret_cast<WPARAM>(cause), 0);
}

bool CMainFrame::IsMenuBar(HMENU menu) const {
    if (menu == GetMenu(m_hWnd) || menu == m_hMenuDefault)
        return true;
    const CWinApp* app = GetApp();
    // A template's shared menu counts even while the window shows another bar, so it is recognised
    // before it is put up.
    return app && std::any_of(app->DocTemplates().begin(), app->DocTemplates().end(),
                              [menu](const auto& docTemplate) {
                                  return docTemplate->m_hMenuShared == menu;
                              });
}

void CMainFrame::OnRefreshMenuTexts(HMENU menu, bool rebuild) {
    if (!IsMenu(menu))
        return;
    RefreshMenuTexts(m_iconMenus, menu, rebuild,
                     {m_settings.m_accelerators, m_settings.m_general.m_bIconMenus,
                      [this](HMENU candidate) { return IsMenuBar(candidate); }});
    // Changed bar items show only after a redraw; a popup is painted when it opens.
    if (menu == GetMenu(m_hWnd))
        DrawMenuBar(m_hWnd);
}

void CMainFrame::OnMakeMenuOwnerDrawn(HMENU popup) {
    if (!IsMenu(popup))
        return;
    // Plain comes first even when icons stay on: MakeOwnerDrawn skips items that are already
    // owner-drawn, so their texts would not be taken into the map again. With icons off this step
    // alone leaves the popup as text.
    m_iconMenus.MakePlain(popup);
    if (m_settings.m_general.m_bIconMenus)
        m_iconMenus.MakeOwnerDrawn(popup);
}
