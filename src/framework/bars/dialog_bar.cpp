#include "framework/bars/dialog_bar.h"

#include "framework/system/resource_module.h"

CDialogBar::~CDialogBar() {
    if (m_hWnd)
        ::DestroyWindow(m_hWnd);
}

INT_PTR CALLBACK CDialogBar::DialogProc(HWND, UINT, WPARAM, LPARAM) {
    // The dialog manager gives the controls their keyboard behaviour; every message is the
    // bar's, through its subclass.
    return FALSE;
}

bool CDialogBar::Create(HWND parent, UINT templateId, DWORD barStyle, UINT id) {
    HWND wnd = CreateDialogParamA(GetResourceHandle(), MAKEINTRESOURCEA(templateId), parent,
                                  DialogProc, 0);
    if (!wnd)
        return false;
    if ((GetWindowLongA(wnd, GWL_STYLE) & WS_CHILD) == 0) {
        ::DestroyWindow(wnd);
        return false;
    }
    if (!Attach(wnd))
        return false;
    SetWindowLongPtrA(wnd, GWLP_ID, static_cast<LONG_PTR>(id));
    m_dwBarStyle = barStyle;
    RECT rect{};
    GetWindowRect(wnd, &rect);
    m_sizeDefault = SIZE{rect.right - rect.left, rect.bottom - rect.top};
    ShowWindow(wnd, SW_SHOWNA);
    return true;
}

SIZE CDialogBar::CalcFixedLayout(bool stretch, bool horz) {
    if (!stretch)
        return m_sizeDefault;
    return horz ? SIZE{32767, m_sizeDefault.cy} : SIZE{m_sizeDefault.cx, 32767};
}
