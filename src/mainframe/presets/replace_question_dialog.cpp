/*
 * Shows a yes, no or yes-to-all question and hands the pressed button's id back as the dialog's
 * result through EndDialog.
 */
#include "mainframe/presets/replace_question_dialog.h"

#include "resources/resource_ids.h"

CReplaceQuestionDialog::CReplaceQuestionDialog(HWND parent, std::string text)
    : CDialogEx(IDD_REPLACE_QUESTION, parent), m_text(std::move(text)) {}

bool CReplaceQuestionDialog::OnInitDialog() {
    CDialogEx::OnInitDialog();
    SetDlgItemTextA(m_hWnd, IDC_REPLACE_QUESTION_TEXT, m_text.c_str());
    SendDlgItemMessageA(m_hWnd, IDC_REPLACE_QUESTION_ICON, STM_SETICON,
                        reinterpret_cast<WPARAM>(LoadIcon(nullptr, IDI_QUESTION)), 0);
    MessageBeep(MB_ICONQUESTION);
    return true;
}

bool CReplaceQuestionDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    switch (LOWORD(wParam)) {
    case IDYES:
    case IDNO:
    case IDC_YES_TO_ALL:
        // The control ids double as the answers, so the result can be compared with IDYES, IDNO or
        // IDC_YES_TO_ALL directly.
        EndDialog(LOWORD(wParam));
        return true;
    case IDCANCEL: // the close box and Escape keep the document
        EndDialog(IDNO);
        return true;
    default:
        return CDialogEx::OnCommand(wParam, lParam);
    }
}
