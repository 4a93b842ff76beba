#pragma once
// Thinning of the sampled event stream: events that change the value the receiver holds by no
// more than a tolerance are dropped, so a dense curve sends fewer events for the same sound.
#include "core/document/curve_data.h"
#include "core/midi/sample_curve.h"

#include <cstdint>
#include <string_view>
#include <variant>

namespace curvio {

// Tolerance 0 turns thinning off: every event passes, byte for byte as without thinning.
inline constexpr std::uint32_t kThinningOff = 0;

// Passes on an event when its kind value lies more than the tolerance away from the value of
// the last event passed on; holds back the others. The first event always passes, and Finish
// passes on the curve's last event when it was held back, so the thinned stream starts and ends
// where the curve does. Between two events passed on, every event held back lies within the
// tolerance of the earlier one's value: that is the value the receiver holds meanwhile.
class ThinningSink {
public:
    ThinningSink(std::uint32_t tolerance, const SampleSink& next);
    void Offer(std::uint32_t tick, std::int32_t kindValue);
    void Finish();

private:
    std::uint32_t m_tolerance;
    const SampleSink& m_next;
    bool m_anyPassed = false;
    std::int32_t m_heldValue = 0;
    bool m_pending = false;
    std::uint32_t m_pendingTick = 0;
    std::int32_t m_pendingValue = 0;
};

// SampleCurve followed by thinning with `tolerance` in the kind's value units (pitch offset,
// pressure or controller value, RPN/NRPN data value). Throws as SampleCurve does.
void SampleCurveThinned(const CCurvioDocData& data, std::uint32_t tolerance,
                        const SampleSink& sink);

// Why a typed tolerance was refused.
enum class ThinToleranceError {
    Negative,   // a minus sign before the digits
    NotANumber, // empty, or anything but decimal digits (blanks around them aside)
    TooLarge,   // more than kMaxThinTolerance
};

inline constexpr std::uint32_t kMaxThinTolerance = 4294967295u;

// Reads a tolerance as the user types it: decimal digits, blanks around them allowed.
std::variant<std::uint32_t, ThinToleranceError> ParseThinTolerance(std::string_view text);

} // namespace curvio
