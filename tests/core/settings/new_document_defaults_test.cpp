/*
 * Checks the record of defaults for new documents, from stored bytes to the document it fills.
 * FromStored refuses a short value as a whole, but in a full one it repairs each bad field by
 * itself. ApplyTo then copies the fields into a document. The helpers build a valid record with no
 * default values in its fields, which the tests damage one field at a time.
 */
#include "core/settings/new_document_defaults.h"
#include "record_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

namespace curvio {
namespace {

using test::Bytes;
using test::Of;

// Copies the bits into an integer and writes the lowest byte first, so the layout does not depend
// on the host. The copy is needed because reading a double through an integer pointer is
// undefined. The caller must leave eight bytes from the offset; nothing is checked here.
void PutDouble(Bytes& b, std::size_t at, double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    for (int i = 0; i < 8; ++i) {
        b[at + i] = static_cast<std::uint8_t>(bits >> (8 * i));
    }
}

// Event kind 3, channel 9, step 0.25, zoom 0.7, 7/8, 480 ticks, padding filled with marks.
Bytes StoredRecord() {
    Bytes b(NewDocumentDefaults::kSize, 0);
    b[0] = 3;
    b[1] = 9;
    // Each padding byte gets its own mark, 0xA2 to 0xA7, so padding that is lost or moved shows in
    // the comparison.
    for (int i = 2; i < 8; ++i) {
        b[i] = static_cast<std::uint8_t>(0xA0 + i);
    }
    PutDouble(b, 8, 0.25);
    PutDouble(b, 16, 0.7);
    b[24] = 7;
    b[25] = 8;
    // 0x01E0 is 480, low byte first.
    b[26] = 0xE0;
    b[27] = 0x01;
    for (int i = 28; i < 32; ++i) {
        b[i] = static_cast<std::uint8_t>(0xB0 + i);
    }
    return b;
}

TEST(NewDocumentDefaults, DefaultsAndTheirBytes) {
    Bytes expected(NewDocumentDefaults::kSize, 0);
    PutDouble(expected, 8, 0.05);
    PutDouble(expected, 16, 0.4);
    expected[24] = 4;
    expected[25] = 4;
    expected[26] = 120;
    EXPECT_EQ(Of(NewDocumentDefaults{}), expected);
    EXPECT_EQ(NewDocumentDefaults::FromStored({}), NewDocumentDefaults{});
}

TEST(NewDocumentDefaults, StoredRecordReadsAsStoredWithItsPaddingAndFeedsANewDocument) {
    const Bytes stored = StoredRecord();
    const NewDocumentDefaults d = NewDocumentDefaults::FromStored(stored);
    EXPECT_EQ(Of(d), stored);

    CCurvioDocData doc;
    // The record has no field for the label, so ApplyTo must leave it alone.
    doc.m_paramLabel = "Modulation";
    d.ApplyTo(doc);
    EXPECT_EQ(doc.m_eventKind, EventKind::Rpn);
    EXPECT_EQ(doc.m_channel, 9);
    EXPECT_EQ(doc.m_step, 0.25);
    EXPECT_EQ(doc.m_zoom, 0.7);
    EXPECT_EQ(doc.m_beatsPerMeasure, 7);
    EXPECT_EQ(doc.m_beatUnit, 8);
    EXPECT_EQ(doc.m_tpqn, 480);
    EXPECT_EQ(doc.m_paramLabel, "Modulation");
}

TEST(NewDocumentDefaults, ShortValueIsIgnored) {
    const Bytes stored = StoredRecord();
    // A single missing byte is enough to lose the whole record; the fields before it are not used.
    EXPECT_EQ(NewDocumentDefaults::FromStored(Bytes(stored.begin(), stored.end() - 1)),
              NewDocumentDefaults{});
}

Bytes DoubleBytes(double v) {
    Bytes b(8);
    PutDouble(b, 0, v);
    return b;
}

// Zoom is not clamped: 1.5 gives the default 0.4, not 1.0. A NaN step also takes its default,
// since it has no nearest limit.
TEST(NewDocumentDefaults, FieldsOutsideTheirRangesTakeTheirDefaults) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* what;
        std::size_t at;
        Bytes corrupt;
    } cases[] = {
        {"event kind 5", 0, {5}},
        {"channel 16", 1, {16}},
        {"step NaN", 8, DoubleBytes(nan)},
        {"zoom 0.05", 16, DoubleBytes(0.05)},
        {"zoom 1.5", 16, DoubleBytes(1.5)},
        {"zoom NaN", 16, DoubleBytes(nan)},
        {"beats 0", 24, {0}},
        {"beats 100", 24, {100}},
        {"beat unit 3", 25, {3}},
        {"beat unit 64", 25, {64}},
        {"ticks 100", 26, {100, 0}},
        {"ticks 0xFFFF", 26, {0xFF, 0xFF}},
    };
    const Bytes builtIn = Of(NewDocumentDefaults{});
    for (const auto& c : cases) {
        Bytes stored = StoredRecord();
        std::copy(c.corrupt.begin(), c.corrupt.end(), stored.begin() + c.at);
        Bytes expected = StoredRecord();
        // Only the damaged bytes are expected to change to the built-in ones, which proves that
        // the fields next to them keep their stored values.
        std::copy_n(builtIn.begin() + c.at, c.corrupt.size(), expected.begin() + c.at);
        EXPECT_EQ(Of(NewDocumentDefaults::FromStored(stored)), expected) << c.what;
    }
}

// Unlike the other fields, a step outside 0.001 to 1 moves to the nearer limit, infinities
// included: 3.0 gives 1.0.
TEST(NewDocumentDefaults, StepIsForcedIntoItsRange) {
    const struct {
        double stored;
        double read;
    } cases[] = {{0.0005, 0.001},
                 {0.001, 0.001},
                 {0.5, 0.5},
                 {1.0, 1.0},
                 {3.0, 1.0},
                 {-2.0, 0.001},
                 {-std::numeric_limits<double>::infinity(), 0.001},
                 {std::numeric_limits<double>::infinity(), 1.0}};
    for (const auto& c : cases) {
        Bytes b = StoredRecord();
        PutDouble(b, 8, c.stored);
        EXPECT_EQ(NewDocumentDefaults::FromStored(b).m_step, c.read) << c.stored;
    }
}

TEST(NewDocumentDefaults, EveryListedChoiceIsAccepted) {
    for (const std::uint16_t tpqn : kTicksPerQuarterChoices) {
        Bytes b = StoredRecord();
        b[26] = static_cast<std::uint8_t>(tpqn);
        b[27] = static_cast<std::uint8_t>(tpqn >> 8);
        EXPECT_EQ(NewDocumentDefaults::FromStored(b).m_tpqn, tpqn);
    }
    for (const std::uint8_t unit : kBeatUnits) {
        Bytes b = StoredRecord();
        b[25] = unit;
        EXPECT_EQ(NewDocumentDefaults::FromStored(b).m_beatUnit, unit);
    }
    // The zoom list of the new-document page stores (10 - index) x 0.1.
    for (int index = 0; index < 10; ++index) {
        Bytes b = StoredRecord();
        PutDouble(b, 16, (10 - index) * 0.1);
        // Both sides use the same expression because 7 * 0.1 is slightly more than 0.7 in binary.
        // The last item, 0.1, lies on the lower limit and must still be accepted.
        EXPECT_EQ(NewDocumentDefaults::FromStored(b).m_zoom, (10 - index) * 0.1) << index;
    }
}

} // namespace
} // namespace curvio
