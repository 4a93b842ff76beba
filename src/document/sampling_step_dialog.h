#pragma once
// The sampling step dialog: the document's step in an edit box with a spin button (0.001 a
// small step, 0.01 a large one), shown with three decimals and kept in 0.001..1.0. Apply and OK
// store the edit's value in the document.
#include "core/document/curve_data.h"
#include "framework/dialog.h"
#include "framework/step_spin_buttons.h"

#include <functional>

class CSamplingStepDialog : public CDialogEx {
public:
    // `applied` runs after each stored value (the document checkpoints and redraws).
    CSamplingStepDialog(HWND parent, curvio::CCurvioDocData& data, std::function<void()> applied);

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void Apply();
    double EditValue() const;
    void Show(double step);

    curvio::CCurvioDocData& m_data;
    std::function<void()> m_applied;
    CCallbackSpinButton m_spin;
};
