#include "common/replace_question_dialog.h"

#include "resources/resource_ids.h"

CReplaceQuestionDialog::CReplaceQuestionDialog(HWND parent, std::string caption,
                                               std::string question)
    : CDialogEx(IDD_REPLACE_QUESTION, parent), m_caption(std::move(caption)),
      m_question(std::move(question)) {}

bool CReplaceQuestionDialog::OnInitDialog() {
    CDialogEx::OnInitDialog();
    ::SetWindowTextA(m_hWnd, m_caption.c_str());
    SetDlgItemTextA(m_hWnd, IDC_REPLACE_QUESTION_TEXT, m_question.c_str());
    ::SendDlgItemMessageA(m_hWnd, IDC_REPLACE_QUESTION_ICON, STM_SETICON,
                          reinterpret_cast<WPARAM>(LoadIconA(nullptr, IDI_QUESTION)), 0);
    if (HMENU system = GetSystemMenu(m_hWnd, FALSE))
        DeleteMenu(system, SC_CLOSE, MF_BYCOMMAND);
    MessageBeep(MB_ICONQUESTION);
    return true;
}

void CReplaceQuestionDialog::OnCancel() {
    EndDialog(IDNO);
}

bool CReplaceQuestionDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    switch (LOWORD(wParam)) {
    case IDYES:
    case IDNO:
    case IDC_YES_TO_ALL:
        EndDialog(LOWORD(wParam));
        return true;
    default:
        return CDialogEx::OnCommand(wParam, lParam);
    }
}
