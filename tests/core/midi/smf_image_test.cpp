/*
 * Compares whole MIDI file images from BuildSmfImage with bytes worked out by hand, and hands each
 * image to the dump helper for a check by midicsv. ImageCases supplies documents with their
 * parameter and bytes; ImagesOfDocuments builds each image, checks bytes and track length, and
 * passes on the events from ExpectedEvents. The remaining tests separate two outcomes: an
 * unfinished curve gives an empty result, a document that cannot be expressed in MIDI throws
 * CoreError.
 */
#include "core/core_error.h"
#include "core/midi/sample_curve.h"
#include "core/midi/smf_image.h"
#include "curve_fixture.h"
#include "smf_dump.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace curvio {
namespace {

using namespace test;
using Bytes = std::vector<std::uint8_t>;

// The events an image of `data` must hold, in file order, worked out apart from the writer.
std::vector<SmfEvent> ExpectedEvents(const CCurvioDocData& data, const SmfTrackFormat& format) {
    std::vector<SmfEvent> events;
    SampleCurve(data, [&](std::uint32_t tick, std::int32_t kindValue) {
        events.push_back({tick, SmfEventValue(format, kindValue)});
    });
    // The sort must be stable: a curve that turns back can emit several events on one tick, and
    // they have to stay in emission order to match the file.
    std::stable_sort(events.begin(), events.end(),
                     [](const SmfEvent& a, const SmfEvent& b) { return a.tick < b.tick; });
    return events;
}

CCurvioDocData WithTime(CCurvioDocData data, std::uint16_t tpqn, std::uint8_t beats,
                        std::uint8_t unit) {
    data.m_tpqn = tpqn;
    data.m_beatsPerMeasure = beats;
    data.m_beatUnit = unit;
    return data;
}

// A long Bezier chain: many events, deltas of one and more bytes.
CCurvioDocData LongPitchCurve() {
    CCurvioDocData data = MakeCurve(EventKind::PitchWheel, 0.001, {{S, 0, 8192}});
    // Each round adds the three Bezier points of one segment, 4000 ticks long, which starts where
    // the previous one ended. Two control values lie outside the band, at 16584 and -200, while
    // the end values climb from 8192 to 15192 and stay inside it.
    for (std::uint32_t k = 0; k < 8; ++k) {
        const std::uint32_t start = k * 4000;
        for (const FixturePoint& p :
             {FixturePoint{B, start + 1000, 16384 + 200}, FixturePoint{B, start + 3000, -200},
              FixturePoint{B, start + 4000, 8192 + 1000 * static_cast<std::int32_t>(k)}}) {
            AppendPoint(data, p);
        }
    }
    return data;
}

struct ImageCase {
    const char* name;
    CCurvioDocData data;
    std::int32_t parameter;
    Bytes expected; // empty: checked by the independent reader only
};

std::vector<ImageCase> ImageCases() {
    // These 18 bytes are the file header, with format 0, one track and 0x78 = 120 ticks per
    // quarter note, followed by the name of the track chunk.
    const Bytes head = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 0x78, 'M', 'T', 'r', 'k'};
    // Wraps event bytes in a 4/4 time signature of 8 bytes and an end-of-track event of 4. The
    // length is kept in one byte, so the events may take at most 243 bytes. Rows with another time
    // signature or resolution cannot use this helper, because both are fixed here.
    const auto image = [&](Bytes events) {
        const auto trackLength = static_cast<std::uint8_t>(8 + events.size() + 4);
        Bytes all = head;
        for (std::uint8_t b :
             {std::uint8_t{0}, std::uint8_t{0}, std::uint8_t{0}, trackLength, std::uint8_t{0x00},
              std::uint8_t{0xFF}, std::uint8_t{0x58}, std::uint8_t{0x04}, std::uint8_t{0x04},
              std::uint8_t{0x02}, std::uint8_t{0x18}, std::uint8_t{0x08}}) {
            all.push_back(b);
        }
        all.insert(all.end(), events.begin(), events.end());
        for (std::uint8_t b : {0x00, 0xFF, 0x2F, 0x00}) {
            all.push_back(b);
        }
        return all;
    };
    // Delta times carry 7 bits a byte, with the top bit set on all but the last: 127 is 0x7F, 128
    // is 0x81 0x00 and 16384 is 0x81 0x80 0x00. The status byte appears once and is left out while
    // it stays the same. Parameter 258 is 2 * 128 + 2, hence the pair 0x02, 0x02, and the value
    // 130 is split into 1 and 2.
    return {
        // Channel pressure emitting (0, 0) and (30, 5): 39 bytes, track length 17.
        {"pressure_example",
         MakeCurve(EventKind::ChannelPressure, 1.0, {{S, 0, 0}, {L, 30, 640}}),
         0,
         {'M',  'T',  'h',  'd',  0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x00, 0x01, 0x00,
          0x78, 'M',  'T',  'r',  'k',  0x00, 0x00, 0x00, 0x11, 0x00, 0xFF, 0x58, 0x04,
          0x04, 0x02, 0x18, 0x08, 0x00, 0xD0, 0x00, 0x1E, 0x05, 0x00, 0xFF, 0x2F, 0x00}},
        {"pitch_channel16", MakeCurve(EventKind::PitchWheel, 1.0, {{S, 0, 16384}, {L, 128, 0}}, 15),
         0, image({0x00, 0xEF, 0x7F, 0x7F, 0x81, 0x00, 0x00, 0x00})},
        {"control_change",
         MakeCurve(EventKind::ControlChange, 1.0, {{S, 0, 1280}, {L, 127, 16384}}, 9), 7,
         image({0x00, 0xB9, 0x07, 0x0A, 0x7F, 0x07, 0x7F})},
        // Parameter number first, most significant byte first, then the data entry pair.
        {"rpn_order", MakeCurve(EventKind::Rpn, 1.0, {{S, 0, 16383}, {L, 16384, 130}}), 258,
         image({0x00, 0xB0, 0x65, 0x02, 0x00, 0x64, 0x02, 0x00, 0x06, 0x7F, 0x00, 0x26, 0x7F, 0x81,
                0x80, 0x00, 0x65, 0x02, 0x00, 0x64, 0x02, 0x00, 0x06, 0x01, 0x00, 0x26, 0x02})},
        {"nrpn_order", MakeCurve(EventKind::Nrpn, 1.0, {{S, 0, 5}, {L, 1, 16000}}, 1), 16383,
         image({0x00, 0xB1, 0x63, 0x7F, 0x00, 0x62, 0x7F, 0x00, 0x06, 0x00, 0x00, 0x26, 0x05,
                0x01, 0x63, 0x7F, 0x00, 0x62, 0x7F, 0x00, 0x06, 0x7D, 0x00, 0x26, 0x00})},
        // Emitted (0,0) (5,5) (10,10) (5,15) (0,20): equal ticks keep emission order.
        {"back_in_time",
         MakeCurve(EventKind::ChannelPressure, 0.5, {{S, 0, 0}, {L, 10, 1280}, {L, 0, 2560}}), 0,
         image({0x00, 0xD0, 0x00, 0x00, 0x14, 0x05, 0x05, 0x00, 0x0F, 0x05, 0x0A})},
        {"three_eight_960",
         WithTime(MakeCurve(EventKind::ChannelPressure, 0.05,
                            {{S, 0, 0}, {B, 500, 16384}, {B, 1500, 16384}, {B, 1920, 0}}),
                  960, 3, 8),
         0,
         {}},
        {"long_pitch", LongPitchCurve(), 0, {}},
        {"long_nrpn",
         MakeCurve(EventKind::Nrpn, 0.001, {{S, 0, 0}, {L, 100000, 16383}, {L, 200000, 0}}),
         12345,
         {}},
    };
}

