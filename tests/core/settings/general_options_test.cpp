/*
 * Checks the twelve-byte general options record: four flags, two canvas factors, a signed 16-bit
 * tip number and four more flags. A short value is used as far as it goes, with defaults behind
 * it. Flags and factors are normalised on reading, so writing a record back need not give the
 * stored bytes.
 */
#include "core/settings/general_options.h"
#include "record_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace curvio {
namespace {

using test::Bytes;
using test::Of;

TEST(GeneralOptions, DefaultsAndTheirBytes) {
    EXPECT_EQ(Of(GeneralOptions{}), (Bytes{1, 1, 1, 1, 1, 1, 0, 0, 1, 0, 1, 0}));
    EXPECT_EQ(GeneralOptions::FromStored({}), GeneralOptions{});
}

TEST(GeneralOptions, FieldsSitAtTheirOffsets) {
    const Bytes stored{0, 1, 0, 0, 7, 3, 0xFE, 0xFF, 0, 1, 0, 1};
    const GeneralOptions o = GeneralOptions::FromStored(stored);
    EXPECT_FALSE(o.m_bNewDocAtStartup);
    EXPECT_TRUE(o.m_bIconMenus);
    EXPECT_FALSE(o.m_bCenterOnResize);
    EXPECT_FALSE(o.m_bLaunchEntry);
    EXPECT_EQ(o.m_nCanvasWidthFactor, 7);
    EXPECT_EQ(o.m_nCanvasHeightFactor, 3);
    // 0xFE, 0xFF is 0xFFFE, read as signed.
    EXPECT_EQ(o.m_nNextTip, -2);
    EXPECT_FALSE(o.m_bTipsAtStartup);
    EXPECT_TRUE(o.m_bCalHeaderA);
    EXPECT_FALSE(o.m_bPreviewPopup);
    EXPECT_TRUE(o.m_bFixedTarget);
    EXPECT_EQ(Of(o), stored);
}

// A factor out of range falls back to 1 and is not moved to the nearest limit: 10 gives 1, not 9.
TEST(GeneralOptions, CanvasFactorsOutsideOneToNineBecomeOne) {
    const struct {
        std::uint8_t stored;
        std::uint8_t read;
    } cases[] = {{0, 1}, {1, 1}, {5, 5}, {9, 9}, {10, 1}, {0xFF, 1}};
    for (const auto& c : cases) {
        const GeneralOptions o =
            GeneralOptions::FromStored(Bytes{1, 1, 1, 1, c.stored, c.stored, 0, 0, 1, 0, 1, 0});
        EXPECT_EQ(o.m_nCanvasWidthFactor, c.read) << int(c.stored);
        EXPECT_EQ(o.m_nCanvasHeightFactor, c.read) << int(c.stored);
    }
}

TEST(GeneralOptions, ShortValueKeepsDefaultsBehindTheBytesPresentAndLongValueGivesItsFirstTwelve) {
    // The four flags present are taken as off. The fifth byte is a width factor of 0, which is out
    // of range and so reads as 1.
    const GeneralOptions shortRead = GeneralOptions::FromStored(Bytes{0, 0, 0, 0, 0});
    EXPECT_EQ(Of(shortRead), (Bytes{0, 0, 0, 0, 1, 1, 0, 0, 1, 0, 1, 0}));

    const GeneralOptions longRead =
        GeneralOptions::FromStored(Bytes{0, 1, 0, 1, 2, 3, 4, 0, 0, 1, 0, 1, 0xAA, 0xBB});
    EXPECT_EQ(Of(longRead), (Bytes{0, 1, 0, 1, 2, 3, 4, 0, 0, 1, 0, 1}));
}

TEST(GeneralOptions, NonZeroFlagBytesCountAsSet) {
    // Any non-zero byte sets a flag, and writing gives 1 for it: 0x80 comes back as 1.
    const GeneralOptions o =
        GeneralOptions::FromStored(Bytes{0x80, 2, 0xFF, 0, 1, 1, 0, 0, 0x10, 0, 0, 0});
    EXPECT_EQ(Of(o), (Bytes{1, 1, 1, 0, 1, 1, 0, 0, 1, 0, 0, 0}));
}

} // namespace
} // namespace curvio
