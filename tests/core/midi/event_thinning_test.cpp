/*
 * Checks the thinning of a curve's events and the counts and outputs that depend on it. Curves are
 * sampled with and without a tolerance, and the two event lists are compared: the thinned one must
 * be a part of the full one that stays close to it and keeps both ends. The same curves then go
 * through the SMF image and both CAL forms, which are read back to see that they carry exactly the
 * thinned events. Event counts are held against those outputs, and the last test covers the typed
 * tolerance.
 */
#include "cal_test_templates.h"
#include "core/midi/cal_program.h"
#include "core/midi/event_count.h"
#include "core/midi/event_thinning.h"
#include "core/midi/smf_image.h"
#include "curve_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace curvio {
namespace {

using namespace test;

// Gathers what the thinning sampler emits, in order, so that whole event lists can be compared.
Events Collect(const CCurvioDocData& data, std::uint32_t tolerance) {
    Events events;
    SampleCurveThinned(data, tolerance, [&](std::uint32_t tick, std::int32_t value) {
        events.emplace_back(tick, value);
    });
    return events;
}

// The reference for the thinned lists: the sampler already leaves out samples that repeat the
// value before them, so this is the list of changes, not of all samples.
Events Unthinned(const CCurvioDocData& data) {
    Events events;
    SampleCurve(data,
                [&](std::uint32_t tick, std::int32_t value) { events.emplace_back(tick, value); });
    return events;
}

struct CurveCase {
    const char* name;
    CCurvioDocData data;
};

// Every kind, both segment shapes, a plateau, a pitch wheel crossing its centre, a Bezier whose
// handles overshoot the band (clamped runs) and a curve that goes back in time.
std::vector<CurveCase> Curves() {
    // Bezier points come in threes, two handles and an end point. The value 8192 is the centre of
    // the pitch wheel, and the flat line yields a single event because its value does not change.
    return {
        {"flat line", MakeCurve(EventKind::ControlChange, 0.05, {{S, 0, 8000}, {L, 960, 8000}})},
        {"controller ramp",
         MakeCurve(EventKind::ControlChange, 0.01, {{S, 0, 0}, {L, 1920, 16384}})},
        {"pressure Bezier",
         MakeCurve(EventKind::ChannelPressure, 0.002,
                   {{S, 0, 0}, {B, 480, 20000}, {B, 960, -4000}, {B, 1440, 16384}})},
        {"pitch wheel crossing zero",
         MakeCurve(EventKind::PitchWheel, 0.005, {{S, 0, 4000}, {L, 960, 12000}, {L, 1920, 8192}})},
        {"pitch wheel Bezier",
         MakeCurve(EventKind::PitchWheel, 0.001,
                   {{S, 0, 8192}, {B, 400, 16384}, {B, 800, 0}, {B, 1200, 8100}})},
        {"RPN Bezier", MakeCurve(EventKind::Rpn, 0.01,
                                 {{S, 0, 100}, {B, 300, 9000}, {B, 600, 3000}, {B, 960, 16000}})},
        {"NRPN line with plateau",
         MakeCurve(EventKind::Nrpn, 0.02,
                   {{S, 0, 16383}, {L, 480, 2000}, {L, 960, 2000}, {L, 1440, 2600}})},
        {"back in time",
         MakeCurve(EventKind::ControlChange, 0.05, {{S, 0, 0}, {L, 960, 16384}, {L, 480, 0}})},
    };
}

// The largest distance a receiver can see between the value it holds and the curve. Every
// sample the sampler did not emit either repeats the value of the event before it or shares that
// event's tick, so checking at the unthinned events covers every sample tick. Also checks that
// the thinned events are a subsequence of the unthinned ones, in the same order.
std::int64_t LargestHeldDistance(const Events& all, const Events& thinned) {
    // Counts the thinned events met so far, so the value a receiver holds at this point is the one
    // at next - 1.
    std::size_t next = 0;
    std::int64_t largest = 0;
    for (const auto& event : all) {
        if (next < thinned.size() && thinned[next] == event) {
            ++next;
        }
        EXPECT_GT(next, 0u) << "the first event was dropped";
        // EXPECT_GT records a failure but does not stop the function, so this return keeps next -
        // 1 from going below zero.
        if (next == 0) {
            return -1;
        }
        largest = std::max<std::int64_t>(
            largest, std::llabs(std::int64_t{thinned[next - 1].second} - event.second));
    }
    // The walk moves on just when the next thinned event turns up in the full list. One that is
    // altered or out of order blocks it, and next stays short of the end.
    EXPECT_EQ(next, thinned.size()) << "a thinned event is not one of the curve's events";
    return largest;
}

TEST(EventThinning, HeldValueStaysWithinTheToleranceAndTheEndsAreKept) {
    for (const CurveCase& c : Curves()) {
        const Events all = Unthinned(c.data);
        ASSERT_FALSE(all.empty()) << c.name;
        for (std::uint32_t tolerance : {1u, 2u, 7u, 64u, 1000u}) {
            const Events thinned = Collect(c.data, tolerance);
            SCOPED_TRACE(std::string(c.name) + ", tolerance " + std::to_string(tolerance));
            ASSERT_FALSE(thinned.empty());
            EXPECT_LE(LargestHeldDistance(all, thinned), tolerance);
            EXPECT_EQ(thinned.front(), all.front());
            // The last event must survive even when it lies within the tolerance, or the receiver
            // would be left at a value the curve does not end on.
            EXPECT_EQ(thinned.back(), all.back());
            EXPECT_LE(thinned.size(), all.size());
        }
    }
}

TEST(EventThinning, ToleranceZeroKeepsEveryEvent) {
    for (const CurveCase& c : Curves()) {
        const Events all = Unthinned(c.data);
        EXPECT_EQ(Collect(c.data, kThinningOff), all) << c.name;
        // The rule itself drops nothing at zero: consecutive events always differ in value.
        Events filtered;
        const SampleSink keep = [&](std::uint32_t tick, std::int32_t value) {
            filtered.emplace_back(tick, value);
        };
        // Feeds the rule directly, without the sampler, so a shortcut for tolerance zero in the
        // sampler cannot hide a dropped event.
        ThinningSink thinning(0, keep);
        for (const auto& [tick, value] : all) {
            thinning.Offer(tick, value);
        }
        // While events are being offered the rule cannot know which is the last, so the end of the
        // curve has to be announced.
        thinning.Finish();
        EXPECT_EQ(filtered, all) << c.name;
    }
}

TEST(EventThinning, ToleranceBeyondTheKindsRangeKeepsOnlyTheEnds) {
    for (const CurveCase& c : Curves()) {
        const Events all = Unthinned(c.data);
        // A curve with one event has the same first and last, which must not be expected twice.
        const Events expected = all.size() == 1 ? all : Events{all.front(), all.back()};
        // Values span at most 16383, from 0 to 16383 or from -8192 to 8191. A distance equal to
        // the tolerance is not beyond it, so 16383 is already enough to drop everything between
        // the ends.
        for (std::uint32_t tolerance : {16383u, 20000u, 4294967295u}) {
            EXPECT_EQ(Collect(c.data, tolerance), expected) << c.name << ", " << tolerance;
        }
    }
}

// A controller ramp 0..10 in unit steps, one straight segment per step.
CCurvioDocData UnitRamp() {
    CCurvioDocData ramp = MakeCurve(EventKind::ControlChange, 1.0, {{S, 0, 0}});
    for (std::int32_t k = 1; k <= 10; ++k) {
        // A controller value is the curve value divided by 128, so step k ends at tick 10 * k with
        // the value k.
        AppendPoint(ramp, {L, static_cast<std::uint32_t>(10 * k), 128 * k});
    }
    return ramp;
}

// An event is kept once its value lies more than the tolerance from the held one, and the last
// one closes the curve.
TEST(EventThinning, RampKeepsTheStepsBeyondTheTolerance) {
    const CCurvioDocData ramp = UnitRamp();
    ASSERT_EQ(Unthinned(ramp), (Events{{0, 0},
                                       {10, 1},
                                       {20, 2},
                                       {30, 3},
                                       {40, 4},
                                       {50, 5},
                                       {60, 6},
                                       {70, 7},
                                       {80, 8},
                                       {90, 9},
                                       {100, 10}}));
    // With tolerance 2 and 0 held, 1 and 2 are dropped and 3 is kept, then 6 and 9 in the same
    // way; 10 is just 1 away from 9 and is there as the last event. With tolerance 9 the 10 passes
    // the rule itself, with tolerance 10 it is kept solely as the end.
    const struct {
        std::uint32_t tolerance;
        Events kept;
    } cases[] = {
        {1, {{0, 0}, {20, 2}, {40, 4}, {60, 6}, {80, 8}, {100, 10}}},
        {2, {{0, 0}, {30, 3}, {60, 6}, {90, 9}, {100, 10}}},
        {3, {{0, 0}, {40, 4}, {80, 8}, {100, 10}}},
        {9, {{0, 0}, {100, 10}}},
        {10, {{0, 0}, {100, 10}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Collect(ramp, c.tolerance), c.kept) << "tolerance " << c.tolerance;
    }
}

// The channel messages of an SMF image, read with running status; each RPN and NRPN event is a
// group of four control changes at one tick, parameter number first.
struct SmfMessage {
    // Counted from the start of the track, not from the message before.
    std::uint32_t tick;
    // The two data bytes. The status byte is not kept, and second is 0 for messages with a single
    // data byte.
    std::uint8_t first, second;
};

std::vector<SmfMessage> ReadMessages(const std::vector<std::uint8_t>& image) {
    std::vector<SmfMessage> messages;
    // These are 14 bytes of header chunk, 8 of track header and 8 for the time signature with its
    // delta time.
    std::size_t at = 30; // header chunk, track header and the time signature
    std::uint32_t tick = 0;
    std::uint8_t status = 0;
    // The end of track with a one-byte delta takes four bytes, so the loop is still entered there
    // and leaves through the break.
    while (at + 3 < image.size()) {
        std::uint32_t delta = 0;
        // A delta time holds seven bits per byte, highest first, and a set top bit means that
        // another byte follows: 0x83 0x60 is 3 * 128 + 96 = 480.
        do {
            delta = (delta << 7) | (image[at] & 0x7F);
        } while (image[at++] & 0x80);
        tick += delta;
        // This has to come before the status test, because 0xFF has its top bit set too and would
        // be taken for a channel status.
        if (image[at] == 0xFF) {
            break; // end of track
        }
        // A byte without the top bit is already data, and the message then reuses the status of
        // the one before it.
        if (image[at] & 0x80) {
            status = image[at++];
        }
        // Channel pressure, status 0xD0 plus the channel, has one data byte; the other messages
        // read here have two.
        const bool twoBytes = (status & 0xF0) != 0xD0;
        messages.push_back({tick, image[at], twoBytes ? image[at + 1] : std::uint8_t{0}});
        at += twoBytes ? 2 : 1;
    }
    return messages;
}

TEST(EventThinning, ParameterEventsStayWholeGroups) {
    for (EventKind kind : {EventKind::Rpn, EventKind::Nrpn}) {
        const CCurvioDocData data =
            MakeCurve(kind, 0.01, {{S, 0, 0}, {B, 300, 16000}, {B, 600, 200}, {B, 960, 9000}});
        const Events kept = Collect(data, 500);
        // If nothing had been thinned, the checks below would pass without showing anything about
        // groups.
        ASSERT_LT(kept.size(), Unthinned(data).size());
        // RPN numbers are sent as controllers 101 and 100, NRPN numbers as 99 and 98, so the LSB
        // controller is one below the MSB.
        const int msb = kind == EventKind::Rpn ? 101 : 99;
        // Its two halves differ, 5 and 9, so that swapped bytes would show.
        const std::int32_t parameter = 5 * 128 + 9;

        const std::vector<SmfMessage> messages = ReadMessages(*BuildSmfImage(data, parameter, 500));
        // The loop below points into this list four messages at a time, so the size must be right
        // before it starts.
        ASSERT_EQ(messages.size(), 4 * kept.size());
        for (std::size_t i = 0; i < kept.size(); ++i) {
            const SmfMessage* group = &messages[4 * i];
            const auto [tick, value] = kept[i];
            EXPECT_EQ(group[0].tick, tick);
            EXPECT_EQ(group[3].tick, tick);
            EXPECT_EQ(group[0].first, msb);
            EXPECT_EQ(group[0].second, 5);
            EXPECT_EQ(group[1].first, msb - 1);
            EXPECT_EQ(group[1].second, 9);
            EXPECT_EQ(group[2].first, 6);
            // The value is split into 7-bit halves: the curve's last value, 9000, goes out as 70
            // and 40, since 70 * 128 + 40 = 9000.
            EXPECT_EQ(group[2].second, value >> 7);
            EXPECT_EQ(group[3].first, 38);
            EXPECT_EQ(group[3].second, value & 0x7F);
        }

        // The CAL text names the four controllers of a group in the opposite order to the image:
        // data LSB, data MSB, parameter LSB, parameter MSB.
        std::string expected = "H;";
        for (const auto& [tick, value] : kept) {
            const std::string at = "[C " + std::to_string(tick) + " 0 ";
            expected += at + "38 " + std::to_string(value & 0x7F) + "]" + at + "6 " +
                        std::to_string(value >> 7) + "]" + at + std::to_string(msb - 1) + " 9]" +
                        at + std::to_string(msb) + " 5]";
        }
        expected += " )";
        EXPECT_EQ(BuildCalProgram(data, parameter, false, TestTemplates(), 500)->text, expected);
    }
}

TEST(EventThinning, ZeroToleranceOutputsEqualTheUnthinnedOnes) {
    const CalTemplates templates = TestTemplates();
    for (const CurveCase& c : Curves()) {
        // Each output is built once with the tolerance given and once without the argument, so
        // this also fixes what leaving it out means.
        EXPECT_EQ(BuildSmfImage(c.data, 7, kThinningOff), BuildSmfImage(c.data, 7)) << c.name;
        EXPECT_EQ(BuildCalProgram(c.data, 7, true, templates, kThinningOff)->text,
                  BuildCalProgram(c.data, 7, true, templates)->text)
            << c.name;
        EXPECT_EQ(BuildCalListProgram(c.data, 7, true, templates, kThinningOff)->listNumbers,
                  BuildCalListProgram(c.data, 7, true, templates)->listNumbers)
            << c.name;
    }
}

// Counts the bracketed event lines of a program written with the test templates.
std::int64_t EventLines(const std::string& text) {
    // Each event template opens one bracket, and the header and the closing text have none. An RPN
    // or NRPN event has four lines and therefore counts as four.
    return std::count(text.begin(), text.end(), '[');
}

TEST(EventCount, EqualsTheEventsEveryOutputDelivers) {
    const CalTemplates templates = TestTemplates();
    for (const CurveCase& c : Curves()) {
        for (std::uint32_t tolerance : {0u, 3u, 300u}) {
            SCOPED_TRACE(std::string(c.name) + ", tolerance " + std::to_string(tolerance));
            SendChoice choice;
            choice.thinTolerance = tolerance;
            // With the length check off, a long curve cannot switch to the list form, so the form
            // expected below holds for each curve.
            choice.calLengthCheck = false;
            const EventCount cal = CountEvents(c.data, 7, choice, templates);
            EXPECT_EQ(cal.form, SendForm::CalEventList);
            EXPECT_EQ(cal.events,
                      EventLines(BuildCalProgram(c.data, 7, false, templates, tolerance)->text));

            // The comparison relies on Rpn and Nrpn coming last among the kinds; they carry the
            // parameter as a third number.
            const std::size_t numbersPerEvent = c.data.m_eventKind >= EventKind::Rpn ? 3 : 2;
            // The list holds numbers per curve event while the count is in MIDI messages, so both
            // sides are multiplied out instead of divided. Five RPN events give 20 messages and 15
            // numbers: 20 * 3 equals 4 * 15.
            EXPECT_EQ(cal.events * static_cast<std::int64_t>(numbersPerEvent),
                      MessagesPerEvent(c.data.m_eventKind) *
                          static_cast<std::int64_t>(
                              BuildCalListProgram(c.data, 7, false, templates, tolerance)
                                  ->listNumbers.size()));

            // The same choice goes on with its tolerance unchanged, so both outputs are counted
            // for the same thinned events.
            choice.outputSmf = true;
            const EventCount smf = CountEvents(c.data, 7, choice, templates);
            EXPECT_EQ(smf.events, static_cast<std::int64_t>(
                                      ReadMessages(*BuildSmfImage(c.data, 7, tolerance)).size()));
            EXPECT_EQ(smf.form, SendForm::SmfClipboard);
            // Sending through a file changes the form reported, not the events.
            choice.smfTempFile = true;
            EXPECT_EQ(CountEvents(c.data, 7, choice, templates).form, SendForm::SmfMergeFile);
        }
    }
}

TEST(EventCount, IncompleteCurveHasNoImageButACalProgram) {
    const CCurvioDocData firstPointOnly = MakeCurve(EventKind::ControlChange, 0.05, {{S, 0, 0}});
    // The last point is one of the three a Bezier segment takes, so that segment is incomplete. As
    // an image the whole curve counts 0, but a CAL program still gets the two ends of the line,
    // with values 0 and 7.
    const CCurvioDocData openBezier =
        MakeCurve(EventKind::ControlChange, 1.0, {{S, 0, 0}, {L, 10, 1000}, {B, 20, 0}});
    SendChoice smf;
    smf.outputSmf = true;
    EXPECT_EQ(CountEvents(firstPointOnly, 0, smf, TestTemplates()),
              (EventCount{0, SendForm::SmfClipboard}));
    EXPECT_EQ(CountEvents(openBezier, 0, smf, TestTemplates()),
              (EventCount{0, SendForm::SmfClipboard}));
    EXPECT_EQ(CountEvents(openBezier, 0, SendChoice{}, TestTemplates()),
              (EventCount{2, SendForm::CalEventList}));
}

// The form follows SelectCalForm at the limit's edges, measured on the thinned text.
TEST(EventCount, FormMatchesTheProgramTheSendBuilds) {
    const CalTemplates templates = TestTemplates();
    const CCurvioDocData ramp = UnitRamp();
    for (std::uint32_t tolerance : {0u, 2u}) {
        // The limit applies to the thinned text, so the length is measured again for each
        // tolerance.
        const std::size_t length =
            BuildCalProgram(ramp, 7, true, templates, tolerance)->text.size();
        // All elements have to be of one type for the list to be deduced, hence the spelled-out
        // std::size_t. The limits are the two extremes and the three values around the length.
        for (std::size_t limit :
             {std::size_t{0}, length - 1, length, length + 1, std::size_t{65535}}) {
            SendChoice choice;
            choice.headerA = true;
            choice.calLengthLimit = static_cast<std::uint16_t>(limit);
            choice.thinTolerance = tolerance;
            // The settings must match those in choice, as the form found here is what the count is
            // compared with.
            const auto program =
                SelectCalForm(ramp, 7, true, true, choice.calLengthLimit, templates, tolerance);
            const EventCount count = CountEvents(ramp, 7, choice, templates);
            EXPECT_EQ(count.form == SendForm::CalListBox, program->listForm)
                << "tolerance " << tolerance << " limit " << limit;
            // Eleven events is the full ramp, and five is what tolerance 2 leaves of it. The
            // number must not depend on which form the limit selects.
            EXPECT_EQ(count.events, tolerance == 0 ? 11 : 5);
        }
    }
}

} // namespace
} // namespace curvio

