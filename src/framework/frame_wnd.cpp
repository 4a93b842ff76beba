#include "framework/frame_wnd.h"

#include "framework/document.h"
#include "framework/resource_module.h"
#include "framework/view.h"
#include "framework/win_app.h"
#include "resources/resource_ids.h"

#include <dde.h>

namespace {
const char kFrameClass[] = "CurvioFrame";
} // namespace

bool CFrameWnd::LoadFrame(UINT resourceId, DWORD style, HWND parent, CCreateContext* context) {
    m_nIDResource = resourceId;
    m_dwFrameStyle = style & FWS_ADDTOTITLE;
    HINSTANCE resources = GetResourceHandle();
    std::string title = LoadResString(resourceId);
    m_strTitle = title.substr(0, title.find('\n'));
    m_hIcon = LoadIconA(resources, MAKEINTRESOURCEA(resourceId));
    if (!m_hMenuDefault && !parent)
        m_hMenuDefault = LoadMenuA(resources, MAKEINTRESOURCEA(resourceId));
    if (!m_hAccelTable)
        m_hAccelTable = LoadAcceleratorsA(resources, MAKEINTRESOURCEA(resourceId));
    if (!RegisterWindowClass(GetFrameClassName(), CS_DBLCLKS, m_hIcon, nullptr,
                             reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1)))
        return false;
    m_pPendingContext = context;
    bool autoDelete = m_bAutoDelete;
    m_bAutoDelete = false;
    bool created =
        CreateEx(0, GetFrameClassName(), m_strTitle.c_str(), style & ~FWS_ADDTOTITLE, CW_USEDEFAULT,
                 CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, parent, m_hMenuDefault);
    m_bAutoDelete = autoDelete;
    m_pPendingContext = nullptr;
    if (!created && m_hWnd)
        DestroyWindow();
    if (created)
        OnUpdateFrameTitle();
    return created;
}

const char* CFrameWnd::GetFrameClassName() const {
    return kFrameClass;
}

int CFrameWnd::OnCreate(CREATESTRUCTA* create) {
    return OnCreateClient(create, m_pPendingContext) ? 0 : -1;
}

bool CFrameWnd::OnCreateClient(CREATESTRUCTA*, CCreateContext* context) {
    if (context && context->m_newView)
        return CreateView(context, ID_PANE_FIRST) != nullptr;
    return true;
}

CView* CFrameWnd::CreateView(CCreateContext* context, UINT id) {
    CView* view = context->m_newView();
    if (!view)
        return nullptr;
    if (!view->Create(m_hWnd, id, context)) {
        delete view; // its window never existed, so nothing else deletes it
        return nullptr;
    }
    if (!m_pViewActive)
        m_pViewActive = view;
    return view;
}

void CFrameWnd::SetActiveView(CView* view) {
    if (view == m_pViewActive)
        return;
    CView* previous = m_pViewActive;
    m_pViewActive = view;
    if (previous)
        previous->OnActivateView(false);
    if (view) {
        view->OnActivateView(true);
        SetFocus(view->m_hWnd);
    }
}

CDocument* CFrameWnd::GetActiveDocument() {
    CFrameWnd* frame = GetActiveFrame();
    CView* view = frame ? frame->GetActiveView() : nullptr;
    return view ? view->GetDocument() : nullptr;
}

void CFrameWnd::OnUpdateFrameTitle() {
    std::string title = m_strTitle;
    if (m_dwFrameStyle & FWS_ADDTOTITLE) {
        if (CDocument* document = GetActiveDocument())
            title += " - " + document->GetTitle();
    }
    if (GetWindowText() != title)
        SetWindowText(title);
}

void CFrameWnd::ActivateFrame(int showCommand) {
    ShowWindow(m_hWnd, showCommand);
}

void CFrameWnd::DestroyFrame() {
    DestroyWindow();
}

void CFrameWnd::RecalcLayout() {
    RECT client;
    GetClientRect(m_hWnd, &client);
    if (m_pViewActive)
        MoveWindow(m_pViewActive->m_hWnd, 0, 0, client.right, client.bottom, TRUE);
}

