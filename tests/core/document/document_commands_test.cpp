// The window-free side of the document commands: enabled states, zoom steps, and the point
// dialog's time and value fields.
#include "core/document/document_commands.h"
#include "core/document/curve_ops.h"

#include <gtest/gtest.h>

namespace curvio {
namespace {

constexpr int kBandTop = 136;

CCurvioDocData NewDocument() {
    CCurvioDocData data;
    AddFirstPoint(data, kBandTop);
    return data;
}

TEST(DocumentCommandStates, FollowTheCurveTheZoomAndTheHistory) {
    CurveHistory history;
    CCurvioDocData data = NewDocument();
    history.Checkpoint(data, false);
    // The states left at their defaults are off: a lone start point has no segment to remove, send
    // or export, and one snapshot leaves nothing to undo or redo.
    DocumentCommandStates fresh;
    fresh.zoomOut = true; // 0.4
    fresh.zoomIn = true;
    EXPECT_EQ(CommandStatesOf(data, history), fresh);

    // One or two points of a Bezier segment are no complete curve.
    AppendPoint(data, {100, 150}, PF_BEZIER, MK_HANDLE, kBandTop);
    // These calls pass no checkpoint, because the curve commands depend on the data alone; undo
    // and redo follow the history and change only after the Checkpoint below.
    EXPECT_FALSE(CommandStatesOf(data, history).send);
    AppendPoint(data, {120, 150}, PF_BEZIER, MK_HANDLE, kBandTop);
    EXPECT_FALSE(CommandStatesOf(data, history).exportSmf);
    AppendPoint(data, {140, 150}, PF_BEZIER, MK_ANCHOR, kBandTop);
    history.Checkpoint(data, true);
    DocumentCommandStates complete = fresh;
    complete.removeLastSegment = complete.send = complete.exportSmf = true;
    complete.undo = true;
    EXPECT_EQ(CommandStatesOf(data, history), complete);

    // Undo also puts the one-point curve back into data, so the zoom cases below run on a document
    // that has only its start point.
    history.Undo(data);
    EXPECT_TRUE(CommandStatesOf(data, history).redo);
    EXPECT_FALSE(CommandStatesOf(data, history).undo);

    struct ZoomCase {
        double zoom;
        bool out;
        bool in;
    };
    // The ends of the zoom range must be recognised both for literals and for values computed as
    // (10 - index) * 0.1, the two ways a zoom can be written here. At 0.1 zooming out is off, and
    // at 1.0 zooming in is off.
    for (const ZoomCase& c :
         {ZoomCase{0.1, false, true}, ZoomCase{0.2, true, true},
          ZoomCase{(10 - 9) * 0.1, false, true}, ZoomCase{(10 - 0) * 0.1, true, false},
          ZoomCase{1.0, true, false}, ZoomCase{0.9, true, true}}) {
        data.m_zoom = c.zoom;
        EXPECT_EQ(CommandStatesOf(data, history).zoomOut, c.out) << c.zoom;
        EXPECT_EQ(CommandStatesOf(data, history).zoomIn, c.in) << c.zoom;
    }
}

TEST(DocumentCommandStates, ZoomStepsMoveOneListEntryAndStopAtTheEnds) {
    // The list runs downward from 1.0 at index 0 to 0.1 at index 9, so 0.4 is index 6. Zooming out
    // raises the index and zooming in lowers it; at either end the index stays where it is.
    EXPECT_EQ(ZoomOutIndex(0.4), 7);
    EXPECT_EQ(ZoomInIndex(0.4), 5);
    EXPECT_EQ(ZoomOutIndex(0.1), 9);
    EXPECT_EQ(ZoomInIndex(1.0), 0);
    EXPECT_EQ(ZoomOutIndex(1.0), 1);
    EXPECT_EQ(ZoomInIndex(0.1), 8);
}

TEST(DocumentEventKind, AChangeOfKindEmptiesTheLabelOncePerChange) {
    CCurvioDocData data;
    data.m_eventKind = EventKind::ControlChange;
    data.m_paramLabel = "Volume";
    // Choosing the kind that is already set must keep the label, since the label still belongs to
    // it.
    ChangeEventKind(data, EventKind::ControlChange);
    EXPECT_EQ(data.m_paramLabel, "Volume");
    ChangeEventKind(data, EventKind::Nrpn);
    EXPECT_EQ(data.m_eventKind, EventKind::Nrpn);
    EXPECT_EQ(data.m_paramLabel, "");
    // A new label is set so that the next change, back to the first kind, has something to empty;
    // the old "Volume" must not return.
    data.m_paramLabel = "Cutoff";
    ChangeEventKind(data, EventKind::ControlChange);
    EXPECT_EQ(data.m_paramLabel, "");
}

TEST(DocumentSaveName, CutsTheTitleAndTakesTheFirstExtension) {
    struct Case {
        const char* title;
        const char* extension;
        const char* name;
    };
    // The title is cut at the first colon, slash or backslash, none of which may stand in a
    // Windows file name. Of an extension list only the part before the first semicolon is used.
    // Either part may be empty, so an empty title gives the bare extension.
    const Case cases[] = {
        {"Curve1", ".cvd", "Curve1.cvd"},
        {"Curve1", ".cvd;.crv", "Curve1.cvd"},
        {"Curve1:2", ".cvd", "Curve1.cvd"},
        {"a/b\\c", ".cvd", "a.cvd"},
        {"x\\y", "", "x"},
        {"", ".cvd", ".cvd"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DefaultSaveName(c.title, c.extension), c.name) << c.title;
}

TEST(PointTimeField, ParsesMeasureBeatAndTickWithinTheCanvas) {
    CCurvioDocData fourFour; // 4/4 at 120: a beat is 120 ticks, a measure 480
    CCurvioDocData sixEight;
    sixEight.m_beatsPerMeasure = 6;
    sixEight.m_beatUnit = 8; // a beat is 60 ticks, a measure 360
    constexpr std::uint32_t kMax = 100000;
    struct Case {
        const CCurvioDocData* data;
        const char* text;
        std::uint32_t tick;
    };
    // Measure and beat count from 1, so "2:03:010" is 480 + 2 * 120 + 10 = 730. Parts are not
    // checked against the time signature: the seventh beat of a 6/8 measure is simply 6 * 60 =
    // 360, the start of the next one. The limit is applied to the sum, and a measure with too many
    // digits for an integer must also end at kMax.
    const Case cases[] = {
        {&fourFour, "1:01:000", 0},
        {&fourFour, "2:01:000", 480},
        {&fourFour, "2:03:010", 730},
        {&fourFour, "3", 960},        // beat and tick missing
        {&fourFour, "1:2", 120},      // tick missing
        {&fourFour, "", 0},           // everything missing
        {&fourFour, "0:0:5", 5},      // non-positive measure and beat count as 1
        {&fourFour, "-2:-1:-7", 0},   // and a negative tick as 0
        {&fourFour, "abc:x:y", 0},    // no numbers at all
        {&fourFour, "1:1:700", 700},  // a tick beyond the beat is still a tick
        {&fourFour, "999:1:0", kMax}, // beyond the canvas: its right edge
        {&fourFour, "99999999999999999999:1:0", kMax},
        {&sixEight, "2:2:0", 420},
        {&sixEight, "1:7:0", 360},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParsePositionText(*c.data, c.text, kMax), c.tick) << c.text;
    }
    // What the field shows reads back as the same tick.
    for (std::uint32_t tick : {0u, 1u, 119u, 480u, 731u, 5000u}) {
        // For example, tick 731 reads "2:03:011" in 4/4 and "3:01:011" in 6/8. A difference
        // between the two functions would move a point whose field was shown and read back
        // unedited.
        EXPECT_EQ(ParsePositionText(fourFour, FormatPosition(fourFour, tick), kMax), tick);
        EXPECT_EQ(ParsePositionText(sixEight, FormatPosition(sixEight, tick), kMax), tick);
    }
}

TEST(PointTimeField, SpinStepsByATickOrABeatWithinTheCanvas) {
    CCurvioDocData data;
    data.m_beatUnit = 8;
    data.m_tpqn = 96; // a beat of 48 ticks
    // The flag selects a step of one beat instead of one tick; the last argument is the highest
    // tick allowed.
    EXPECT_EQ(StepPosition(data, 100, 1, false, 1000), 101u);
    EXPECT_EQ(StepPosition(data, 100, -1, true, 1000), 52u);
    EXPECT_EQ(StepPosition(data, 100, 1, true, 1000), 148u);
    // Ticks are unsigned, so a step below 0 has to stop at 0 before the subtraction can wrap to a
    // huge tick.
    EXPECT_EQ(StepPosition(data, 0, -1, false, 1000), 0u);
    EXPECT_EQ(StepPosition(data, 20, -1, true, 1000), 0u);
    EXPECT_EQ(StepPosition(data, 990, 1, true, 1000), 1000u);
}

TEST(PointValueField, TakesDisplayUnitsOfTheKindWithinTheCanvasRows) {
    // These limits reach 32 rows of 128 beyond the band on each side: 0 - 4096 and 16384 + 4096.
    // Values outside the band are therefore valid, and only those beyond these rows are limited.
    constexpr std::int32_t kMin = -4096;
    constexpr std::int32_t kMax = 20480;
    struct Case {
        EventKind kind;
        const char* text;
        std::int32_t value;
    };
    // Text is turned into a number first, with 0 for text that is none, then into a stored value,
    // and limited last. For the pitch wheel 8192 is added, so "junk" gives the centre and "-20000"
    // gives -11808, which becomes kMin. Pressure and controller values are multiplied by 128:
    // "500" gives 64000 and becomes kMax. Rpn and Nrpn values are stored as typed.
    const Case cases[] = {
        {EventKind::PitchWheel, "-8192", 0},
        {EventKind::PitchWheel, "0", 8192},
        {EventKind::PitchWheel, "100", 8292},
        {EventKind::PitchWheel, "junk", 8192},
        {EventKind::PitchWheel, "-20000", kMin},
        {EventKind::ChannelPressure, "64", 8192},
        {EventKind::ControlChange, "127", 16256},
        {EventKind::ControlChange, "500", kMax},
        {EventKind::Rpn, "16383", 16383},
        {EventKind::Nrpn, "-5000", kMin},
        {EventKind::Nrpn, "99999999999999999", kMax},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseDisplayValueText(c.kind, c.text, kMin, kMax), c.value)
            << static_cast<int>(c.kind) << " " << c.text;
    }
    // Formatting undoes the conversion: 8292 - 8192 = 100 and 16256 / 128 = 127.
    EXPECT_EQ(FormatDisplayValue(EventKind::PitchWheel, 8292), "100");
    EXPECT_EQ(FormatDisplayValue(EventKind::ControlChange, 16256), "127");

    // The step is added in display units before the conversion, so one controller step moves the
    // stored value by 128 but one pitch wheel step by 1. With the flag set the step is ten units:
    // "10" becomes 20.
    EXPECT_EQ(StepDisplayValue(EventKind::PitchWheel, "0", 1, false, kMin, kMax), 8193);
    EXPECT_EQ(StepDisplayValue(EventKind::ControlChange, "10", 1, true, kMin, kMax), 20 * 128);
    EXPECT_EQ(StepDisplayValue(EventKind::ControlChange, "10", -1, false, kMin, kMax), 9 * 128);
    // 20475 + 10 and -4090 - 10 both pass the limits by a few units and stop exactly on them.
    EXPECT_EQ(StepDisplayValue(EventKind::Rpn, "20475", 1, true, kMin, kMax), kMax);
    EXPECT_EQ(StepDisplayValue(EventKind::Rpn, "-4090", -1, true, kMin, kMax), kMin);
}

} // namespace
} // namespace curvio
