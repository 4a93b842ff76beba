#include "framework/dialogs/dialog.h"

#include "framework/docview/html_help.h"
#include "framework/system/resource_module.h"
#include "framework/window/context_help.h"

namespace {
BOOL CALLBACK SetChildFont(HWND child, LPARAM font) {
    ::SendMessageA(child, WM_SETFONT, static_cast<WPARAM>(font), TRUE);
    return TRUE;
}

// Messages the dialog manager answers with the dialog procedure's return value itself rather
// than with DWLP_MSGRESULT.
bool AnsweredByReturnValue(UINT msg) {
    switch (msg) {
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
    case WM_COMPAREITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_QUERYDRAGICON:
        return true;
    default:
        return false;
    }
}
} // namespace

void ApplyDialogFont(HWND dialog) {
    HWND root = GetAncestor(dialog, GA_ROOTOWNER);
    auto font = root && root != dialog
                    ? static_cast<WPARAM>(::SendMessageA(root, WM_QUERYDIALOGFONT, 0, 0))
                    : 0;
    if (!font)
        return;
    EnumChildWindows(dialog, SetChildFont, static_cast<LPARAM>(font));
}

INT_PTR CDialog::DoModal() {
    return DialogBoxParamA(GetResourceHandle(), MAKEINTRESOURCEA(m_nIDTemplate), m_hParent,
                           DialogProc, reinterpret_cast<LPARAM>(this));
}

void CDialog::EndDialog(INT_PTR result) {
    ::EndDialog(m_hWnd, result);
}

bool CDialog::OnInitDialog() {
    return true;
}

void CDialog::OnOK() {
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

void CDialog::OnCommandHelp() {
    ShowApplicationHelp(static_cast<DWORD>(kHelpIdResourceBase + m_nIDTemplate));
}

void CDialog::OnHelpInfo(const HELPINFO& info) {
    if (ShowPromptHelp())
        return;
    if (info.iContextType == HELPINFO_WINDOW && info.dwContextId != 0)
        ShowApplicationHelp(static_cast<DWORD>(info.dwContextId));
    else
        OnCommandHelp();
}

bool CDialog::OnDialogMessage(UINT, WPARAM, LPARAM, INT_PTR&) {
    return false;
}

bool CDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    switch (LOWORD(wParam)) {
    case IDOK:
        OnOK();
        return true;
    case IDCANCEL:
        OnCancel();
        return true;
    default:
        return CWnd::OnCommand(wParam, lParam);
    }
}

INT_PTR CALLBACK CDialog::DialogProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<CDialog*>(GetWindowLongPtrA(wnd, DWLP_USER));
    if (msg == WM_INITDIALOG) {
        self = reinterpret_cast<CDialog*>(lParam);
        SetWindowLongPtrA(wnd, DWLP_USER, lParam);
        self->m_hWnd = wnd;
        return self->OnInitDialog() ? TRUE : FALSE;
    }
    if (!self)
        return FALSE;
    if (msg == WM_NCDESTROY) {
        SetWindowLongPtrA(wnd, DWLP_USER, 0);
        self->m_hWnd = nullptr;
        return FALSE;
    }
    if (msg == WM_COMMAND)
        return self->OnCommand(wParam, lParam) ? TRUE : FALSE;
    INT_PTR result = 0;
    if (self->OnDialogMessage(msg, wParam, lParam, result)) {
        if (AnsweredByReturnValue(msg))
            return result;
        SetWindowLongPtrA(wnd, DWLP_MSGRESULT, result);
        return TRUE;
    }
    if (msg == WM_HELP) {
        self->OnHelpInfo(*reinterpret_cast<const HELPINFO*>(lParam));
        return TRUE;
    }
    return FALSE;
}

bool CDialogEx::OnInitDialog() {
    CDialog::OnInitDialog();
    ApplyDialogFont(m_hWnd);
    return true;
}

bool CDialogEx::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == IDHELP) {
        OnCommandHelp();
        return true;
    }
    return CDialog::OnCommand(wParam, lParam);
}
