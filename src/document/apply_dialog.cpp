/*
 * Runs one sequence for Apply and OK: store the fields, report the change, show the fields again.
 * OK then goes on to CDialogEx.
 */
#include "document/apply_dialog.h"

#include "resources/resource_ids.h"

CApplyDialog::CApplyDialog(UINT templateId, HWND parent, curvio::CCurvioDocData& data,
                           std::function<void()> applied)
    : CDialogEx(templateId, parent), m_data(data), m_applied(std::move(applied)) {}

std::string CApplyDialog::FieldText(int id) const {
    // Longer text is cut to 127 characters and the null.
    char text[128] = {};
    GetDlgItemTextA(m_hWnd, id, text, sizeof text);
    return text;
}

void CApplyDialog::Apply() {
    StoreFields();
    m_applied();
    // Comes last so that values changed by StoreFields or m_applied appear.
    ShowFields();
}

void CApplyDialog::OnOK() {
    Apply();
    CDialogEx::OnOK();
}

bool CApplyDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == IDC_APPLY && HIWORD(wParam) == BN_CLICKED) {
        Apply();
        return true;
    }
    return CDialogEx::OnCommand(wParam, lParam);
}
