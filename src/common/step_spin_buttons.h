#pragma once
// Spin buttons with their steps filled in: one that steps the whole number in its buddy within a
// range, and one that hands each step to a function of its owner.
#include "common/spin_button.h"

#include <functional>

class CNumberSpinButton : public CSpinButton {
public:
    CNumberSpinButton(int minimum, int maximum, int smallStep, int largeStep)
        : m_min(minimum), m_max(maximum), m_small(smallStep), m_large(largeStep) {}

protected:
    void OnLargeStepDown() override { Apply(-m_large); }
    void OnLargeStepUp() override { Apply(m_large); }
    void OnSmallStepDown() override { Apply(-m_small); }
    void OnSmallStepUp() override { Apply(m_small); }

private:
    // The buddy's number (text that is no number reads as 0) plus `delta`, kept in the range,
    // written back when the buddy does not show it already.
    void Apply(int delta);

    int m_min;
    int m_max;
    int m_small;
    int m_large;
};

class CCallbackSpinButton : public CSpinButton {
public:
    // `step` gets +1 or -1 and whether the step is a large one.
    using StepFunction = std::function<void(int direction, bool large)>;
    explicit CCallbackSpinButton(StepFunction step) : m_step(std::move(step)) {}

protected:
    void OnLargeStepDown() override { m_step(-1, true); }
    void OnLargeStepUp() override { m_step(1, true); }
    void OnSmallStepDown() override { m_step(-1, false); }
    void OnSmallStepUp() override { m_step(1, false); }

private:
    StepFunction m_step;
};
