#include "common/step_spin_buttons.h"

#include <algorithm>
#include <cstdlib>
#include <string>

void CNumberSpinButton::Apply(int delta) {
    // Held well inside the range of the sum, so that a huge typed number cannot overflow it.
    const long long number = std::clamp(std::strtoll(BuddyText().c_str(), nullptr, 10),
                                        -1'000'000'000LL, 1'000'000'000LL);
    // Comparing with the text rather than with the last value written keeps the buddy right
    // after the user typed over it.
    SetBuddyText(std::to_string(std::clamp<long long>(number + delta, m_min, m_max)));
}
