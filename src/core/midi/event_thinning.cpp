#include "core/midi/event_thinning.h"

namespace curvio {

ThinningSink::ThinningSink(std::uint32_t tolerance, const SampleSink& next)
    : m_tolerance(tolerance), m_next(next) {}

void ThinningSink::Offer(std::uint32_t tick, std::int32_t kindValue) {
    const std::int64_t distance = std::int64_t{kindValue} - m_heldValue;
    const std::int64_t tolerance = m_tolerance;
    if (m_anyPassed && distance <= tolerance && -distance <= tolerance) {
        m_pending = true;
        m_pendingTick = tick;
        m_pendingValue = kindValue;
        return;
    }
    m_anyPassed = true;
    m_pending = false;
    m_heldValue = kindValue;
    m_next(tick, kindValue);
}

void ThinningSink::Finish() {
    if (m_pending) {
        m_pending = false;
        m_next(m_pendingTick, m_pendingValue);
    }
}

void SampleCurveThinned(const CCurvioDocData& data, std::uint32_t tolerance,
                        const SampleSink& sink) {
    if (tolerance == kThinningOff) {
        SampleCurve(data, sink);
        return;
    }
    ThinningSink thinning(tolerance, sink);
    SampleCurve(data, [&thinning](std::uint32_t tick, std::int32_t kindValue) {
        thinning.Offer(tick, kindValue);
    });
    thinning.Finish();
}

} // namespace curvio
