/*
 * Moves the document's sampling step between m_data and one edit field, with parsing and
 * formatting left to the core functions. The spin button changes the field's text alone, so a step
 * reaches the document only through StoreFields.
 */
#include "document/sampling_step_dialog.h"

#include "core/document/document_values.h"
#include "resources/resource_ids.h"

namespace {
constexpr int kSpinWidth = 17;
} // namespace

CSamplingStepDialog::CSamplingStepDialog(HWND parent, curvio::CCurvioDocData& data,
                                         std::function<void()> applied)
    : CApplyDialog(IDD_SAMPLING_STEP, parent, data, std::move(applied)),
      m_spin([this](int direction, bool large) {
          // The callback names the member that is being constructed. At this point it is merely
          // stored, and m_spin is used once the button is operated.
          m_spin.SetBuddyText(curvio::SpinStepText(m_spin.BuddyText(), direction, large));
      }) {}

bool CSamplingStepDialog::OnInitDialog() {
    CDialogEx::OnInitDialog();
    m_spin.Create(kSpinWidth, m_hWnd, GetDlgItem(m_hWnd, IDC_STEP_EDIT), 0);
    ShowFields();
    return true;
}

void CSamplingStepDialog::StoreFields() {
    m_data.m_step = curvio::ParseStepText(FieldText(IDC_STEP_EDIT));
}

void CSamplingStepDialog::ShowFields() {
    SetDlgItemTextA(m_hWnd, IDC_STEP_EDIT, curvio::FormatStep(m_data.m_step).c_str());
}
