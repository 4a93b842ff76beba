/*
 * Lays out a one-track MIDI file from a track format and a table of events. The format is checked
 * first, then the table is put in tick order, the exact size is computed, and the bytes are
 * written through a moving pointer into a buffer of that size. The size functions and the Put
 * functions describe the same bytes twice, so a change to one needs the same change to the other,
 * or the writing overruns or underfills the buffer.
 */
#include "core/midi/smf_writer.h"

#include "core/core_error.h"

#include <algorithm>
#include <string>

namespace curvio {

namespace {

// 14 bytes of header chunk plus 8 bytes of track tag and length. The track length counts the bytes
// after this point.
constexpr std::size_t kHeaderSize = 22; // MThd chunk plus the MTrk tag and length
constexpr std::uint8_t kTimeSignature[] = {0x00, 0xFF, 0x58, 0x04};
constexpr std::uint8_t kEndOfTrack[] = {0x00, 0xFF, 0x2F, 0x00};

// Bytes of one event after its delta: for RPN and NRPN four control changes, of which the last
// three carry a one-byte delta.
std::size_t MessageSize(EventKind kind) {
    switch (kind) {
    case EventKind::ChannelPressure:
        return 1;
    case EventKind::Rpn:
    case EventKind::Nrpn:
        // 2 bytes for the first control change and 3 for each of the other three make 11, the
        // distance PutParameterGroup advances.
        return 2 + 3 * 3;
    default:
        return 2;
    }
}

// Each byte carries 7 bits: 127 takes one byte, 128 takes two. The test n < 5 comes first so that
// the shift stays at 28 or less, below the width of the type.
std::size_t VariableLengthSize(std::uint32_t v) {
    std::size_t n = 1;
    while (n < 5 && (v >> (7 * n)) != 0) {
        ++n;
    }
    return n;
}

// The exact image size, so that the image is allocated once and never touched twice.
std::size_t ImageSize(EventKind kind, std::span<const SmfEvent> events) {
    // A track without events comes to 22 + 4 + 4 + 4 = 34 bytes; the plain 4 is the data of the
    // time signature.
    std::size_t size = kHeaderSize + sizeof kTimeSignature + 4 + sizeof kEndOfTrack;
    std::uint32_t previousTick = 0;
    for (const SmfEvent& event : events) {
        // The subtraction is unsigned, so the events must already be in ascending tick order; a
        // step back would wrap to a huge delta.
        size += VariableLengthSize(event.tick - previousTick);
        previousTick = event.tick;
    }
    if (!events.empty()) {
        size += 1 + events.size() * MessageSize(kind); // the status byte once
    }
    return size;
}

std::uint8_t* PutBigEndian32(std::uint8_t* p, std::uint32_t v) {
    p[0] = static_cast<std::uint8_t>(v >> 24);
    p[1] = static_cast<std::uint8_t>(v >> 16);
    p[2] = static_cast<std::uint8_t>(v >> 8);
    p[3] = static_cast<std::uint8_t>(v);
    return p + 4;
}

std::uint8_t* PutVariableLength(std::uint8_t* p, std::uint32_t v) {
    if (v < 0x80) {
        *p = static_cast<std::uint8_t>(v);
        return p + 1;
    }
    // Writes the highest 7-bit group first, with the top bit set on all but the last byte. For
    // example, 200 becomes 0x81 0x48.
    for (int g = static_cast<int>(VariableLengthSize(v)) - 1; g > 0; --g) {
        *p++ = static_cast<std::uint8_t>(0x80 | ((v >> (7 * g)) & 0x7F));
    }
    *p++ = static_cast<std::uint8_t>(v & 0x7F);
    return p;
}

std::uint8_t StatusByte(const SmfTrackFormat& format) {
    switch (format.eventKind) {
    case EventKind::PitchWheel:
        return static_cast<std::uint8_t>(0xE0 | format.channel);
    case EventKind::ChannelPressure:
        return static_cast<std::uint8_t>(0xD0 | format.channel);
    // RPN and NRPN events are sent as control changes, so they share this status. The channel is
    // merged with OR, which keeps the message type intact only for 0..15; CheckFormat runs before
    // this.
    default:
        return static_cast<std::uint8_t>(0xB0 | format.channel);
    }
}

void CheckFormat(const SmfTrackFormat& format) {
    const auto kind = static_cast<unsigned>(format.eventKind);
    if (kind > static_cast<unsigned>(EventKind::Nrpn)) {
        throw CoreError("The event kind " + std::to_string(kind) +
                        " cannot be written to a MIDI file.");
    }
    if (format.channel > 15) {
        throw CoreError("The MIDI channel " + std::to_string(format.channel + 1) +
                        " is outside 1..16.");
    }
    const std::int32_t maximum = format.eventKind == EventKind::ControlChange ? 127 : 16383;
    // Relies on the enumeration order: control change, RPN and NRPN come last, and they are the
    // kinds that use a parameter number. For the other kinds it is ignored, whatever it holds.
    if (kind >= static_cast<unsigned>(EventKind::ControlChange) &&
        (format.parameter < 0 || format.parameter > maximum)) {
        throw CoreError("The parameter number " + std::to_string(format.parameter) +
                        " is outside 0.." + std::to_string(maximum) + ".");
    }
}

// The four control changes of an RPN or NRPN event after the delta and the optional status:
// parameter number first, most significant byte first.
std::uint8_t* PutParameterGroup(std::uint8_t* p, std::uint8_t msbController, std::int32_t parameter,
                                std::uint16_t value) {
    p[0] = msbController;
    p[1] = static_cast<std::uint8_t>(parameter >> 7);
    p[2] = 0x00;
    // The low-byte controller is one below the high-byte one: 101 and 100 for RPN, 99 and 98 for
    // NRPN.
    p[3] = static_cast<std::uint8_t>(msbController - 1);
    p[4] = static_cast<std::uint8_t>(parameter & 0x7F);
    p[5] = 0x00;
    // Controllers 6 and 38 are data entry, high and low 7 bits. A value of 8192 is sent as 64 and
    // 0.
    p[6] = 6;
    p[7] = static_cast<std::uint8_t>((value >> 7) & 0x7F);
    p[8] = 0x00;
    p[9] = 38;
    p[10] = static_cast<std::uint8_t>(value & 0x7F);
    return p + 11;
}

} // namespace

void SmfEventTable::Insert(std::uint32_t tick, std::uint16_t value) {
    // Comparing with the last event is enough: while the flag holds, the last tick is the highest.
    // Equal ticks do not clear it.
    if (!m_events.empty() && tick < m_events.back().tick) {
        m_ordered = false;
    }
    m_events.push_back({tick, value});
}

std::span<const SmfEvent> SmfEventTable::Ordered() {
    if (!m_ordered) {
        std::stable_sort(m_events.begin(), m_events.end(),
                         [](const SmfEvent& a, const SmfEvent& b) { return a.tick < b.tick; });
        m_ordered = true;
    }
    // The span looks into the table's own storage, so a later Insert can invalidate it.
    return m_events;
}

std::uint16_t SmfEventValue(const SmfTrackFormat& format, std::int32_t kindValue) {
    switch (format.eventKind) {
    case EventKind::PitchWheel:
        return static_cast<std::uint16_t>(kindValue + 8192);
    case EventKind::ControlChange:
        // Controller 7 with value 100 is packed as 0x6407; WriteSmfImage takes the two bytes apart
        // again.
        return static_cast<std::uint16_t>((format.parameter & 0xFF) | (kindValue << 8));
    default:
        return static_cast<std::uint16_t>(kindValue);
    }
}

std::uint8_t DenominatorExponent(std::uint8_t beatUnit) {
    std::uint8_t exponent = 0;
    // A unit of 6 stops at exponent 2, the same as 4. The limit of 7 is the highest bit of the
    // byte.
    while (exponent < 7 && (beatUnit >> (exponent + 1)) != 0) {
        ++exponent;
    }
    return exponent;
}

std::vector<std::uint8_t> WriteSmfImage(const SmfTrackFormat& format, SmfEventTable& events) {
    // Must come before any byte is built, because the code below merges the channel and splits the
    // parameter without testing them again.
    CheckFormat(format);
    const std::span<const SmfEvent> ordered = events.Ordered();

    std::vector<std::uint8_t> image(ImageSize(format.eventKind, ordered));
    std::uint8_t* p = image.data();
    p = std::copy_n("MThd", 4, p);
    p = PutBigEndian32(p, 6);
    *p++ = 0; // format 0
    *p++ = 0;
    *p++ = 0; // one track
    *p++ = 1;
    *p++ = static_cast<std::uint8_t>(format.ticksPerQuarterNote >> 8);
    *p++ = static_cast<std::uint8_t>(format.ticksPerQuarterNote);
    p = std::copy_n("MTrk", 4, p);
    p = PutBigEndian32(p, 0); // patched below
    p = std::copy(std::begin(kTimeSignature), std::end(kTimeSignature), p);
    *p++ = format.beatsPerMeasure;
    *p++ = DenominatorExponent(format.beatUnit);
    *p++ = 0x18; // 24 MIDI clocks per metronome click
    *p++ = 0x08; // 8 notated 32nd notes per quarter note

    const std::uint8_t status = StatusByte(format);
    std::uint32_t previousTick = 0;
    bool first = true;
    for (const SmfEvent& event : ordered) {
        p = PutVariableLength(p, event.tick - previousTick);
        previousTick = event.tick;
        // The time signature before it is a meta event, which leaves no running status, so the
        // first channel message must carry its own. All later ones have the same kind and channel
        // and can omit it.
        if (first) {
            *p++ = status; // every later message runs on this status
            first = false;
        }
        switch (format.eventKind) {
        case EventKind::PitchWheel:
            *p++ = static_cast<std::uint8_t>(event.value & 0x7F);
            *p++ = static_cast<std::uint8_t>((event.value >> 7) & 0x7F);
            break;
        case EventKind::ChannelPressure:
            *p++ = static_cast<std::uint8_t>(event.value & 0x7F);
            break;
        case EventKind::ControlChange:
            *p++ = static_cast<std::uint8_t>(event.value & 0x7F);
            *p++ = static_cast<std::uint8_t>((event.value >> 8) & 0x7F);
            break;
        case EventKind::Rpn:
            p = PutParameterGroup(p, 101, format.parameter, event.value);
            break;
        case EventKind::Nrpn:
            p = PutParameterGroup(p, 99, format.parameter, event.value);
            break;
        }
    }
    p = std::copy(std::begin(kEndOfTrack), std::end(kEndOfTrack), p);

    // The length field is the last 4 bytes of the 22-byte header, hence offset 18. It covers
    // everything from the time signature to the end of track.
    PutBigEndian32(image.data() + 18, static_cast<std::uint32_t>(image.size() - kHeaderSize));
    return image;
}

} // namespace curvio
