#include "framework/dialogs/property_sheet.h"

#include "framework/window/context_help.h"
#include "framework/dialogs/dialog.h"
#include "framework/docview/html_help.h"
#include "framework/system/resource_module.h"
#include "framework/system/wait_cursor.h"
#include "framework/docview/win_app.h"

#include <cstdint>

namespace {
// The sheet's buttons, whose help requests give no page topic.
constexpr int kHelpButton = 9;
constexpr int kApplyButton = 12321;

// Adds the question-mark button to a sheet template before the sheet is made from it; the
// template is either the classic or the extended layout.
void AddContextHelpStyle(void* dialogTemplate) {
    auto* words = static_cast<std::uint16_t*>(dialogTemplate);
    DWORD* exStyle = words[1] == 0xFFFF
                         ? reinterpret_cast<DWORD*>(static_cast<char*>(dialogTemplate) + 8)
                         : &static_cast<DLGTEMPLATE*>(dialogTemplate)->dwExtendedStyle;
    *exStyle |= WS_EX_CONTEXTHELP;
}
} // namespace

void ttPropertyPageEx::SetModified(bool changed) {
    HWND sheet = m_hWnd ? GetParent(m_hWnd) : nullptr;
    if (!sheet)
        return;
    ::SendMessageA(sheet, changed ? PSM_CHANGED : PSM_UNCHANGED, reinterpret_cast<WPARAM>(m_hWnd),
                   0);
}

bool ttPropertyPageEx::OnInitDialog() {
    return true;
}

bool ttPropertyPageEx::OnKillActive() {
    return true;
}

bool ttPropertyPageEx::OnApply() {
    return true;
}

void ttPropertyPageEx::OnCommandHelp() {
    ShowApplicationHelp(static_cast<DWORD>(kHelpIdResourceBase + m_nIDTemplate));
}

void ttPropertyPageEx::OnHelpInfo(const HELPINFO& info) {
    if (info.iContextType == HELPINFO_WINDOW && info.dwContextId != 0)
        ShowApplicationHelp(static_cast<DWORD>(info.dwContextId));
}

bool ttPropertyPageEx::OnPageMessage(UINT, WPARAM, LPARAM, INT_PTR&) {
    return false;
}

bool ttPropertyPageEx::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (lParam != 0 && HIWORD(wParam) != BN_CLICKED)
        return OnCmdMsg(NotifyKey(LOWORD(wParam), HIWORD(wParam)), CmdRequest::Notify, nullptr);
    return OnCmdMsg(LOWORD(wParam), CmdRequest::Execute, nullptr);
}

PROPSHEETPAGEA ttPropertyPageEx::Describe() {
    PROPSHEETPAGEA page{};
    page.dwSize = sizeof page;
    page.dwFlags = PSP_HASHELP;
    page.hInstance = GetResourceHandle();
    page.pszTemplate = MAKEINTRESOURCEA(m_nIDTemplate);
    page.pfnDlgProc = PageProc;
    page.lParam = reinterpret_cast<LPARAM>(this);
    return page;
}

bool ttPropertyPageEx::OnSheetNotify(const NMHDR& header, INT_PTR& result) {
    switch (header.code) {
    case PSN_KILLACTIVE:
        result = OnKillActive() ? FALSE : TRUE;
        return true;
    case PSN_APPLY:
        result = OnApply() ? PSNRET_NOERROR : PSNRET_INVALID_NOCHANGEPAGE;
        return true;
    case PSN_HELP:
        OnCommandHelp();
        result = 0;
        return true;
    default:
        return false;
    }
}

INT_PTR CALLBACK ttPropertyPageEx::PageProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<ttPropertyPageEx*>(GetWindowLongPtrA(wnd, DWLP_USER));
    if (msg == WM_INITDIALOG) {
        self =
            reinterpret_cast<ttPropertyPageEx*>(reinterpret_cast<PROPSHEETPAGEA*>(lParam)->lParam);
        SetWindowLongPtrA(wnd, DWLP_USER, reinterpret_cast<LONG_PTR>(self));
        self->m_hWnd = wnd;
        if (self->m_pSheet && !self->m_pSheet->m_hWnd)
            self->m_pSheet->Attach(GetParent(wnd));
        ApplyDialogFont(wnd);
        return self->OnInitDialog() ? TRUE : FALSE;
    }
    if (!self)
        return FALSE;
    INT_PTR result = 0;
    switch (msg) {
    case WM_NCDESTROY:
        SetWindowLongPtrA(wnd, DWLP_USER, 0);
        self->m_hWnd = nullptr;
        return FALSE;
    case WM_COMMAND:
        return self->OnCommand(wParam, lParam) ? TRUE : FALSE;
    case WM_COMMANDHELP:
        self->OnCommandHelp();
        return TRUE;
    case WM_HELP:
        self->OnHelpInfo(*reinterpret_cast<const HELPINFO*>(lParam));
        return TRUE;
    case WM_NOTIFY: {
        const auto& header = *reinterpret_cast<const NMHDR*>(lParam);
        if (header.hwndFrom == GetParent(wnd) && self->OnSheetNotify(header, result)) {
            SetWindowLongPtrA(wnd, DWLP_MSGRESULT, result);
            return TRUE;
        }
        break;
    }
    default:
        break;
    }
    if (self->OnPageMessage(msg, wParam, lParam, result)) {
        SetWindowLongPtrA(wnd, DWLP_MSGRESULT, result);
        return TRUE;
    }
    return FALSE;
}

