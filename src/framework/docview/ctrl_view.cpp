#include "framework/docview/ctrl_view.h"

#include "framework/docview/document.h"
#include "framework/docview/frame_wnd.h"

#include <commctrl.h>

namespace {
constexpr UINT_PTR kSubclassId = 1;

// The control a notification or owner-draw request comes from.
HWND SenderOf(HWND parent, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_COMMAND:
        return reinterpret_cast<HWND>(lParam);
    case WM_NOTIFY:
        return reinterpret_cast<const NMHDR*>(lParam)->hwndFrom;
    case WM_DRAWITEM:
        return reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)->hwndItem;
    case WM_DELETEITEM:
        return reinterpret_cast<const DELETEITEMSTRUCT*>(lParam)->hwndItem;
    case WM_MEASUREITEM:
        // Menus measure with a zero control id; a control has one.
        return wParam != 0 ? GetDlgItem(parent, static_cast<int>(wParam)) : nullptr;
    default:
        return nullptr;
    }
}
} // namespace

bool ReflectToControl(HWND parent, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    const HWND sender = SenderOf(parent, msg, wParam, lParam);
    if (!sender || sender == parent || GetParent(sender) != parent ||
        !dynamic_cast<CCtrlView*>(CWnd::FromHandle(sender)))
        return false;
    result = ::SendMessageA(sender, WM_REFLECT_BASE + msg, wParam, lParam);
    return true;
}

CCtrlView::CCtrlView(std::string controlClass, DWORD style)
    : m_controlClass(std::move(controlClass)), m_dwControlStyle(style) {}

CCtrlView::~CCtrlView() {
    Detach();
}

bool CCtrlView::Create(HWND parent, UINT id, CCreateContext* context) {
    INITCOMMONCONTROLSEX classes{sizeof classes, ICC_TREEVIEW_CLASSES | ICC_PROGRESS_CLASS};
    InitCommonControlsEx(&classes);
    CREATESTRUCTA create{};
    create.style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | m_dwControlStyle;
    create.dwExStyle = WS_EX_CLIENTEDGE;
    create.lpszClass = m_controlClass.c_str();
    HWND wnd = CreateWindowExA(create.dwExStyle, create.lpszClass, "", create.style, 0, 0, 0, 0,
                               parent, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)),
                               GetModuleHandleA(nullptr), nullptr);
    if (!wnd)
        return false;
    if (!SetWindowSubclass(wnd, SubclassProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this))) {
        ::DestroyWindow(wnd);
        return false;
    }
    m_bSubclassed = true;
    BindHandle(wnd);
    if (context && context->m_pCurrentDoc)
        context->m_pCurrentDoc->AddView(this);
    if (!OnControlCreated()) {
        // The view deletes itself with its window; its caller must not delete it as well, so
        // the window goes only after the caller has been told.
        Detach();
        if (m_pDocument)
            m_pDocument->RemoveView(this);
        ::DestroyWindow(wnd);
        return false;
    }
    return true;
}

void CCtrlView::Detach() {
    if (m_bSubclassed && m_hWnd) {
        RemoveWindowSubclass(m_hWnd, SubclassProc, kSubclassId);
        m_bSubclassed = false;
    }
    UnbindHandle();
}

LRESULT CALLBACK CCtrlView::SubclassProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                         DWORD_PTR data) {
    auto* self = reinterpret_cast<CCtrlView*>(data);
    if (msg == WM_NCDESTROY) {
        const LRESULT result = self->WindowProc(msg, wParam, lParam);
        RemoveWindowSubclass(wnd, SubclassProc, kSubclassId);
        self->m_bSubclassed = false;
        self->UnbindHandle();
        self->PostNcDestroy();
        return result;
    }
    return self->WindowProc(msg, wParam, lParam);
}

LRESULT CCtrlView::DefWindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (m_bSubclassed)
        return DefSubclassProc(m_hWnd, msg, wParam, lParam);
    return CView::DefWindowProc(msg, wParam, lParam);
}

void CCtrlView::OnPaint() {
    DefWindowProc(WM_PAINT, 0, 0);
}
