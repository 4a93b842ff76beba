/*
 * Checks the four-byte hot key record, a little-endian key followed by little-endian modifiers.
 * Reading gives nothing unless the key is usable, but keeps every modifier bit. Unknown bits are
 * dropped only when RegisterModifiers translates the stored modifiers for registration.
 */
#include "core/settings/hot_key.h"

#include <gtest/gtest.h>

#include <vector>

namespace curvio {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(HotKey, StoredValues) {
    const struct {
        Bytes stored;
        std::optional<HotKey> read;
    } cases[] = {
        {{}, std::nullopt},
        {{0x70, 0, 6}, std::nullopt}, // too short
        {{0x70, 0, 6, 0}, HotKey{0x70, HotKey::kModControl | HotKey::kModAlt}},
        {{0x70, 0, 6, 0, 0xEE}, HotKey{0x70, 6}},      // longer: the first four bytes
        {{0x41, 0, 0x0F, 0x80}, HotKey{0x41, 0x800F}}, // modifier bits kept as stored
        {{0, 0, 2, 0}, std::nullopt},                  // no key
        {{0xFF, 0, 2, 0}, std::nullopt},               // not a virtual key
        {{0x41, 1, 2, 0}, std::nullopt},
    };
    // The key is judged by all 16 bits: 0x41, 1 is 0x0141 and is refused although its low byte
    // alone would be accepted.
    for (const auto& c : cases) {
        EXPECT_EQ(HotKey::FromStored(c.stored), c.read) << c.stored.size();
    }
}

TEST(HotKey, WritesLittleEndianKeyThenModifiers) {
    // All four bytes differ, so a swapped pair would show.
    const auto b = HotKey{0x0170, 0x0203}.ToBytes();
    EXPECT_EQ(Bytes(b.begin(), b.end()), (Bytes{0x70, 0x01, 0x03, 0x02}));
}

TEST(HotKey, RegistersShiftControlAndAltOnly) {
    const struct {
        std::uint16_t stored;
        std::uint32_t registered;
    } cases[] = {
        {0, 0},
        {HotKey::kModShift, HotKey::kRegisterShift},
        {HotKey::kModControl, HotKey::kRegisterControl},
        {HotKey::kModAlt, HotKey::kRegisterAlt},
        {HotKey::kModShift | HotKey::kModAlt, HotKey::kRegisterShift | HotKey::kRegisterAlt},
        {HotKey::kModShift | HotKey::kModControl,
         HotKey::kRegisterShift | HotKey::kRegisterControl},
        {7, HotKey::kRegisterShift | HotKey::kRegisterControl | HotKey::kRegisterAlt},
        {0x0008 | HotKey::kModControl, HotKey::kRegisterControl}, // extended key
        {0xFFF8, 0},
    };
    // The stored and the registration flags are separate sets, so each bit is translated by
    // itself: 7 sets all three, and 0xFFF8, with none of them, gives 0.
    for (const auto& c : cases) {
        EXPECT_EQ((HotKey{0x70, c.stored}.RegisterModifiers()), c.registered) << c.stored;
    }
}

} // namespace
} // namespace curvio