bool CFrameWnd::OnCmdMsg(UINT id, CmdRequest request, CCmdUI* ui) {
    if (m_pViewActive && m_pViewActive->OnCmdMsg(id, request, ui))
        return true;
    return CCmdTarget::OnCmdMsg(id, request, ui);
}

bool CFrameWnd::RouteCommand(UINT id, CmdRequest request, CCmdUI* ui) {
    CFrameWnd* active = GetActiveFrame();
    if (active && active != this && active->OnCmdMsg(id, request, ui))
        return true;
    if (OnCmdMsg(id, request, ui))
        return true;
    return GetApp() && GetApp()->OnCmdMsg(id, request, ui);
}

bool CFrameWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    // Control notifications (other than a button click) travel with their code.
    if (lParam != 0 && HIWORD(wParam) != BN_CLICKED)
        return RouteCommand(NotifyKey(LOWORD(wParam), HIWORD(wParam)), CmdRequest::Notify, nullptr);
    return RouteCommand(LOWORD(wParam), CmdRequest::Execute, nullptr);
}

void CFrameWnd::OnInitMenuPopup(HMENU menu, UINT, bool systemMenu) {
    if (systemMenu)
        return;
    for (int index = 0; index < GetMenuItemCount(menu); ++index) {
        UINT id = GetMenuItemID(menu, index);
        // Separators, submenus, system commands and the MDI window list are left alone.
        if (id == 0 || id == static_cast<UINT>(-1) || id >= ID_MDI_FIRST_CHILD)
            continue;
        CCmdUI ui(id, menu, static_cast<UINT>(index));
        if (!RouteCommand(id, CmdRequest::Update, &ui) || !ui.m_bEnableChanged)
            ui.Enable(RouteCommand(id, CmdRequest::Probe, nullptr));
    }
}

bool CFrameWnd::PreTranslateMessage(MSG* msg) {
    return m_hAccelTable && msg->message >= WM_KEYFIRST && msg->message <= WM_KEYLAST &&
           TranslateAcceleratorA(m_hWnd, m_hAccelTable, msg);
}

void CFrameWnd::EnableModelessWindows(bool) {}

LRESULT CFrameWnd::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg >= WM_DDE_FIRST && msg <= WM_DDE_LAST) {
        CWinApp* app = GetApp();
        LRESULT result = 0;
        if (app && app->m_pMainWnd == this && app->GetShellOpen() &&
            app->GetShellOpen()->HandleMessage(m_hWnd, msg, wParam, lParam, result))
            return result;
    }
    switch (msg) {
    case WM_IDLEUPDATECMDUI:
        OnUpdateFrameTitle();
        return 0;
    case WM_SETFOCUS:
        if (m_pViewActive) {
            SetFocus(m_pViewActive->m_hWnd);
            return 0;
        }
        break;
    default:
        break;
    }
    return CWnd::WindowProc(msg, wParam, lParam);
}

void CFrameWnd::OnSize(UINT type, int cx, int cy) {
    CWnd::OnSize(type, cx, cy);
    if (type != SIZE_MINIMIZED)
        RecalcLayout();
}

void CFrameWnd::OnClose() {
    CWinApp* app = GetApp();
    if (app && app->m_pMainWnd == this) {
        if (!app->SaveAllModified())
            return;
        app->CloseAllDocuments();
        DestroyWindow();
        return;
    }
    CDocument* document = GetActiveDocument();
    if (document && !document->CanCloseFrame(this))
        return;
    if (document && document->GetFrames().size() == 1) {
        document->OnCloseDocument(); // destroys this frame too
        return;
    }
    DestroyFrame();
}

void CFrameWnd::OnDestroy() {
    CWinApp* app = GetApp();
    if (app && app->m_pMainWnd == this)
        PostQuitMessage(0);
}

void CFrameWnd::PostNcDestroy() {
    CWinApp* app = GetApp();
    if (app && app->m_pMainWnd == this)
        app->m_pMainWnd = nullptr;
    if (m_bAutoDelete)
        delete this;
}