namespace curvio {
namespace {

TEST(ThinTolerance, TypedTextIsReadOrRefusedWithTheReason) {
    using Result = std::variant<std::uint32_t, ThinToleranceError>;
    // Blanks around the number are accepted, but a plus sign, a fraction or trailing letters are
    // not. A minus sign needs digits after it to count as negative. The largest 32-bit value,
    // 4294967295, is still read, and one more is too large.
    const struct {
        const char* text;
        Result expected;
    } cases[] = {
        {"0", 0u},
        {"12", 12u},
        {"  7 ", 7u},
        {"4294967295", 4294967295u},
        {"-1", ThinToleranceError::Negative},
        {" -300", ThinToleranceError::Negative},
        {"", ThinToleranceError::NotANumber},
        {"  ", ThinToleranceError::NotANumber},
        {"abc", ThinToleranceError::NotANumber},
        {"12abc", ThinToleranceError::NotANumber},
        {"1.5", ThinToleranceError::NotANumber},
        {"+3", ThinToleranceError::NotANumber},
        {"-", ThinToleranceError::NotANumber},
        {"4294967296", ThinToleranceError::TooLarge},
    };
    for (const auto& c : cases) {
        // The comparison covers both which alternative is held and its value, so a refusal for the
        // wrong reason fails too.
        EXPECT_EQ(ParseThinTolerance(c.text), c.expected) << '"' << c.text << '"';
    }
}

} // namespace
} // namespace curvio
