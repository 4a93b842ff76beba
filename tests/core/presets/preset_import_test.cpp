/*
 * Converts the text of preset files into documents and checks them against hand-built ones.
 * Convert parses the text into a SectionFile and passes it to ConvertPresets; SavedFile fills a
 * CCurvioDocData from an ExpectedDocument and serializes it, so the first test can compare saved
 * bytes. The other tests read the conversion result directly, for geometry, pixel keys,
 * saturation, names and volume. Presets come back in the order of their sections, which the tests
 * rely on when they match them by index.
 */
#include "core/presets/preset_import.h"

#include "core/document/curve_ops.h"
#include "core/document/cvd_file.h"

#include <gtest/gtest.h>

#include <limits>

namespace curvio {
namespace {

constexpr int kBandTop = 136; // a canvas 400 rows high

PresetConversion Convert(std::string_view text) {
    SectionFile file;
    file.Parse(text);
    return ConvertPresets(file, kBandTop);
}

// What a preset must become, given by its musical positions: two points make a straight line,
// four a Bezier segment.
struct ExpectedDocument {
    // The defaults are what a preset without keys, in a file without options, converts to. The
    // case table initializes this struct by position, so a new field belongs at the end or the
    // rows must change with it.
    EventKind kind = EventKind::PitchWheel;
    std::string label;
    std::uint8_t channel = 0;
    double step = 0.05;
    double zoom = 0.4;
    std::uint8_t beats = 6;
    std::uint16_t tpqn = 120;
    std::vector<PointTime> times;
};

// The file the program saves for such a document.
std::vector<std::uint8_t> SavedFile(const ExpectedDocument& e) {
    CCurvioDocData d;
    d.m_eventKind = e.kind;
    d.m_paramLabel = e.label;
    d.m_channel = e.channel;
    d.m_step = e.step;
    d.m_zoom = e.zoom;
    d.m_beatsPerMeasure = e.beats;
    d.m_beatUnit = 4;
    d.m_tpqn = e.tpqn;
    // The number of times alone picks the shape, so times must hold two or four entries: flags and
    // kinds have no more to index.
    const bool line = e.times.size() == 2;
    const std::vector<std::uint8_t> flags =
        line ? std::vector<std::uint8_t>{6, 2} : std::vector<std::uint8_t>{6, 4, 4, 4};
    const std::vector<std::uint8_t> kinds =
        line ? std::vector<std::uint8_t>{0, 1} : std::vector<std::uint8_t>{0, 2, 2, 1};
    for (std::size_t i = 0; i < e.times.size(); ++i) {
        // Screen points, markers and flags run in parallel, one entry per time. The positions are
        // left empty here because RebuildGeometry works them out.
        d.m_points.m_screen.push_back({});
        d.m_points.m_markers.push_back({{}, kinds[i]});
        d.m_points.m_flags.push_back(flags[i]);
    }
    d.m_points.m_count = static_cast<std::int32_t>(e.times.size());
    d.m_times = e.times;
    // Comes after the times, zoom and ticks per quarter note are set, since screen positions
    // depend on them.
    RebuildGeometry(d, kBandTop);
    return WriteCurvioDocData(d);
}

// The newer y keys are offsets from 8128: 0y=-8128 gives value 0 and 3y=8256 gives 16384. An old
// pixel row gives 16320 - 128 x row, so row 64 is 8128 and row 128 is -64. A pixel column gives
// column x ticks / 120 / zoom: 300 x 120 / 120 / 0.5 = 600. An absent option and one out of range
// can differ: without MeasureLineListIndex there are 6 beats, with index 8 or -1 there are 4.
TEST(PresetImport, PresetsOfBothKeyFormsBecomeTheDocumentsTheProgramSaves) {
    const struct {
        const char* what;
        const char* file;
        ExpectedDocument document;
    } cases[] = {
        {"short keys, a Bezier segment; 3 beats and 360 ticks from the options",
         "[Option]\nMeasureLineListIndex=1\nTimebaseListIndex=9\n"
         "[Preset_Swell_]\nEL=2\nCT=Modulation\nCL=5\nDT=0.1\nVP=5\nLT=0\n"
         "0x=0\n0y=-8128\n1x=180\n1y=0\n2x=360\n2y=4000\n3x=720\n3y=8256\n",
         {EventKind::ControlChange,
          "Modulation",
          5,
          0.1,
          0.5,
          3,
          360,
          {{0, 0}, {180, 8128}, {360, 12128}, {720, 16384}}}},
        {"short keys, a straight line: the control point keys are ignored",
         "[Preset_Ramp_]\nLT=1\n0x=10\n0y=100\n1x=999\n1y=999\n2x=5\n3x=480\n3y=-100\n",
         {EventKind::PitchWheel, "", 0, 0.05, 0.4, 6, 120, {{10, 8228}, {480, 8028}}}},
        {"long keys and pixels, a straight line; row 64 is the middle value",
         "[Preset_Old Line_]\nEventListIndex=1\nControllerText=Pressure\nChannelListIndex=15\n"
         "DensityText=0.25\nViewPercentage*10=5\nLT=1\nHandleStart_X=0\nHandleStart_Y=64\n"
         "HandleEnd_X=300\nHandleEnd_Y=0\n",
         {EventKind::ChannelPressure,
          "Pressure",
          15,
          0.25,
          0.5,
          6,
          120,
          {{0, 8128}, {600, 16320}}}},
        {"long keys (any case) and pixels, a Bezier at zoom 3 x 0.1 with 480 ticks",
         "[Option]\nTimebaseListIndex=11\nMeasureLineListIndex=2\n"
         "[Preset_Old Curve_]\nviewpercentage*10=3\nHANDLESTART_X=-5\nHandleStart_Y=128\n"
         "HandleOthers1_X=30\nHandleOthers1_Y=32\nHandleOthers2_X=25\nHandleOthers2_Y=96\n"
         "HandleEnd_X=60\nHandleEnd_Y=1\n",
         // 30 px: 30 x 480 / 120 = 120, divided by the zoom 0.30000000000000004 gives
         // 399.99999999999994, truncated to 399; negative pixels count as 0, row 128 is the
         // bottom of the old band.
         {EventKind::PitchWheel,
          "",
          0,
          0.05,
          3 * 0.1,
          4,
          480,
          {{0, -64}, {399, 12224}, {333, 4032}, {799, 16192}}}},
        {"a long key replaces the short key it is renamed to",
         "[Preset_Both_]\nEL=1\nEventListIndex=2\nCT=short\nControllerText=long\nLT=1\n",
         {EventKind::ControlChange, "long", 0, 0.05, 0.4, 6, 120, {{0, 0}, {0, 0}}}},
        {"out of range keys take their defaults; a missing y key gives value 0",
         "[Option]\nMeasureLineListIndex=8\nTimebaseListIndex=15\n"
         "[Preset_Wild_]\nEL=3\nCL=16\nDT=2.5\nVP=11\n0x=-50\n0y=0\n1x=7\n2y=10\n3x=1\n3y=x\n",
         {EventKind::PitchWheel,
          "",
          0,
          0.05,
          0.4,
          4,
          120,
          {{0, 8128}, {7, 0}, {0, 8138}, {1, 8128}}}},
        {"a step below its range and a negative time base index",
         "[Option]\nTimebaseListIndex=-1\nMeasureLineListIndex=-1\n"
         "[Preset_Low_]\nDT=0.0005\nVP=0\nLT=1\n",
         {EventKind::PitchWheel, "", 0, 0.05, 0.4, 4, 120, {{0, 0}, {0, 0}}}},
        {"a preset of no keys at all is a Bezier of four points at the start",
         "[Preset_Empty_]\n",
         {EventKind::PitchWheel, "", 0, 0.05, 0.4, 6, 120, {{0, 0}, {0, 0}, {0, 0}, {0, 0}}}},
        {"the step's extremes are kept; the largest time base index",
         "[Option]\nTimebaseListIndex=14\n[Preset_Edge_]\nDT=0.001\nVP=10\nLT=1\n3x=960\n",
         {EventKind::PitchWheel, "", 0, 0.001, 1.0, 6, 960, {{0, 0}, {960, 0}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const PresetConversion result = Convert(c.file);
        // Must stop the test on failure, because the next line indexes the first preset.
        ASSERT_EQ(result.presets.size(), 1u);
        // Comparing the serialized bytes covers whatever the writer stores, without a list of
        // fields to keep up to date here.
        EXPECT_EQ(WriteCurvioDocData(result.presets[0].data), SavedFile(c.document));
    }
}

// Value 8128 lands on row 201, which is 65 rows below the band top of 136. The marker is a box
// reaching 3 pixels to each side of its point: 300 and 137 give 297, 134, 303, 140.
TEST(PresetImport, ScreenPointsAndMarkersAreThoseOfALoadedDocument) {
    const PresetConversion result =
        Convert("[Preset_Old Line_]\nViewPercentage*10=5\nLT=1\nHandleStart_X=0\n"
                "HandleStart_Y=64\nHandleEnd_X=300\nHandleEnd_Y=0\n");
    ASSERT_EQ(result.presets.size(), 1u);
    const CCurvePointList& points = result.presets[0].data.m_points;
    // 600 ticks at zoom 0.5 and 120 ticks per quarter: x 300; value 16320 is row 136 + 1.
    EXPECT_EQ(points.m_screen, (std::vector<ScreenPoint>{{0, 201}, {300, 137}}));
    EXPECT_EQ(points.m_markers[1], (Marker{{297, 134, 303, 140}, MK_ANCHOR}));
}

TEST(PresetImport, PixelKeysAreConvertedOnlyWhenSomePresetHoldsAStartPixel) {
    // Without any "SX" the file is of the newer form: a stray pixel key stays unread.
    const PresetConversion newer = Convert("[Preset_A_]\nLT=1\nSY=10\n3x=5\n");
    ASSERT_EQ(newer.presets.size(), 1u);
    // Had SY=10 been read, the first value would be 15040 instead of 0.
    EXPECT_EQ(newer.presets[0].data.m_times, (std::vector<PointTime>{{0, 0}, {5, 0}}));

    // One older preset makes every preset's pixel keys count, and keeps the newer keys of a
    // preset that has no pixel keys.
    const PresetConversion mixed =
        Convert("[Preset_A_]\nLT=1\nSY=10\n3x=5\n[Preset_B_]\nLT=1\nSX=1\n0x=7\n[Preset_C_]\n"
                "LT=1\n0x=3\n0y=-8128\n");
    ASSERT_EQ(mixed.presets.size(), 3u);
    // Row 10 gives 16320 - 10 x 128 = 15040. There is no end pixel in this preset, so 3x=5 still
    // sets the last tick.
    EXPECT_EQ(mixed.presets[0].data.m_times, (std::vector<PointTime>{{0, 15040}, {5, 0}}));
    // SX=1 replaces 0x=7: 1 x 120 / 120 / 0.4 = 2.5, truncated to 2.
    EXPECT_EQ(mixed.presets[1].data.m_times, (std::vector<PointTime>{{2, 0}, {0, 0}}));
    EXPECT_EQ(mixed.presets[2].data.m_times, (std::vector<PointTime>{{3, 0}, {0, 0}}));
}

// Time base index 14 means 960 ticks and VP=1 zoom 0.1, so a column is multiplied by 80 and passes
// the 32-bit limit. A row is first turned into an offset, which saturates, and then 8128 is added.
// That is why the huge O1Y ends at kMin + 8128 and not at kMin, while SY at the other extreme
// stays at kMax after the addition. The last point has no keys and stays at 0, 0.
TEST(PresetImport, ValuesBeyond32BitsSaturateInsteadOfWrapping) {
    const PresetConversion result = Convert("[Option]\nTimebaseListIndex=14\n"
                                            "[Preset_Big_]\nVP=1\nSX=2147483647\nSY=-2147483648\n"
                                            "O1X=99999999999\nO1Y=99999999999\n"
                                            "2x=2147483647\n2y=2147483647\n");
    ASSERT_EQ(result.presets.size(), 1u);
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    const std::vector<PointTime> expected{{kMax, kMax}, {kMax, kMin + 8128}, {kMax, kMax}, {0, 0}};
    EXPECT_EQ(result.presets[0].data.m_times, expected);
}

// The name is what stands between "Preset_" and the final underscore, blanks included, so
// "Preset___" is named "_". "Preset__" leaves no name and "Preset_Open" has no closing underscore.
// The prefix is case-sensitive: "preset_lower_" is neither converted nor reported.
TEST(PresetImport, OnlySectionsNamedPresetWithAClosingUnderscoreArePresets) {
    const PresetConversion result = Convert("[Option]\n[Preset__]\n[Preset_Open]\n[preset_lower_]\n"
                                            "[Preset_A_]\n[Preset___]\n[Preset_ spaced _]\n"
                                            "[Preset_B_]\n[Other_]\n");
    std::vector<std::string> names;
    for (const ConvertedPreset& p : result.presets)
        names.push_back(p.name);
    EXPECT_EQ(names, (std::vector<std::string>{"A", "_", " spaced ", "B"}));
    EXPECT_EQ(result.presets[0].fileName, "A.cvd");
    // The sections that look like presets but are not are named, so the user learns why.
    EXPECT_EQ(result.notPresets, (std::vector<std::string>{"Preset__", "Preset_Open"}));
    // A file with options but no presets gives an empty list.
    EXPECT_TRUE(Convert("[Option]\nTimebaseListIndex=3\n").presets.empty());
}

// Device names are found regardless of case, of a trailing blank and of what follows a dot, so
// "Lpt9.old" and "nul " count; "COM10" does not. The length limit includes the extension: 251 + 4
// = 255 passes, 252 + 4 = 256 is too long.
TEST(PresetImport, NamesThatCannotNameTheirOwnFileAreMarkedAndTheOthersStillConvert) {
    const struct {
        std::string name;
        std::optional<FileNameProblem> problem;
    } cases[] = {
        {"..\\..\\Windows\\evil", FileNameProblem::ForbiddenCharacter},
        {"sub/name", FileNameProblem::ForbiddenCharacter},
        {"C:drive", FileNameProblem::ForbiddenCharacter},
        {"what?", FileNameProblem::ForbiddenCharacter},
        {"a\"b<c>d|e*f", FileNameProblem::ForbiddenCharacter},
        {"tab\there", FileNameProblem::ForbiddenCharacter},
        {"CON", FileNameProblem::DeviceName},
        {"com1", FileNameProblem::DeviceName},
        {"Lpt9.old", FileNameProblem::DeviceName},
        {"nul ", FileNameProblem::DeviceName},
        {"COM10", std::nullopt},
        {"Console", std::nullopt},
        {"..", std::nullopt}, // "...cvd" is a plain file name
        {"Strings \xE9\xE8", std::nullopt},
        {std::string(251, 'n'), std::nullopt}, // 255 characters with the extension
        {std::string(252, 'n'), FileNameProblem::TooLong},
    };
    std::string file;
    for (const auto& c : cases)
        file += "[Preset_" + c.name + "_]\nLT=1\n3x=1\n";
    const PresetConversion result = Convert(file);
    // One result per case, refused names included, keeps the two lists in step for the loop below.
    ASSERT_EQ(result.presets.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(result.presets[i].name, cases[i].name);
        EXPECT_EQ(result.presets[i].badFileName, cases[i].problem);
        EXPECT_FALSE(result.presets[i].sameFileAs);
        // The tick from 3x=1 shows that the curve was converted even where the name is unusable.
        EXPECT_EQ(result.presets[i].data.m_times[1].tick, 1u);
    }
}

// File names are compared without regard to case, and the mark gives the name as the first preset
// spelled it: "LEAD" and the second "Lead" both point to "Lead", and "pad" to "Pad".
TEST(PresetImport, ALaterPresetOfTheSameFileNameIsMarkedWithTheOneThatTookIt) {
    const PresetConversion result =
        Convert("[Preset_Lead_]\nCL=1\n[Preset_a/b_]\n[Preset_Pad_]\n[Preset_LEAD_]\nCL=2\n"
                "[Preset_Lead_]\nCL=3\n[Preset_a/b_]\n[Preset_pad_]\n");
    ASSERT_EQ(result.presets.size(), 7u);
    const std::optional<std::string> none;
    const std::vector<std::optional<std::string>> expected{none,   none, none, "Lead",
                                                           "Lead", none, "Pad"};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(result.presets[i].name);
        EXPECT_EQ(result.presets[i].sameFileAs, expected[i]);
    }
    // Names that cannot be file names take no file, so they never clash.
    EXPECT_TRUE(result.presets[5].badFileName);
    // Each preset keeps its own document.
    EXPECT_EQ(result.presets[3].data.m_channel, 2);
    EXPECT_EQ(result.presets[4].data.m_channel, 3);
}

TEST(PresetImport, AFileOfSeveralMegabytesConvertsEveryPreset) {
    constexpr int kPresets = 40000;
    std::string file = "[Option]\nTimebaseListIndex=11\n";
    for (int i = 0; i < kPresets; ++i) {
        const std::string n = std::to_string(i);
        // Long keys and pixel positions are used so that each preset goes through both the
        // renaming and the pixel conversion. The end lies 120 pixels after the start, which is 120
        // x 480 / 120 / 0.4 = 1200 ticks.
        file += "[Preset_P" + n + "_]\nEventListIndex=1\nControllerText=Label " + n +
                "\nDensityText=0.5\nLT=1\nHandleStart_X=" + n + "\nHandleStart_Y=0\n" +
                "HandleEnd_X=" + std::to_string(i + 120) + "\nHandleEnd_Y=64\n";
    }
    // A label of its own megabyte takes the long form of the stored length.
    file += "[Preset_Long label_]\nCT=" + std::string(1 << 20, 'L') + "\nLT=1\n";
    ASSERT_GT(file.size(), 5u << 20);

    const PresetConversion result = Convert(file);
    ASSERT_EQ(result.presets.size(), kPresets + 1u);
    // The last numbered preset, not the last in the list: the one with the long label follows it.
    const ConvertedPreset& last = result.presets[kPresets - 1];
    EXPECT_EQ(last.name, "P39999");
    EXPECT_EQ(last.data.m_paramLabel, "Label 39999");
    // 39999 px x 480 / 120 / 0.4 and 40119 px likewise.
    EXPECT_EQ(last.data.m_times, (std::vector<PointTime>{{399990, 16320}, {401190, 8128}}));
    // Writing and reading back shows that the stored length of a label of 1048576 characters
    // survives the round trip.
    const std::vector<std::uint8_t> bytes = WriteCurvioDocData(result.presets.back().data);
    EXPECT_EQ(ReadCurvioDocData(bytes).m_paramLabel.size(), 1u << 20);
}

} // namespace
} // namespace curvio
