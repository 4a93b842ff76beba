/*
 * Turns a curve document into the bytes of a MIDI file. The document's settings fill a track
 * format, the thinned samples go into an event table, and the writer lays out both.
 */
#include "core/midi/smf_image.h"

#include "core/document/curve_ops.h"
#include "core/midi/event_thinning.h"
#include "core/midi/smf_writer.h"

namespace curvio {

std::optional<std::vector<std::uint8_t>>
BuildSmfImage(const CCurvioDocData& data, std::int32_t parameter, std::uint32_t thinTolerance) {
    if (!IsCurveComplete(data)) {
        return std::nullopt;
    }
    SmfTrackFormat format;
    format.eventKind = data.m_eventKind;
    format.channel = data.m_channel;
    format.ticksPerQuarterNote = data.m_tpqn;
    format.beatsPerMeasure = data.m_beatsPerMeasure;
    format.beatUnit = data.m_beatUnit;
    format.parameter = parameter;

    SmfEventTable table;
    SampleCurveThinned(data, thinTolerance, [&](std::uint32_t tick, std::int32_t kindValue) {
        // Packing reads the kind and parameter from `format`, so those must be set before sampling
        // starts.
        table.Insert(tick, SmfEventValue(format, kindValue));
    });
    return WriteSmfImage(format, table);
}

} // namespace curvio
