/*
 * Builds expected MIDI file images byte by byte and compares them with what WriteSmfImage returns.
 * Write puts events into an SmfEventTable and hands it to the writer with an SmfTrackFormat;
 * Concat joins Head, the time signature bytes, the event bytes and the end bytes into the expected
 * image. Head carries the track length, so where that length varies the track is built first and
 * its size passed in. The last test expects a CoreError for formats that cannot be written.
 */
#include "core/core_error.h"
#include "core/midi/smf_writer.h"

#include <gtest/gtest.h>

#include <string>

namespace curvio {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// Header chunk and track tag for TPQN 120, then the given track length.
Bytes Head(std::uint32_t trackLength, std::uint16_t tpqn = 120) {
    // Numbers are stored high byte first, and the casts keep the low eight bits of the shifted
    // value: tpqn 960 (0x03C0) gives 0x03, 0xC0. The result is 22 bytes long; trackLength counts
    // what follows them.
    return {'M',
            'T',
            'h',
            'd',
            0,
            0,
            0,
            6,
            0,
            0,
            0,
            1,
            static_cast<std::uint8_t>(tpqn >> 8),
            static_cast<std::uint8_t>(tpqn),
            'M',
            'T',
            'r',
            'k',
            static_cast<std::uint8_t>(trackLength >> 24),
            static_cast<std::uint8_t>(trackLength >> 16),
            static_cast<std::uint8_t>(trackLength >> 8),
            static_cast<std::uint8_t>(trackLength)};
}

// The fifth and sixth bytes are the beats per measure and the power of two of the beat unit: 4 and
// 2 for 4/4, as 2^2 = 4. Tests that leave the time signature alone rely on 4/4 being the default
// of SmfTrackFormat.
const Bytes kFourFour = {0x00, 0xFF, 0x58, 0x04, 0x04, 0x02, 0x18, 0x08};
// Needed even when there are no events: the track is then 8 + 4 = 12 bytes long.
const Bytes kEnd = {0x00, 0xFF, 0x2F, 0x00};

// Values go into the table unchanged, so callers that start from sampled values convert them with
// SmfEventValue first.
Bytes Write(const SmfTrackFormat& format, std::initializer_list<SmfEvent> events) {
    SmfEventTable table;
    for (const SmfEvent& e : events) {
        table.Insert(e.tick, e.value);
    }
    return WriteSmfImage(format, table);
}

TEST(SmfWriter, ChannelPressureExampleByteForByte) {
    SmfTrackFormat format;
    format.eventKind = EventKind::ChannelPressure;
    const Bytes image = Write(format, {{0, 0}, {30, 5}});
    // Track length 17 is 8 bytes of time signature, 5 of events and 4 of end; the 22 bytes of Head
    // make it 39. The second event has no status byte because 0xD0 still holds: 0x1E is its delta
    // of 30, 0x05 its value.
    EXPECT_EQ(image, Concat({Head(17), kFourFour, {0x00, 0xD0, 0x00, 0x1E, 0x05}, kEnd}));
    EXPECT_EQ(image.size(), 39u);
}

// A delta is stored in groups of seven bits, highest group first, with the top bit set on all
// bytes but the last: 128 is 1 x 128 + 0, hence 0x81 0x00. The cases sit on both sides of the
// steps from one to four bytes, and the largest 32-bit delta needs five.
TEST(SmfWriter, VariableLengthDeltas) {
    // Each delta is measured from the previous event; the first from tick 0.
    const struct {
        std::uint32_t delta;
        Bytes encoded;
    } cases[] = {
        {0, {0x00}},
        {127, {0x7F}},
        {128, {0x81, 0x00}},
        {16383, {0xFF, 0x7F}},
        {16384, {0x81, 0x80, 0x00}},
        {2097151, {0xFF, 0xFF, 0x7F}},
        {2097152, {0x81, 0x80, 0x80, 0x00}},
        {0xFFFFFFFF, {0x8F, 0xFF, 0xFF, 0xFF, 0x7F}},
    };
    SmfTrackFormat format;
    format.eventKind = EventKind::ChannelPressure;
    for (const auto& c : cases) {
        const Bytes image = Write(format, {{0, 1}, {c.delta, 2}});
        const Bytes track = Concat({kFourFour, {0x00, 0xD0, 0x01}, c.encoded, {0x02}, kEnd});
        EXPECT_EQ(image, Concat({Head(static_cast<std::uint32_t>(track.size())), track}))
            << "delta " << c.delta;
    }
}

// A wheel value is raised by 8192 and sent low seven bits first: 0 becomes 8192 = 64 x 128, hence
// 0x00 0x40. Parameter 130 is 1 x 128 + 2, hence 0x01 and 0x02. An RPN or NRPN value takes four
// controller messages with delta 0 between them, and the parameter is selected again for the next
// value.
TEST(SmfWriter, MessagesOfEachKindUnderRunningStatus) {
    const struct {
        std::uint8_t kind;
        std::uint8_t channel;
        std::int32_t parameter;
        std::int32_t firstValue, secondValue; // sampled kind values at ticks 0 and 10
        Bytes events;
    } cases[] = {
        {0, 15, 0, -8192, 8191, {0x00, 0xEF, 0x00, 0x00, 0x0A, 0x7F, 0x7F}},
        {0, 0, 0, 0, 1, {0x00, 0xE0, 0x00, 0x40, 0x0A, 0x01, 0x40}},
        {1, 3, 0, 0, 127, {0x00, 0xD3, 0x00, 0x0A, 0x7F}},
        {2, 9, 7, 100, 0, {0x00, 0xB9, 0x07, 0x64, 0x0A, 0x07, 0x00}},
        // RPN: 101/100 select the parameter (MSB first), then data entry 6/38 (MSB first).
        {3, 0, 130, 16383, 129, {0x00, 0xB0, 0x65, 0x01, 0x00, 0x64, 0x02, 0x00, 0x06,
                                 0x7F, 0x00, 0x26, 0x7F, 0x0A, 0x65, 0x01, 0x00, 0x64,
                                 0x02, 0x00, 0x06, 0x01, 0x00, 0x26, 0x01}},
        {4, 1, 16383, 0, 5, {0x00, 0xB1, 0x63, 0x7F, 0x00, 0x62, 0x7F, 0x00, 0x06,
                             0x00, 0x00, 0x26, 0x00, 0x0A, 0x63, 0x7F, 0x00, 0x62,
                             0x7F, 0x00, 0x06, 0x00, 0x00, 0x26, 0x05}},
    };
    for (const auto& c : cases) {
        SmfTrackFormat format;
        // The cases give kinds by number, so reordering EventKind would check them against the
        // wrong bytes.
        format.eventKind = static_cast<EventKind>(c.kind);
        format.channel = c.channel;
        format.parameter = c.parameter;
        const Bytes image = Write(format, {{0, SmfEventValue(format, c.firstValue)},
                                           {10, SmfEventValue(format, c.secondValue)}});
        const Bytes track = Concat({kFourFour, c.events, kEnd});
        EXPECT_EQ(image, Concat({Head(static_cast<std::uint32_t>(track.size())), track}))
            << "kind " << int(c.kind);
    }
}

// The values 1 to 6 number the insertions, so a swap among equal ticks would show. Once sorted,
// the ticks give the deltas 0, 10, 0, 10, 0, 0.
TEST(SmfWriter, EqualTicksKeepEmissionOrderAfterGoingBackInTime) {
    SmfEventTable table;
    for (const SmfEvent e : {SmfEvent{20, 1}, SmfEvent{10, 2}, SmfEvent{20, 3}, SmfEvent{10, 4},
                             SmfEvent{0, 5}, SmfEvent{20, 6}}) {
        table.Insert(e.tick, e.value);
    }
    const auto ordered = table.Ordered();
    const std::vector<SmfEvent> expected = {{0, 5}, {10, 2}, {10, 4}, {20, 1}, {20, 3}, {20, 6}};
    EXPECT_EQ(std::vector<SmfEvent>(ordered.begin(), ordered.end()), expected);

    SmfTrackFormat format;
    format.eventKind = EventKind::ChannelPressure;
    const Bytes image = WriteSmfImage(format, table);
    const Bytes track =
        Concat({kFourFour,
                {0x00, 0xD0, 0x05, 0x0A, 0x02, 0x00, 0x04, 0x0A, 0x01, 0x00, 0x03, 0x00, 0x06},
                kEnd});
    EXPECT_EQ(image, Concat({Head(static_cast<std::uint32_t>(track.size())), track}));
}

// The exponent is the base-two logarithm of the beat unit, rounded down: 8 gives 3, and so does
// 12. Unit 0 gives 0, as unit 1 does.
TEST(SmfWriter, TimeSignatureAndDivision) {
    const struct {
        std::uint8_t beats, unit, exponent;
    } cases[] = {{4, 1, 0},   {3, 2, 1},  {7, 4, 2}, {6, 8, 3},
                 {99, 16, 4}, {1, 32, 5}, {5, 0, 0}, {5, 12, 3}};
    for (const auto& c : cases) {
        SmfTrackFormat format;
        format.eventKind = EventKind::ChannelPressure;
        format.ticksPerQuarterNote = 960;
        format.beatsPerMeasure = c.beats;
        format.beatUnit = c.unit;
        const Bytes image = Write(format, {});
        EXPECT_EQ(image, Concat({Head(12, 960),
                                 {0x00, 0xFF, 0x58, 0x04, c.beats, c.exponent, 0x18, 0x08},
                                 kEnd}))
            << "unit " << int(c.unit);
    }
}

// Each format has one value just outside its range: kinds end at 4, channels at 15, controllers at
// 127, and an NRPN parameter cannot be negative.
TEST(SmfWriter, RefusesWhatWouldNotBeAValidFile) {
    SmfTrackFormat badKind;
    badKind.eventKind = static_cast<EventKind>(5);
    SmfTrackFormat badChannel;
    badChannel.channel = 16;
    SmfTrackFormat badController;
    badController.eventKind = EventKind::ControlChange;
    badController.parameter = 128;
    SmfTrackFormat badNrpn;
    badNrpn.eventKind = EventKind::Nrpn;
    badNrpn.parameter = -1;
    for (const SmfTrackFormat& format : {badKind, badChannel, badController, badNrpn}) {
        SmfEventTable table;
        table.Insert(0, 0);
        EXPECT_THROW(WriteSmfImage(format, table), CoreError);
    }
}

} // namespace
} // namespace curvio
