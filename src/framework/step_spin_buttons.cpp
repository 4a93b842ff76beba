#include "framework/step_spin_buttons.h"

#include <algorithm>
#include <cstdlib>
#include <string>

void CNumberSpinButton::Apply(int delta) {
    char text[32] = {};
    ::GetWindowTextA(Buddy(), text, sizeof text);
    // Held well inside the range of the sum, so that a huge typed number cannot overflow it.
    const long long number =
        std::clamp(std::strtoll(text, nullptr, 10), -1'000'000'000LL, 1'000'000'000LL);
    const long long value = std::clamp<long long>(number + delta, m_min, m_max);
    const std::string shown = std::to_string(value);
    // Comparing with the text rather than with the last value written keeps the buddy right
    // after the user typed over it.
    if (shown != text)
        ::SetWindowTextA(Buddy(), shown.c_str());
}
