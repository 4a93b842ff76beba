#pragma once
// The point properties dialog: a point's time as "measure:beat:tick" and its value in the
// display units of the document's kind, each with a spin button, kept inside the canvas.
// Apply and OK store both in the point.
#include "document/apply_dialog.h"
#include "common/step_spin_buttons.h"

#include <cstdint>

// What the canvas allows: ticks up to its right edge, values between its bottom and top rows.
struct PointLimits {
    std::uint32_t maxTick = 0;
    std::int32_t minValue = 0;
    std::int32_t maxValue = 0;
};

// The limits of the canvas `width` x `height` with the value band starting at `bandTop`.
PointLimits PointLimitsOf(const curvio::CCurvioDocData& data, int width, int height, int bandTop);

class CPointDialog : public CApplyDialog {
public:
    // `applied` runs after each stored change (the document rebuilds, redraws and checkpoints).
    CPointDialog(HWND parent, curvio::CCurvioDocData& data, int index, PointLimits limits,
                 std::function<void()> applied);

protected:
    bool OnInitDialog() override;
    void StoreFields() override;
    void ShowFields() override;

private:
    void StepTime(int direction, bool large);
    void StepValue(int direction, bool large);

    int m_index;
    PointLimits m_limits;
    CCallbackSpinButton m_timeSpin;
    CCallbackSpinButton m_valueSpin;
};
