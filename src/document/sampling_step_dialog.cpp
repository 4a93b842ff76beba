#include "document/sampling_step_dialog.h"

#include "core/bars/toolbar_values.h"
#include "resources/resource_ids.h"

namespace {
constexpr int kSpinWidth = 17;
} // namespace

CSamplingStepDialog::CSamplingStepDialog(HWND parent, curvio::CCurvioDocData& data,
                                         std::function<void()> applied)
    : CDialogEx(IDD_SAMPLING_STEP, parent), m_data(data), m_applied(std::move(applied)),
      m_spin([this](int direction, bool large) {
          m_spin.SetBuddyText(curvio::SpinStepText(m_spin.BuddyText(), direction, large));
      }) {}

bool CSamplingStepDialog::OnInitDialog() {
    CDialogEx::OnInitDialog();
    m_spin.Create(kSpinWidth, m_hWnd, GetDlgItem(m_hWnd, IDC_STEP_EDIT), 0);
    Show(m_data.m_step);
    return true;
}

double CSamplingStepDialog::EditValue() const {
    char text[64] = {};
    GetDlgItemTextA(m_hWnd, IDC_STEP_EDIT, text, sizeof text);
    return curvio::ParseStepText(text);
}

void CSamplingStepDialog::Show(double step) {
    SetDlgItemTextA(m_hWnd, IDC_STEP_EDIT, curvio::FormatStep(step).c_str());
}

void CSamplingStepDialog::Apply() {
    m_data.m_step = EditValue();
    Show(m_data.m_step);
    m_applied();
}

void CSamplingStepDialog::OnOK() {
    Apply();
    CDialogEx::OnOK();
}

bool CSamplingStepDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == IDC_APPLY && HIWORD(wParam) == BN_CLICKED) {
        Apply();
        return true;
    }
    return CDialogEx::OnCommand(wParam, lParam);
}
