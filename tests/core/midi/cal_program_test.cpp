/*
 * Checks the two forms of a CAL program built from a curve. The event list form writes a line per
 * MIDI event into the text, whereas the list form writes a fixed loop and returns the numbers it
 * works on separately. Small curves go in with short bracketed templates, so the expected texts
 * show each argument in its place. The closing test covers the choice between the forms by text
 * length.
 */
#include "core/midi/cal_program.h"
#include "cal_test_templates.h"
#include "curve_fixture.h"

#include <gtest/gtest.h>

namespace curvio {
namespace {

using namespace test;

// Two events on channel 3 (shown as 4): (0, low) and (10, high) for each kind.
CCurvioDocData TwoEvents(EventKind kind, std::int32_t low, std::int32_t high) {
    // With a step of 1.0 the line is sampled just at its two ends, so each kind yields exactly two
    // events.
    return MakeCurve(kind, 1.0, {{S, 0, low}, {L, 10, high}}, 3);
}

struct FormCase {
    EventKind kind;
    std::int32_t low, high; // sampled values at the two ends
    // The pitch wheel and channel pressure cases leave it at 0, since their output has no place
    // for it.
    std::int32_t parameter;
    const char* eventList;
    const char* listText;
    // Tick and value for each event; RPN and NRPN add the parameter as a third number, while for a
    // controller it stands in the loop's text.
    std::vector<std::int32_t> numbers;
};

// Controller and pressure values are divided by 128: 1280 gives 10, and 16384 gives 128, which is
// held at 127. A pitch value has 8192 taken off, so 16384 would be 8192 and is held at 8191.
// Parameter values split into 7-bit halves: 130 is 1 * 128 + 2, so the MSB is 1 and the LSB 2.
const FormCase kFormCases[] = {
    // Pitch offsets are signed in both forms.
    {EventKind::PitchWheel,
     0,
     16384,
     0,
     "H;[W 0 3 -8192][W 10 3 8191] )",
     "H;{w3} )",
     {0, -8192, 10, 8191}},
    {EventKind::ChannelPressure,
     127,
     16384,
     0,
     "H;[P 0 3 0][P 10 3 127] )",
     "H;{p3} )",
     {0, 0, 10, 127}},
    {EventKind::ControlChange,
     1280,
     256,
     74,
     "H;[C 0 3 74 10][C 10 3 74 2] )",
     "H;{c3,74} )",
     {0, 10, 10, 2}},
    // RPN and NRPN: data entry LSB, data entry MSB, parameter LSB, parameter MSB.
    {EventKind::Rpn,
     16383,
     130,
     258,
     "H;[C 0 3 38 127][C 0 3 6 127][C 0 3 100 2][C 0 3 101 2]"
     "[C 10 3 38 2][C 10 3 6 1][C 10 3 100 2][C 10 3 101 2] )",
     "H;<3 3 3 100 3 101></> )",
     {0, 16383, 258, 10, 130, 258}},
    {EventKind::Nrpn,
     5,
     16000,
     16383,
     "H;[C 0 3 38 5][C 0 3 6 0][C 0 3 98 127][C 0 3 99 127]"
     "[C 10 3 38 0][C 10 3 6 125][C 10 3 98 127][C 10 3 99 127] )",
     "H;<3 3 3 98 3 99></> )",
     {0, 5, 16383, 10, 16000, 16383}},
};

TEST(CalProgram, BothFormsForEachKind) {
    const CalTemplates templates = TestTemplates();
    for (const FormCase& c : kFormCases) {
        const CCurvioDocData data = TwoEvents(c.kind, c.low, c.high);
        const auto list = BuildCalProgram(data, c.parameter, false, templates);
        ASSERT_TRUE(list);
        EXPECT_EQ(list->text, c.eventList);
        EXPECT_FALSE(list->listForm);
        EXPECT_TRUE(list->listNumbers.empty());

        const auto loop = BuildCalListProgram(data, c.parameter, false, templates);
        ASSERT_TRUE(loop);
        EXPECT_EQ(loop->text, c.listText);
        EXPECT_TRUE(loop->listForm);
        EXPECT_EQ(loop->listNumbers, c.numbers) << "kind " << int(c.kind);
    }
}

TEST(CalProgram, HeaderChoiceAndEmptyCurve) {
    const CalTemplates templates = TestTemplates();
    // A lone first point has no segment to sample, so no events follow. The header and the closing
    // bracket are still written, and the list form still writes its loop.
    const CCurvioDocData firstPointOnly = MakeCurve(EventKind::ControlChange, 0.05, {{S, 0, 0}});
    EXPECT_EQ(BuildCalProgram(firstPointOnly, 7, true, templates)->text, "A; )");
    EXPECT_EQ(BuildCalProgram(firstPointOnly, 7, false, templates)->text, "H; )");
    const auto loop = BuildCalListProgram(firstPointOnly, 7, true, templates);
    EXPECT_EQ(loop->text, "A;{c0,7} )");
    EXPECT_TRUE(loop->listNumbers.empty());
}

TEST(CalProgram, UnknownKindGivesNoProgram) {
    CCurvioDocData data = TwoEvents(EventKind::Rpn, 0, 1);
    // The curve is built with a valid kind first and then given a value beyond the kinds in use.
    // All three builders must answer with no program.
    data.m_eventKind = static_cast<EventKind>(5);
    const CalTemplates templates = TestTemplates();
    EXPECT_FALSE(BuildCalProgram(data, 0, false, templates));
    EXPECT_FALSE(BuildCalListProgram(data, 0, false, templates));
    EXPECT_FALSE(SelectCalForm(data, 0, false, true, 10, templates));
}

TEST(CalProgram, ListFormTextDoesNotGrowWithTheCurve) {
    const CalTemplates templates = TestTemplates();
    // A step of 0.5 samples the line at 0, 0.5 and 1, which makes three events of three numbers
    // each.
    const CCurvioDocData shortCurve = MakeCurve(EventKind::Nrpn, 0.5, {{S, 0, 0}, {L, 10, 9}});
    // Neighbouring samples lie 16 apart, so none repeats the value before it and each of the 1000
    // gives an event.
    const CCurvioDocData longCurve =
        MakeCurve(EventKind::Nrpn, 0.001, {{S, 0, 0}, {L, 100000, 16000}});
    const auto a = BuildCalListProgram(shortCurve, 1, false, templates);
    const auto b = BuildCalListProgram(longCurve, 1, false, templates);
    EXPECT_EQ(a->text, b->text);
    EXPECT_EQ(a->listNumbers.size(), 3u * 3u);
    EXPECT_EQ(b->listNumbers.size(), 3u * 1000u); // t stops at 0.999..., the end is not sampled
}

TEST(CalProgram, LengthLimitChoosesTheForm) {
    const CalTemplates templates = TestTemplates();
    const CCurvioDocData data = TwoEvents(EventKind::ChannelPressure, 0, 16384);
    const std::size_t length = BuildCalProgram(data, 0, false, templates)->text.size();
    // Fixes the length at 25 characters, so that the limits below really lie at, just above and
    // just below it.
    ASSERT_EQ(length, std::string("H;[P 0 3 0][P 10 3 127] )").size());
    const struct {
        bool check;
        std::uint16_t limit;
        bool listForm;
    } cases[] = {
        {true, static_cast<std::uint16_t>(length), true}, // exactly the limit: list-box form
        {true, static_cast<std::uint16_t>(length + 1), false},
        {true, static_cast<std::uint16_t>(length - 1), true},
        {true, 0, true},
        {true, 65535, false},
        {false, 0, false}, // no check: any length goes as an event list
        {false, static_cast<std::uint16_t>(length), false},
    };
    for (const auto& c : cases) {
        const auto program = SelectCalForm(data, 0, false, c.check, c.limit, templates);
        ASSERT_TRUE(program);
        EXPECT_EQ(program->listForm, c.listForm) << "check " << c.check << " limit " << c.limit;
        EXPECT_EQ(program->text, c.listForm ? "H;{p3} )" : "H;[P 0 3 0][P 10 3 127] )");
    }
}

} // namespace
} // namespace curvio
