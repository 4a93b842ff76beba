#pragma once
// The settings every new curve document starts with, kept as one packed record so that the
// new-document page and each new document read the same bytes.
#include "core/document/curve_data.h"
#include "core/document/document_values.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace curvio {

struct NewDocumentDefaults {
    static constexpr std::size_t kSize = 32;

    EventKind m_eventKind = kDefaultEventKind;
    std::uint8_t m_channel = kDefaultChannel;
    std::array<std::uint8_t, 6> m_padding2{};
    double m_step = kDefaultStep;
    double m_zoom = kDefaultZoom;
    std::uint8_t m_beatsPerMeasure = kDefaultBeatsPerMeasure;
    std::uint8_t m_beatUnit = kDefaultBeatUnit;
    std::uint16_t m_tpqn = kDefaultTpqn;
    std::array<std::uint8_t, 4> m_padding28{};

    // A value shorter than the record is ignored (the built-in defaults stay); a longer one
    // gives its first 32 bytes. Each field outside its range takes its built-in default, except
    // the step, which is forced into 0.001..1 as a document's step is; a step that is not a
    // number takes the default.
    static NewDocumentDefaults FromStored(std::span<const std::uint8_t> stored);

    std::array<std::uint8_t, kSize> ToBytes() const;

    // Gives a new document these settings; its curve and parameter label are left alone.
    void ApplyTo(CCurvioDocData& doc) const;

    bool operator==(const NewDocumentDefaults&) const = default;
};

} // namespace curvio
