// The main frame's window messages: the dispatch of the messages the frame handles itself, and
// the handlers of the menu texts, the palettes and the window state that need no more room.
#include "mainframe/main_frame.h"

#include "document/curve_pane.h"
#include "framework/docview/doc_template.h"
#include "framework/docview/document.h"
#include "framework/docview/mdi_child_wnd.h"
#include "framework/docview/view.h"
#include "host/switch_hot_key.h"
#include "mainframe/menus/menu_texts.h"
#include "resources/window_messages.h"

#include <windowsx.h>

#include <algorithm>

LRESULT CMainFrame::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_CURVIO_HANDOFF:
        OnHandoff();
        return 0;
    case WM_HOTKEY:
        OnSwitchHotKey(m_hWnd, wParam, m_settings.m_strHostProgram);
        return 0;
    case WM_CURVIO_PARAMETER_TYPED:
        m_bars.OnParameterTyped(ActiveToolbarDocument());
        return 0;
    case WM_RECALCPARENT:
        RecalcLayout();
        return 0;
    case WM_CONTEXTMENU:
        if (lParam != -1 && OnBarContextMenu(reinterpret_cast<HWND>(wParam),
                                             POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}))
            return 0;
        break;
    case WM_DROPFILES:
        OnDropFiles(reinterpret_cast<HDROP>(wParam));
        return 0;
    case WM_SETMESSAGESTRING:
        m_bars.ShowPrompt(static_cast<UINT>(wParam));
        return 0;
    case WM_QUERYDIALOGFONT:
        return reinterpret_cast<LRESULT>(m_fontDialog.Get());
    case WM_IDLEUPDATECMDUI: {
        LRESULT result = CMDIFrameWnd::WindowProc(msg, wParam, lParam);
        if (m_site)
            m_site->UpdateBars(true);
        RefreshEventCount();
        return result;
    }
    case WM_MENUSELECT:
        OnMenuSelect(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HMENU>(lParam));
        break;
    case WM_ENTERMENULOOP:
        OnEnterMenuLoop();
        break;
    case WM_EXITMENULOOP:
        OnExitMenuLoop();
        break;
    case WM_MOVE:
        ClearSelectionFrame();
        m_settings.RememberMainWindowRect(m_hWnd);
        break;
    case WM_ACTIVATEAPP: {
        // A drag that confined the pointer must not keep it confined in other programs.
        const LRESULT result = CMDIFrameWnd::WindowProc(msg, wParam, lParam);
        ClipCursor(nullptr);
        return result;
    }
    case WM_QUERYNEWPALETTE:
        return OnQueryNewPalette() ? TRUE : FALSE;
    case WM_PALETTECHANGED: {
        const LRESULT result = CMDIFrameWnd::WindowProc(msg, wParam, lParam);
        OnPaletteChanged(reinterpret_cast<HWND>(wParam));
        return result;
    }
    case WM_MENU_REFRESH_TEXTS:
        OnRefreshMenuTexts(reinterpret_cast<HMENU>(wParam), lParam != 0);
        return 0;
    case WM_MENU_MAKE_OWNERDRAWN:
        OnMakeMenuOwnerDrawn(reinterpret_cast<HMENU>(wParam));
        return 0;
    case WM_TIMER:
        if (wParam == kEventCountTimerId) {
            RefreshEventCount();
            return 0;
        }
        break;
    case WM_SYSCOLORCHANGE:
        m_iconMenus.RefreshFont();
        ApplyColors();
        break;
    case WM_MEASUREITEM:
        if (wParam == 0 && m_iconMenus.Measure(*reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)))
            return TRUE;
        break;
    case WM_DRAWITEM:
        if (wParam == 0 && m_iconMenus.Draw(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)))
            return TRUE;
        break;
    case WM_GETMINMAXINFO: {
        // The picture behind the documents is tiled as large as the window can get.
        const LRESULT result = CMDIFrameWnd::WindowProc(msg, wParam, lParam);
        const auto* limits = reinterpret_cast<const MINMAXINFO*>(lParam);
        m_background.GrowTo({std::max(limits->ptMaxSize.x, limits->ptMaxTrackSize.x),
                             std::max(limits->ptMaxSize.y, limits->ptMaxTrackSize.y)});
        return result;
    }
    case WM_DISPLAYCHANGE:
        ComputeCanvas();
        break;
    }
    return CMDIFrameWnd::WindowProc(msg, wParam, lParam);
}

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
    const bool realized = m_background.RealizePalette();
    if (!MDIGetActive())
        return realized;
    // The active document's picture takes the foreground palette.
    if (CView* view = ActiveEditorView())
        ::SendMessageA(view->m_hWnd, WM_CANVAS_REALIZE, reinterpret_cast<WPARAM>(view->m_hWnd), 0);
    return true;
}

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
    if (menu == GetMenu(m_hWnd))
        DrawMenuBar(m_hWnd);
}

void CMainFrame::OnMakeMenuOwnerDrawn(HMENU popup) {
    if (!IsMenu(popup))
        return;
    m_iconMenus.MakePlain(popup);
    if (m_settings.m_general.m_bIconMenus)
        m_iconMenus.MakeOwnerDrawn(popup);
}
