#pragma once
// The sampling step dialog: the document's step in an edit box with a spin button (0.001 a
// small step, 0.01 a large one), shown with three decimals and kept in 0.001..1.0. Apply and OK
// store the edit's value in the document.
#include "document/apply_dialog.h"
#include "common/step_spin_buttons.h"

class CSamplingStepDialog : public CApplyDialog {
public:
    // `applied` runs after each stored value (the document checkpoints and redraws).
    CSamplingStepDialog(HWND parent, curvio::CCurvioDocData& data, std::function<void()> applied);

protected:
    bool OnInitDialog() override;
    void StoreFields() override;
    void ShowFields() override;

private:
    CCallbackSpinButton m_spin;
};
