#include "core/settings/new_document_defaults.h"

#include "core/settings/byte_io.h"
#include "core/settings/record_bytes.h"

#include <algorithm>
#include <cmath>

namespace curvio {

namespace {

template <typename T, std::size_t N> bool IsOneOf(T v, const std::array<T, N>& choices) {
    return std::find(choices.begin(), choices.end(), v) != choices.end();
}

} // namespace

NewDocumentDefaults NewDocumentDefaults::FromStored(std::span<const std::uint8_t> stored) {
    const auto whole = WholeStored<kSize>(stored);
    NewDocumentDefaults d;
    if (!whole) {
        return d;
    }
    const auto& b = *whole;
    if (b[0] < kEventKindCount) {
        d.m_eventKind = static_cast<EventKind>(b[0]);
    }
    if (b[1] < kChannelCount) {
        d.m_channel = b[1];
    }
    std::copy_n(b.begin() + 2, d.m_padding2.size(), d.m_padding2.begin());
    d.m_step = ClampStep(bytes::GetF64(b, 8));
    const double zoom = bytes::GetF64(b, 16);
    if (zoom >= kMinZoom && zoom <= kMaxZoom) {
        d.m_zoom = zoom;
    }
    if (b[24] >= 1 && b[24] <= kMaxBeats) {
        d.m_beatsPerMeasure = b[24];
    }
    if (IsOneOf(b[25], kBeatUnits)) {
        d.m_beatUnit = b[25];
    }
    if (const std::uint16_t tpqn = bytes::GetU16(b, 26); IsOneOf(tpqn, kTicksPerQuarterChoices)) {
        d.m_tpqn = tpqn;
    }
    std::copy_n(b.begin() + 28, d.m_padding28.size(), d.m_padding28.begin());
    return d;
}

std::array<std::uint8_t, NewDocumentDefaults::kSize> NewDocumentDefaults::ToBytes() const {
    std::array<std::uint8_t, kSize> b{};
    b[0] = static_cast<std::uint8_t>(m_eventKind);
    b[1] = m_channel;
    std::copy(m_padding2.begin(), m_padding2.end(), b.begin() + 2);
    bytes::PutF64(b, 8, m_step);
    bytes::PutF64(b, 16, m_zoom);
    b[24] = m_beatsPerMeasure;
    b[25] = m_beatUnit;
    bytes::PutU16(b, 26, m_tpqn);
    std::copy(m_padding28.begin(), m_padding28.end(), b.begin() + 28);
    return b;
}

void NewDocumentDefaults::ApplyTo(CCurvioDocData& doc) const {
    doc.m_eventKind = m_eventKind;
    doc.m_channel = m_channel;
    doc.m_step = m_step;
    doc.m_zoom = m_zoom;
    doc.m_beatsPerMeasure = m_beatsPerMeasure;
    doc.m_beatUnit = m_beatUnit;
    doc.m_tpqn = m_tpqn;
}

} // namespace curvio
