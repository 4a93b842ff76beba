#include "favorites/fav_name_dialog.h"

#include "core/favorites/fav_names.h"
#include "favorites/system_code_page.h"
#include "framework/docview/app_prompt.h"
#include "framework/system/resource_format.h"
#include "resources/resource_ids.h"

FavNameDialog::FavNameDialog(HWND parent, std::string title, std::string prompt, std::string name)
    : CDialogEx(IDD_FAV_NAME, parent), m_strTitle(std::move(title)), m_strPrompt(std::move(prompt)),
      m_strName(std::move(name)) {}

bool FavNameDialog::OnInitDialog() {
    CDialogEx::OnInitDialog();
    SetWindowText(m_strTitle);
    SetDlgItemTextA(m_hWnd, IDC_FAV_NAME_PROMPT, m_strPrompt.c_str());
    SendDlgItemMessageA(m_hWnd, IDC_FAV_NAME_EDIT, EM_LIMITTEXT, curvio::kMaxPathChars, 0);
    SetDlgItemTextA(m_hWnd, IDC_FAV_NAME_EDIT, m_strName.c_str());
    SendDlgItemMessageA(m_hWnd, IDC_FAV_NAME_EDIT, EM_SETSEL, 0, -1);
    UpdateOk();
    return true;
}

void FavNameDialog::UpdateOk() {
    EnableWindow(GetDlgItem(m_hWnd, IDOK),
                 GetWindowTextLengthA(GetDlgItem(m_hWnd, IDC_FAV_NAME_EDIT)) > 0);
}

bool FavNameDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == IDC_FAV_NAME_EDIT && HIWORD(wParam) == EN_CHANGE) {
        UpdateOk();
        return true;
    }
    return CDialogEx::OnCommand(wParam, lParam);
}

void FavNameDialog::OnOK() {
    const std::string name = DialogItemText(m_hWnd, IDC_FAV_NAME_EDIT);
    if (name.empty())
        return;
    if (!curvio::IsPlainFileName(SystemCodePageText(), name)) {
        ShowResMessage(AppPrompt(), IDS_FAV_BAD_NAME, {name}, MB_OK | MB_ICONEXCLAMATION);
        SetFocus(GetDlgItem(m_hWnd, IDC_FAV_NAME_EDIT));
        return;
    }
    m_strName = name;
    EndDialog(IDOK);
}
