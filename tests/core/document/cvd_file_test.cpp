#include "core/document/cvd_file.h"

#include "core/archive/archive_reader.h"
#include "core/document/curve_ops.h"
#include "fixture_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace curvio {
namespace {

using Bytes = std::vector<std::uint8_t>;
constexpr int kBandTop = 136; // the canvas the fixtures were drawn on

CCurvioDocData NewDoc() {
    CCurvioDocData d;
    AddFirstPoint(d, kBandTop);
    return d;
}

CCurvioDocData LineDoc() {
    CCurvioDocData d;
    d.m_eventKind = EventKind::ControlChange;
    d.m_paramLabel = "Modulation";
    d.m_channel = 3;
    d.m_step = 0.1;
    d.m_zoom = 0.5;
    d.m_beatsPerMeasure = 3;
    d.m_beatUnit = 8;
    d.m_tpqn = 96;
    AddFirstPoint(d, kBandTop);
    AddLinePoint(d, {96, 200}, kBandTop);
    AddLinePoint(d, {250, 136}, kBandTop);
    AddLinePoint(d, {400, 300}, kBandTop);
    return d;
}

CCurvioDocData BezierDoc() {
    CCurvioDocData d;
    d.m_channel = 15;
    d.m_tpqn = 480;
    AddFirstPoint(d, kBandTop);
    AddBezierSegment(d, {60, 150}, {120, 300}, {200, 180}, kBandTop);
    AddBezierSegment(d, {260, 100}, {330, 250}, {420, 264}, kBandTop);
    return d;
}

CCurvioDocData LongLabelDoc() {
    CCurvioDocData d;
    d.m_eventKind = EventKind::Rpn;
    d.m_paramLabel = std::string(255, 'R');
    AddFirstPoint(d, kBandTop);
    return d;
}

// Writes an integer into an image at a byte offset, little-endian.
void Poke(Bytes& image, std::size_t offset, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) {
        image.at(offset + i) = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

TEST(CvdFile, WriterMatchesTheHandBuiltImages) {
    struct Case {
        const char* file;
        CCurvioDocData data;
    };
    const Case cases[] = {
        {"new.cvd", NewDoc()},
        {"line.cvd", LineDoc()},
        {"bezier.cvd", BezierDoc()},
        {"label255.cvd", LongLabelDoc()},
    };
    for (const Case& c : cases) {
        const Bytes image = test::ReadDataFile(c.file);
        EXPECT_EQ(WriteCurvioDocData(c.data), image) << c.file;
        EXPECT_EQ(ReadCurvioDocData(image), c.data) << c.file;
    }
}

TEST(CvdFile, NewDocumentLayoutByOffset) {
    const Bytes image = WriteCurvioDocData(NewDoc());
    ASSERT_EQ(image.size(), 90u);
    EXPECT_EQ(std::memcmp(image.data() + 6, "CCurvioDocData", 14), 0);
    double step = 0;
    std::memcpy(&step, image.data() + 23, 8);
    EXPECT_EQ(step, 0.05);
    EXPECT_EQ(image[39], 4);   // beats per measure
    EXPECT_EQ(image[40], 4);   // beat unit
    EXPECT_EQ(image[41], 120); // TPQN low byte
}

TEST(CvdFile, LongLabelUsesTheEscapedLengthPrefix) {
    const Bytes image = test::ReadDataFile("label255.cvd");
    EXPECT_EQ(image[21], 0xFF);
    EXPECT_EQ(image[22], 0xFF);
    EXPECT_EQ(image[23], 0x00);
}

TEST(CvdFile, UnicodeLabelIsReadAsAnsiAndWrittenBackAsAnsi) {
    const CCurvioDocData d = ReadCurvioDocData(test::ReadDataFile("unicode.cvd"));
    EXPECT_EQ(d.m_paramLabel, "Vibrato \xE9\x80");
    EXPECT_EQ(d.m_eventKind, EventKind::Nrpn);
    EXPECT_EQ(d.m_channel, 1); // the field after the label is in place
    EXPECT_EQ(d.m_points.m_count, 1);
    const Bytes again = WriteCurvioDocData(d);
    EXPECT_EQ(again[21], 10); // one-byte ANSI length
    EXPECT_EQ(ReadCurvioDocData(again), d);
}

TEST(CvdFile, RoundTripKeepsEveryFieldIncludingOddValues) {
    CCurvioDocData d = BezierDoc();
    d.m_eventKind = static_cast<EventKind>(9); // not a known kind, kept as stored
    d.m_paramLabel = std::string(70000, 'L');  // 32-bit length form
    d.m_step = 0.0005;                         // written as it is; only loading clamps
    d.m_points.m_screen[2] = {-5, 99999};      // points outside the canvas
    d.m_times[3] = {0xFFFFFFF0u, -77};
    const Bytes image = WriteCurvioDocData(d);
    EXPECT_EQ(ReadCurvioDocData(image), d);
    EXPECT_EQ(WriteCurvioDocData(ReadCurvioDocData(image)), image);
}

TEST(CvdFile, ManyPointsUseTheEscapedArrayCount) {
    CCurvioDocData d = NewDoc();
    for (int i = 1; i < 0xFFFF; ++i) {
        AddLinePoint(d, {i, 200}, kBandTop);
    }
    ASSERT_EQ(d.m_points.m_count, 0xFFFF);
    const Bytes image = WriteCurvioDocData(d);
    EXPECT_EQ(image[43], 0xFF); // screen point count escape
    EXPECT_EQ(image[44], 0xFF);
    EXPECT_EQ(ReadCurvioDocData(image), d);
    // One more point than the 16-bit point count can say is refused instead of written wrong.
    AddLinePoint(d, {70000, 200}, kBandTop);
    EXPECT_THROW(WriteCurvioDocData(d), CoreError);
}

TEST(CvdFile, LoadingClampsTheStepAndRebuildsTheGeometry) {
    struct Case {
        double stored;
        double loaded;
    };
    const Case cases[] = {{0.0, 0.001}, {-3.0, 0.001}, {0.0009, 0.001},     {0.5, 0.5},
                          {1.5, 1.0},   {1e300, 1.0},  {std::nan(""), 0.05}};
    for (const Case& c : cases) {
        CCurvioDocData d = LineDoc();
        d.m_step = c.stored;
        d.m_points.m_screen[1] = {1, 1}; // stale geometry in the file
        d.m_points.m_markers[1].rect = {};
        const CCurvioDocData loaded = LoadCurvioDocData(WriteCurvioDocData(d), kBandTop + 20);
        EXPECT_EQ(loaded.m_step, c.loaded);
        EXPECT_EQ(loaded.m_points.m_screen[1], (ScreenPoint{95, 220}));
        EXPECT_EQ(loaded.m_points.m_markers[1], (Marker{{92, 217, 98, 223}, MK_ANCHOR}));
    }
}

TEST(CvdFile, EmptyPointListLoads) {
    CCurvioDocData d;
    const CCurvioDocData loaded = LoadCurvioDocData(WriteCurvioDocData(d), kBandTop);
    EXPECT_EQ(loaded.m_points.m_count, 0);
    EXPECT_FALSE(IsCurveComplete(loaded));
}

TEST(CvdFile, AnotherClassIsRefusedAsAClassError) {
    const Bytes good = test::ReadDataFile("new.cvd");
    struct Case {
        std::size_t offset;
        std::uint32_t value;
        int size;
    };
    const Case cases[] = {
        {0, 0x8001, 2}, // a class index tag instead of a new class
        {4, 13, 2},     // name length
        {19, 'A', 1},   // "CCurvioDocDatA"
        {6, 'c', 1},
    };
    for (const Case& c : cases) {
        Bytes image = good;
        Poke(image, c.offset, c.value, c.size);
        EXPECT_THROW(ReadCurvioDocData(image), ArchiveClassError) << c.offset;
    }
}

// Damaged files raise CoreError but not the class error: the document reports them as one
// damaged-file message.
void ExpectDamaged(const Bytes& image, const std::string& what) {
    try {
        ReadCurvioDocData(image);
        ADD_FAILURE() << what << ": accepted";
    } catch (const ArchiveClassError& e) {
        ADD_FAILURE() << what << ": reported as another class: " << e.what();
    } catch (const CoreError&) {
    }
}

TEST(CvdFile, DamagedFilesAreRefused) {
    const Bytes line = test::ReadDataFile("line.cvd");
    // Offsets in line.cvd: the label "Modulation" takes 21..31, so TPQN is at 51..52, the screen
    // point count at 53, the marker count at 87, the flag count at 169, the point count at 175,
    // the time count at 177.
    struct Case {
        const char* what;
        std::size_t offset;
        std::uint32_t value;
        int size;
    };
    const Case cases[] = {
        {"schema 2", 2, 2, 2},
        {"schema 0", 2, 0, 2},
        {"point count above the arrays", 175, 5, 2},
        {"point count below the arrays", 175, 3, 2},
        {"screen points fewer than the count", 53, 3, 2},
        {"huge screen point count", 53, 0xFFFF, 2},
        {"huge label", 21, 0xFF, 1},
        {"time count above the data", 177, 6, 2},
    };
    for (const Case& c : cases) {
        Bytes image = line;
        Poke(image, c.offset, c.value, c.size);
        ExpectDamaged(image, c.what);
    }
    // Every truncation of the file, from empty to one byte short.
    for (std::size_t n = 0; n < line.size(); ++n) {
        ExpectDamaged(Bytes(line.begin(), line.begin() + n), "cut at " + std::to_string(n));
    }
}

TEST(CvdFile, ShorterArraysThanTheCountAreRefusedEvenWhenTheFileGoesOn) {
    // Each array of the line document with one entry fewer, the rest of the file intact.
    CCurvioDocData d = LineDoc();
    d.m_points.m_flags.pop_back();
    ExpectDamaged(WriteCurvioDocData(d), "flags");
    d = LineDoc();
    d.m_times.pop_back();
    ExpectDamaged(WriteCurvioDocData(d), "times");
    d = LineDoc();
    d.m_points.m_markers.pop_back();
    ExpectDamaged(WriteCurvioDocData(d), "markers");
}

} // namespace
} // namespace curvio
