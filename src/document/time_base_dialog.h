#pragma once
// The time base dialog: beats per measure (1..99, with a spin button of steps 1 and 10), the
// beat unit and the ticks per quarter note of a curve document. Apply and OK store them.
#include "document/apply_dialog.h"
#include "common/step_spin_buttons.h"

class TimeBaseDialog : public CApplyDialog {
public:
    // `applied` runs after each stored change (the document checkpoints, rebuilds its geometry
    // and refreshes the bars).
    TimeBaseDialog(HWND parent, curvio::CCurvioDocData& data, std::function<void()> applied);

protected:
    bool OnInitDialog() override;
    void StoreFields() override;
    void ShowFields() override;

private:
    CNumberSpinButton m_spin;
};
