/*
 * Checks how a stored accelerator table is split into six-byte entries and written back. The
 * reader gives nothing for a value that holds no table, while a table the user emptied has a
 * one-byte form of its own, so the two cases stay distinct.
 */
#include "core/settings/accelerators.h"

#include <gtest/gtest.h>

namespace curvio {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(Accelerators, EntriesReadInThePlatformLayoutAndWriteBackAsFound) {
    const Bytes stored{0x09, 0x00, 'O',  0x00, 0xB9, 0x0B,  // Ctrl+O (virtual key) -> 3001
                       0x0D, 0x7F, 0x70, 0x00, 0x19, 0x80}; // padding byte as found
    const auto table = AcceleratorsFromStored(stored);
    ASSERT_TRUE(table);
    ASSERT_EQ(table->size(), 2u);
    EXPECT_EQ((*table)[0], (AcceleratorEntry{0x09, 0, 'O', 3001}));
    // The command reads as unsigned little-endian: 0x19, 0x80 is 0x8019 = 32793, which a signed
    // read would make negative.
    EXPECT_EQ((*table)[1], (AcceleratorEntry{0x0D, 0x7F, 0x70, 32793}));
    EXPECT_EQ(AcceleratorsToBytes(*table), stored);
}

TEST(Accelerators, ValueLengths) {
    const struct {
        std::size_t length;
        std::optional<std::size_t> entries; // nothing: ignored, the built-in table is used
    } cases[] = {{0, std::nullopt}, {2, std::nullopt}, {5, std::nullopt}, {6, 1},
                 {11, 1},           {12, 2},           {600, 100}};
    // The count is the length divided by six, rounded down: 11 bytes give one entry and five are
    // dropped.
    for (const auto& c : cases) {
        const Bytes stored(c.length, 0x11);
        const auto table = AcceleratorsFromStored(stored);
        ASSERT_EQ(table.has_value(), c.entries.has_value()) << c.length;
        if (table) {
            EXPECT_EQ(table->size(), *c.entries) << c.length;
        }
    }
}

TEST(Accelerators, AnEmptiedTableIsStoredAsOneZeroByteAndReadsBackEmpty) {
    EXPECT_EQ(AcceleratorsToBytes({}), Bytes{0});
    const auto table = AcceleratorsFromStored(Bytes{0});
    ASSERT_TRUE(table);
    EXPECT_TRUE(table->empty());
    // Length alone does not make the empty form: the single byte must be zero.
    EXPECT_FALSE(AcceleratorsFromStored(Bytes{1}));
}

} // namespace
} // namespace curvio
