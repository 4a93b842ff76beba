/*
 * Checks the eight-byte delivery record, whose reading depends on the version that last wrote the
 * settings. FromStored takes the fields, lets older versions override some of them and brings
 * numbers into range. The clamp functions apply the same ranges to typed numbers, so a typed value
 * survives being stored and read again.
 */
#include "core/settings/delivery_options.h"
#include "record_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace curvio {
namespace {

using test::Bytes;
using test::Of;

// Major version in the high half, minor in the low: 70 is 0x46.
constexpr std::uint32_t kV470 = 0x00040046;

TEST(DeliveryOptions, DefaultsAndTheirBytes) {
    EXPECT_EQ(Of(DeliveryOptions{}), (Bytes{1, 0, 0x00, 0x20, 1, 1, 0, 0}));
    EXPECT_EQ(DeliveryOptions::FromStored({}, 0), DeliveryOptions{});
    EXPECT_EQ(SettingsVersionOf(4, 70), kV470);
}

TEST(DeliveryOptions, CurrentRecordReadsAsStoredWithItsUnusedByte) {
    // The last two bytes are a signed little-endian number: 0xFF85 is -123. The 0x5A belongs to no
    // field but must come back on writing.
    const Bytes stored{0, 0x5A, 0x10, 0x00, 0, 0, 0x85, 0xFF};
    const DeliveryOptions o = DeliveryOptions::FromStored(stored, kV470);
    EXPECT_FALSE(o.m_bCalLengthCheck);
    EXPECT_EQ(o.m_nCalLengthLimit, 16);
    EXPECT_FALSE(o.m_bOutputSmf);
    EXPECT_FALSE(o.m_bSmfTempFile);
    EXPECT_EQ(o.m_nFixedTarget, -123);
    EXPECT_EQ(Of(o), stored);
}

TEST(DeliveryOptions, MigrationFromOlderVersions) {
    const Bytes stored{1, 0, 0x00, 0x10, 0, 0, 7, 0};
    // Each limit is tried on both sides. Before 4.52 both SMF flags read as on although the record
    // holds 0; before 4.65 the stored target 7 reads as 0. The length limit, 0x1000 = 4096, is
    // kept for every version.
    const struct {
        std::uint32_t version;
        bool outputSmf;
        bool smfTempFile;
        std::int16_t fixedTarget;
    } cases[] = {
        {0, true, true, 0}, // never written by a versioned run
        {SettingsVersionOf(4, 51), true, true, 0},
        {SettingsVersionOf(4, 52), false, false, 0},
        {SettingsVersionOf(4, 64), false, false, 0},
        {SettingsVersionOf(4, 65), false, false, 7},
        {kV470, false, false, 7},
    };
    for (const auto& c : cases) {
        const DeliveryOptions o = DeliveryOptions::FromStored(stored, c.version);
        EXPECT_EQ(o.m_bOutputSmf, c.outputSmf) << std::hex << c.version;
        EXPECT_EQ(o.m_bSmfTempFile, c.smfTempFile) << std::hex << c.version;
        EXPECT_EQ(o.m_nFixedTarget, c.fixedTarget) << std::hex << c.version;
        EXPECT_EQ(o.m_nCalLengthLimit, 4096) << std::hex << c.version;
    }
}

TEST(DeliveryOptions, ShortValueIsIgnoredWithoutMigrationAndLongValueGivesItsFirstEight) {
    EXPECT_EQ(DeliveryOptions::FromStored(Bytes{0, 0, 0, 0, 0, 0, 0}, 0), DeliveryOptions{});
    const Bytes longValue{0, 0, 0x34, 0x12, 1, 0, 2, 0, 0xEE};
    EXPECT_EQ(Of(DeliveryOptions::FromStored(longValue, kV470)),
              (Bytes{0, 0, 0x34, 0x12, 1, 0, 2, 0}));
}

TEST(DeliveryOptions, StoredNumbersOutsideTheirRangesAreBroughtIn) {
    // 0xFFFF is cut to 32767, and 0x8000, which is -32768, becomes -32767 because the target range
    // is symmetric.
    const DeliveryOptions o =
        DeliveryOptions::FromStored(Bytes{1, 0, 0xFF, 0xFF, 1, 1, 0x00, 0x80}, kV470);
    EXPECT_EQ(o.m_nCalLengthLimit, 32767);
    EXPECT_EQ(o.m_nFixedTarget, -32767);
}

TEST(DeliveryOptions, TypedNumbersAreClampedToTheStoredRanges) {
    const struct {
        // Wider than the stored fields so that 70000 reaches the clamp whole; cut to 16 bits first
        // it would arrive as 4464.
        long long typed;
        std::uint16_t limit;
        std::int16_t target;
    } cases[] = {
        {0, 0, 0},
        {-1, 0, -1},
        {-40000, 0, -32767},
        {-32768, 0, -32767},
        {32767, 32767, 32767},
        {32768, 32767, 32767},
        {70000, 32767, 32767},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ClampCalLengthLimit(c.typed), c.limit) << c.typed;
        EXPECT_EQ(ClampFixedTarget(c.typed), c.target) << c.typed;
    }
}

} // namespace
} // namespace curvio
