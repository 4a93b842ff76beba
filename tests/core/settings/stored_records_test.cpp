// Every record reader meets values of any length and content, as a damaged or foreign settings
// key can hold them: each must give a record whose fields are in range and that reads back
// unchanged from its own bytes.
#include "core/settings/accelerators.h"
#include "core/settings/colors.h"
#include "core/settings/delivery_options.h"
#include "core/settings/general_options.h"
#include "core/settings/hot_key.h"
#include "core/settings/new_document_defaults.h"
#include "core/settings/window_layout.h"
#include "record_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace curvio {
namespace {

using test::Bytes;
using test::Of;

// Gives the same bytes to every reader, whatever record they were meant for. After the range
// checks, each result is written and read again; a difference there means that a reader changes
// values its own writer produced.
void CheckAll(const Bytes& stored) {
    const GeneralOptions general = GeneralOptions::FromStored(stored);
    EXPECT_GE(general.m_nCanvasWidthFactor, 1);
    EXPECT_LE(general.m_nCanvasWidthFactor, 9);
    EXPECT_GE(general.m_nCanvasHeightFactor, 1);
    EXPECT_LE(general.m_nCanvasHeightFactor, 9);
    EXPECT_EQ(GeneralOptions::FromStored(Of(general)), general);

    const WindowLayout layout = WindowLayout::FromStored(stored);
    EXPECT_GE(layout.m_cxFavTree, 0);
    // Compared as bytes, which takes in the unused bytes the layout carries along.
    EXPECT_EQ(Of(WindowLayout::FromStored(Of(layout))), Of(layout));

    // Version 0 runs every migration step and 4.70 runs none.
    for (const std::uint32_t version : {0u, 0x00040046u}) {
        const DeliveryOptions delivery = DeliveryOptions::FromStored(stored, version);
        EXPECT_LE(delivery.m_nCalLengthLimit, 32767);
        EXPECT_GE(delivery.m_nFixedTarget, -32767);
        // Read again as 4.70 in both rounds, since version 0 would migrate once more and reset a
        // target such as 7 to 0.
        EXPECT_EQ(DeliveryOptions::FromStored(Of(delivery), 0x00040046u), delivery);
    }

    const NewDocumentDefaults doc = NewDocumentDefaults::FromStored(stored);
    EXPECT_LT(static_cast<int>(doc.m_eventKind), 5);
    EXPECT_LT(doc.m_channel, 16);
    // Stated as what must hold, so a NaN fails: every comparison with it is false.
    EXPECT_TRUE(doc.m_step >= 0.001 && doc.m_step <= 1.0) << doc.m_step;
    EXPECT_TRUE(doc.m_zoom >= 0.1 && doc.m_zoom <= 1.0) << doc.m_zoom;
    EXPECT_TRUE(doc.m_beatsPerMeasure >= 1 && doc.m_beatsPerMeasure <= 99);
    EXPECT_EQ(Of(NewDocumentDefaults::FromStored(Of(doc))), Of(doc));

    if (const auto key = HotKey::FromStored(stored)) {
        EXPECT_EQ(HotKey::FromStored(Of(*key)), key);
    }

    const Colors colors = Colors::FromStored(stored);
    EXPECT_EQ(Colors::FromStored(Of(colors)), colors);

    if (const auto table = AcceleratorsFromStored(stored)) {
        EXPECT_EQ(AcceleratorsFromStored(AcceleratorsToBytes(*table)), table);
        // Also true of the single zero byte: 1 / 6 is 0, the empty table.
        EXPECT_EQ(table->size(), stored.size() / 6);
    }
}

TEST(StoredRecords, RandomValuesOfEveryLengthGiveSaneRecords) {
    // The fixed seed gives the same sequence on each run, so a failing round can be repeated.
    std::mt19937 random(20251230);
    std::uniform_int_distribution<int> byte(0, 255);
    for (std::size_t length = 0; length <= 64; ++length) {
        for (int round = 0; round < 40; ++round) {
            Bytes stored(length);
            std::generate(stored.begin(), stored.end(), [&] { return byte(random); });
            // CheckAll does not print its input, so the trace is what identifies the failing
            // value.
            SCOPED_TRACE(testing::Message() << "length " << length << " round " << round);
            CheckAll(stored);
        }
    }
}

TEST(StoredRecords, AllOnesAndAllZerosGiveSaneRecords) {
    // Eight bytes of 0xFF make a NaN, so this fill also tests the step and zoom fields.
    for (const std::uint8_t fill : {std::uint8_t{0}, std::uint8_t{0xFF}}) {
        for (const std::size_t length : {1u, 4u, 8u, 12u, 32u, 40u, 44u, 100u}) {
            SCOPED_TRACE(testing::Message() << "fill " << int(fill) << " length " << length);
            CheckAll(Bytes(length, fill));
        }
    }
}

} // namespace
} // namespace curvio
