/*
 * Thins a stream of sampled events on its way to another sink, and reads the tolerance a user
 * types. SampleCurveThinned puts a ThinningSink between SampleCurve and the caller's sink, and
 * must call Finish afterwards or a held-back last event would be lost.
 */
#include "core/midi/event_thinning.h"

#include <charconv>

namespace curvio {

// The next sink is kept by reference and must outlive this object.
ThinningSink::ThinningSink(std::uint32_t tolerance, const SampleSink& next)
    : m_tolerance(tolerance), m_next(next) {}

void ThinningSink::Offer(std::uint32_t tick, std::int32_t kindValue) {
    // Computed in 64 bits, since the difference of two 32-bit values can overflow. The comparison
    // is with the last value passed on, so slow drift adds up: with tolerance 2, the values 10,
    // 11, 12, 13 pass on 10 and 13.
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
    // Zero needs this bypass, because a ThinningSink with tolerance 0 would still drop repeats of
    // an equal value.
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

std::variant<std::uint32_t, ThinToleranceError> ParseThinTolerance(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    // Tested before the digit check, which would report "-5" as not a number; a lone "-" still
    // ends up there.
    if (text.size() > 1 && text.front() == '-' && text[1] >= '0' && text[1] <= '9') {
        return ThinToleranceError::Negative;
    }
    if (text.empty() || text.front() < '0' || text.front() > '9') {
        return ThinToleranceError::NotANumber;
    }
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Range comes before trailing characters, so a number too large is reported as such even with
    // letters after it.
    if (error == std::errc::result_out_of_range) {
        return ThinToleranceError::TooLarge;
    }
    if (end != text.data() + text.size()) {
        return ThinToleranceError::NotANumber;
    }
    return value;
}

} // namespace curvio