ttPropertySheetEx::ttPropertySheetEx(UINT captionId, HWND parent)
    : m_nIDCaption(captionId), m_hParent(parent) {}

ttPropertySheetEx::~ttPropertySheetEx() {
    for (ttPropertyPageEx* page : m_pages)
        page->m_pSheet = nullptr;
}

void ttPropertySheetEx::AddPage(ttPropertyPageEx& page) {
    page.m_pSheet = this;
    m_pages.push_back(&page);
}

INT_PTR ttPropertySheetEx::DoModal() {
    const INITCOMMONCONTROLSEX classes{sizeof classes,
                                       ICC_BAR_CLASSES | ICC_UPDOWN_CLASS | ICC_TAB_CLASSES};
    InitCommonControlsEx(&classes);
    std::vector<PROPSHEETPAGEA> pages;
    for (ttPropertyPageEx* page : m_pages)
        pages.push_back(page->Describe());
    const std::string caption = LoadResString(m_nIDCaption);
    PROPSHEETHEADERA header{};
    header.dwSize = sizeof header;
    header.dwFlags = PSH_PROPSHEETPAGE | PSH_USECALLBACK | PSH_HASHELP;
    header.hwndParent = m_hParent;
    header.hInstance = GetResourceHandle();
    header.pszCaption = caption.c_str();
    header.nPages = static_cast<UINT>(pages.size());
    header.nStartPage = 0;
    header.ppsp = pages.data();
    header.pfnCallback = SheetCallback;
    INT_PTR result;
    {
        CWaitCursor wait;
        result = PropertySheetA(&header);
    }
    Detach();
    return result;
}

int CALLBACK ttPropertySheetEx::SheetCallback(HWND, UINT msg, LPARAM lParam) {
    if (msg == PSCB_PRECREATE && lParam)
        AddContextHelpStyle(reinterpret_cast<void*>(lParam));
    return 0;
}

void ttPropertySheetEx::Attach(HWND sheet) {
    m_hWnd = sheet;
    SetWindowSubclass(sheet, SheetProc, 1, reinterpret_cast<DWORD_PTR>(this));
}

void ttPropertySheetEx::Detach() {
    if (m_hWnd && IsWindow(m_hWnd))
        RemoveWindowSubclass(m_hWnd, SheetProc, 1);
    m_hWnd = nullptr;
}

void ttPropertySheetEx::OnHelpInfo(const HELPINFO& info) {
    if (ShowPromptHelp())
        return;
    if (info.iContextType != HELPINFO_WINDOW)
        return;
    auto* control = static_cast<HWND>(info.hItemHandle);
    if (GetParent(control) != m_hWnd)
        return;
    switch (info.iCtrlId) {
    case IDOK:
    case IDCANCEL:
    case kHelpButton:
    case kApplyButton:
        return;
    default:
        break;
    }
    if (HWND page = PropSheet_GetCurrentPageHwnd(m_hWnd))
        ::SendMessageA(page, WM_COMMANDHELP, 0, 0);
}

LRESULT CALLBACK ttPropertySheetEx::SheetProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam,
                                              UINT_PTR, DWORD_PTR self) {
    auto* sheet = reinterpret_cast<ttPropertySheetEx*>(self);
    switch (msg) {
    case WM_HELP:
        sheet->OnHelpInfo(*reinterpret_cast<const HELPINFO*>(lParam));
        return TRUE;
    case WM_NCDESTROY:
        RemoveWindowSubclass(wnd, SheetProc, 1);
        sheet->m_hWnd = nullptr;
        break;
    default:
        break;
    }
    return DefSubclassProc(wnd, msg, wParam, lParam);
}
