#pragma once
// Standard MIDI File images (format 0, one track) from a table of timed event values.
#include "core/document/curve_data.h"

#include <cstdint>
#include <span>
#include <vector>

namespace curvio {

// One channel event of the track: its tick and a 16-bit value whose meaning depends on the
// event kind (see SmfEventValue).
struct SmfEvent {
    std::uint32_t tick;
    std::uint16_t value;
    bool operator==(const SmfEvent&) const = default;
};

// The events of a track in ascending tick order; events that share a tick keep the order in
// which they were inserted. Curves usually emit in ascending order, so insertion only appends
// and the table is sorted (stably) only when an event went back in time.
class SmfEventTable {
public:
    void Insert(std::uint32_t tick, std::uint16_t value);
    std::span<const SmfEvent> Ordered();
    std::size_t Size() const { return m_events.size(); }

private:
    std::vector<SmfEvent> m_events;
    bool m_ordered = true;
};

// What the track's header and channel messages are made of.
struct SmfTrackFormat {
    EventKind eventKind = EventKind::PitchWheel;
    std::uint8_t channel = 0; // 0..15
    std::uint16_t ticksPerQuarterNote = 120;
    std::uint8_t beatsPerMeasure = 4;
    std::uint8_t beatUnit = 4; // 1, 2, 4, 8, 16 or 32
    // Controller number for control change (0..127), parameter number for RPN and NRPN
    // (0..16383); unused otherwise.
    std::int32_t parameter = 0;
};

// The table value of one sampled event: the pitch 0..16383 for pitch wheel (the sampled offset
// plus 8192), the pressure for channel pressure, controller number in the low byte and value in
// the high byte for control change, the data value for RPN and NRPN.
std::uint16_t SmfEventValue(const SmfTrackFormat& format, std::int32_t kindValue);

// The time-signature byte for a beat unit: its base-2 exponent (0 for 1 .. 5 for 32). A unit
// that is not a power of two is rounded down to one; 0 gives 0.
std::uint8_t DenominatorExponent(std::uint8_t beatUnit);

// Writes the complete image: header chunk, one track with the time signature, the channel
// messages under running status, and the end of track. Throws CoreError when the kind, the
// channel or the parameter is outside its range, since the image would not be a valid file.
std::vector<std::uint8_t> WriteSmfImage(const SmfTrackFormat& format, SmfEventTable& events);

} // namespace curvio