TEST(SmfImage, ImagesOfDocuments) {
    for (const ImageCase& c : ImageCases()) {
        const auto image = BuildSmfImage(c.data, c.parameter);
        ASSERT_TRUE(image) << c.name;
        // Rows without bytes still go through the length check and the dump below.
        if (!c.expected.empty()) {
            EXPECT_EQ(*image, c.expected) << c.name;
        }
        // The track length is patched to the image length less the 22 bytes before the track.
        ASSERT_GE(image->size(), 34u);
        const std::uint32_t trackLength = (std::uint32_t{(*image)[18]} << 24) |
                                          (std::uint32_t{(*image)[19]} << 16) |
                                          (std::uint32_t{(*image)[20]} << 8) | (*image)[21];
        EXPECT_EQ(trackLength, image->size() - 22) << c.name;

        // The format is filled from the document by hand, so the expected text does not depend on
        // how BuildSmfImage reads those fields.
        SmfTrackFormat format;
        format.eventKind = c.data.m_eventKind;
        format.channel = c.data.m_channel;
        format.ticksPerQuarterNote = c.data.m_tpqn;
        format.beatsPerMeasure = c.data.m_beatsPerMeasure;
        format.beatUnit = c.data.m_beatUnit;
        format.parameter = c.parameter;
        DumpForIndependentReader(c.name, format, ExpectedEvents(c.data, format), *image);
    }
}

// A Bezier segment needs three points after its start. The last row shows that a finished straight
// segment is not enough when a single Bezier point is left over behind it.
TEST(SmfImage, IncompleteCurveGivesNoImage) {
    const CCurvioDocData cases[] = {
        MakeCurve(EventKind::ChannelPressure, 0.05, {{S, 0, 0}}),
        MakeCurve(EventKind::ChannelPressure, 0.05, {{S, 0, 0}, {B, 10, 0}}),
        MakeCurve(EventKind::ChannelPressure, 0.05, {{S, 0, 0}, {B, 10, 0}, {B, 20, 0}}),
        MakeCurve(EventKind::ChannelPressure, 0.05, {{S, 0, 0}, {L, 10, 0}, {B, 20, 0}}),
    };
    for (const CCurvioDocData& data : cases) {
        EXPECT_FALSE(BuildSmfImage(data, 0)) << data.m_points.m_count << " points";
    }
}

// Each call breaks one limit: kind 7 is not among the five kinds, channels run from 0 to 15, and a
// parameter number ends at 16383. The curves themselves are complete, so the empty result for
// unfinished curves does not come into play.
TEST(SmfImage, DocumentWithoutAMidiFormIsAnError) {
    CCurvioDocData badKind = MakeCurve(EventKind::Rpn, 0.5, {{S, 0, 0}, {L, 10, 0}});
    badKind.m_eventKind = static_cast<EventKind>(7);
    CCurvioDocData badChannel = MakeCurve(EventKind::Rpn, 0.5, {{S, 0, 0}, {L, 10, 0}}, 16);
    EXPECT_THROW(BuildSmfImage(badKind, 0), CoreError);
    EXPECT_THROW(BuildSmfImage(badChannel, 0), CoreError);
    EXPECT_THROW(BuildSmfImage(MakeCurve(EventKind::Rpn, 0.5, {{S, 0, 0}, {L, 10, 0}}), 16384),
                 CoreError);
}

} // namespace
} // namespace curvio
