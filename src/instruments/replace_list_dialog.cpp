#include "instruments/replace_list_dialog.h"

#include "framework/docview/app_prompt.h"
#include "framework/system/resource_format.h"
#include "framework/system/resource_module.h"
#include "instruments/setup_texts.h"
#include "resources/resource_ids.h"

CReplaceListDialog::CReplaceListDialog(HWND parent, std::string question)
    : CDialogEx(IDD_REPLACE_LIST, parent), m_question(std::move(question)) {}

bool CReplaceListDialog::OnInitDialog() {
    CDialogEx::OnInitDialog();
    SetDlgItemTextA(m_hWnd, IDC_REPLACE_TEXT, m_question.c_str());
    ::SendDlgItemMessageA(m_hWnd, IDC_REPLACE_ICON, STM_SETICON,
                          reinterpret_cast<WPARAM>(LoadIconA(nullptr, IDI_QUESTION)), 0);
    if (HMENU system = GetSystemMenu(m_hWnd, FALSE))
        DeleteMenu(system, SC_CLOSE, MF_BYCOMMAND);
    MessageBeep(MB_ICONQUESTION);
    return true;
}

// Escape is no answer.
void CReplaceListDialog::OnCancel() {}

bool CReplaceListDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    switch (LOWORD(wParam)) {
    case IDYES:
    case IDNO:
    case IDC_REPLACE_YES_TO_ALL:
        EndDialog(LOWORD(wParam));
        return true;
    default:
        return CDialogEx::OnCommand(wParam, lParam);
    }
}

curvio::ReplaceListQuestion ReplaceQuestionFor(HWND owner) {
    return [owner](std::string_view list, curvio::ParameterKind kind) {
        // A question that does not fit its arguments is shown as a failure and answered No.
        const std::optional<std::string> question =
            FormatResString(AppPrompt(), IDS_MERGE_REPLACE_LIST, {list, KindDisplayName(kind)});
        if (!question)
            return curvio::ReplaceAnswer::No;
        switch (CReplaceListDialog(owner, *question).DoModal()) {
        case IDYES:
            return curvio::ReplaceAnswer::Yes;
        case IDC_REPLACE_YES_TO_ALL:
            return curvio::ReplaceAnswer::YesToAll;
        default:
            return curvio::ReplaceAnswer::No;
        }
    };
}
