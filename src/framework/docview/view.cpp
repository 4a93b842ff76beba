#include "framework/docview/view.h"

#include "framework/docview/document.h"
#include "framework/docview/frame_wnd.h"

namespace {
const char kViewClass[] = "CurvioView";
}

CView::CView() = default;

CFrameWnd* CView::GetParentFrame() const {
    for (HWND wnd = GetParent(m_hWnd); wnd; wnd = GetParent(wnd))
        if (auto* frame = dynamic_cast<CFrameWnd*>(FromHandle(wnd)))
            return frame;
    return nullptr;
}

bool CView::PreCreateWindow(CREATESTRUCTA& create) {
    create.lpszClass = kViewClass;
    return RegisterWindowClass(kViewClass, CS_DBLCLKS, nullptr, nullptr,
                               reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
}

bool CView::Create(HWND parent, UINT id, CCreateContext* context) {
    CREATESTRUCTA create{};
    create.style = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN;
    create.dwExStyle = WS_EX_CLIENTEDGE;
    if (!PreCreateWindow(create))
        return false;
    if (context && context->m_pCurrentDoc)
        context->m_pCurrentDoc->AddView(this);
    if (!CreateEx(create.dwExStyle, create.lpszClass, "", create.style, 0, 0, 0, 0, parent,
                  reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)))) {
        if (m_pDocument)
            m_pDocument->RemoveView(this);
        return false;
    }
    return true;
}

void CView::OnInitialUpdate() {
    OnUpdate(nullptr, 0);
}

void CView::OnUpdate(CView*, LPARAM) {
    InvalidateRect(m_hWnd, nullptr, TRUE);
}

void CView::OnDraw(HDC) {}

void CView::OnActivateView(bool) {}

bool CView::OnCmdMsg(UINT id, CmdRequest request, CCmdUI* ui) {
    if (CCmdTarget::OnCmdMsg(id, request, ui))
        return true;
    return m_pDocument && m_pDocument->OnCmdMsg(id, request, ui);
}

void CView::OnPaint() {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(m_hWnd, &paint);
    OnDraw(dc);
    EndPaint(m_hWnd, &paint);
}

LRESULT CView::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_MOUSEACTIVATE) {
        // Clicking a view makes it the active view of its frame.
        LRESULT result = CWnd::WindowProc(msg, wParam, lParam);
        if (auto* frame = GetParentFrame())
            frame->SetActiveView(this);
        return result;
    }
    return CWnd::WindowProc(msg, wParam, lParam);
}

void CView::OnDestroy() {
    if (auto* frame = GetParentFrame())
        if (frame->GetActiveView() == this)
            frame->SetActiveView(nullptr);
    if (m_pDocument)
        m_pDocument->RemoveView(this);
}

void CView::PostNcDestroy() {
    delete this;
}
