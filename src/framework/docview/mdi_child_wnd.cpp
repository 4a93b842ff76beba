#include "framework/docview/mdi_child_wnd.h"

#include "framework/docview/document.h"
#include "framework/docview/mdi_frame_wnd.h"
#include "framework/system/resource_module.h"
#include "framework/docview/view.h"

namespace {
const char kChildClass[] = "CurvioMDIChild";
}

LRESULT CALLBACK CMDIChildWnd::ChildWndProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return WndProcWith(wnd, msg, wParam, lParam, DefMDIChildProcA);
}

const char* CMDIChildWnd::GetFrameClassName() const {
    return kChildClass;
}

bool CMDIChildWnd::LoadFrame(UINT resourceId, DWORD style, HWND parent, CCreateContext* context) {
    auto* mdiFrame = dynamic_cast<CMDIFrameWnd*>(FromHandle(parent));
    if (!mdiFrame || !mdiFrame->m_hWndMDIClient)
        return false;
    m_nIDResource = resourceId;
    m_dwFrameStyle = style & FWS_ADDTOTITLE;
    HINSTANCE resources = GetResourceHandle();
    m_hIcon = LoadIconA(resources, MAKEINTRESOURCEA(resourceId));
    if (!RegisterWindowClass(kChildClass, CS_DBLCLKS, m_hIcon, nullptr,
                             reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1), nullptr, ChildWndProc))
        return false;
    HINSTANCE instance = GetModuleHandleA(nullptr);
    m_pPendingContext = context;
    bool autoDelete = m_bAutoDelete;
    m_bAutoDelete = false;
    MDICREATESTRUCTA create{};
    create.szClass = kChildClass;
    create.szTitle = "";
    create.hOwner = instance;
    create.x = create.y = create.cx = create.cy = CW_USEDEFAULT;
    create.style = (style & ~FWS_ADDTOTITLE) | WS_CHILD | WS_CLIPCHILDREN;
    create.lParam = reinterpret_cast<LPARAM>(this);
    // The MDI client shows the child at once unless it is created hidden; the template shows
    // it when the document is ready.
    create.style &= ~WS_VISIBLE;
    // While the active child is maximised, the new one opens maximised in its place.
    BOOL maximized = FALSE;
    ::SendMessageA(mdiFrame->m_hWndMDIClient, WM_MDIGETACTIVE, 0,
                   reinterpret_cast<LPARAM>(&maximized));
    if (maximized)
        create.style |= WS_MAXIMIZE;
    auto wnd = reinterpret_cast<HWND>(::SendMessageA(mdiFrame->m_hWndMDIClient, WM_MDICREATE, 0,
                                                     reinterpret_cast<LPARAM>(&create)));
    m_bAutoDelete = autoDelete;
    m_pPendingContext = nullptr;
    if (m_hIcon)
        ::SendMessageA(wnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
    return wnd != nullptr && wnd == m_hWnd;
}

CMDIFrameWnd* CMDIChildWnd::GetMDIFrame() const {
    HWND client = GetParent(m_hWnd);
    return dynamic_cast<CMDIFrameWnd*>(FromHandle(client ? GetParent(client) : nullptr));
}

void CMDIChildWnd::MDIActivate() {
    ::SendMessageA(GetParent(m_hWnd), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

void CMDIChildWnd::ActivateFrame(int showCommand) {
    ShowWindow(m_hWnd, showCommand);
    MDIActivate();
}

void CMDIChildWnd::DestroyFrame() {
    ::SendMessageA(GetParent(m_hWnd), WM_MDIDESTROY, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

void CMDIChildWnd::OnUpdateFrameTitle() {
    CView* view = GetActiveView();
    CDocument* document = view ? view->GetDocument() : nullptr;
    if (document && GetWindowText() != document->GetTitle())
        SetWindowText(document->GetTitle());
    if (CMDIFrameWnd* frame = GetMDIFrame())
        frame->OnUpdateFrameTitle();
}

LRESULT CMDIChildWnd::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_MDIACTIVATE) {
        LRESULT result = DefWindowProc(msg, wParam, lParam);
        bool activating = reinterpret_cast<HWND>(lParam) == m_hWnd;
        CMDIFrameWnd* frame = GetMDIFrame();
        if (activating && frame) {
            frame->MDISetMenu(m_hMenuShared, FindWindowMenu(m_hMenuShared));
        } else if (!lParam && frame) {
            frame->MDISetMenu(nullptr, nullptr); // the last child is going away
        }
        if (CView* view = GetActiveView())
            view->OnActivateView(activating);
        if (frame)
            frame->OnUpdateFrameTitle();
        return result;
    }
    return CFrameWnd::WindowProc(msg, wParam, lParam);
}

LRESULT CMDIChildWnd::DefWindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    return DefMDIChildProcA(m_hWnd, msg, wParam, lParam);
}
