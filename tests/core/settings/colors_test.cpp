/*
 * Checks the ten colour slots from storage to bitmap palette. Stored bytes become slots, slots
 * that refer to system colours are resolved through a lookup function passed in, and the resolved
 * slots are laid out as palette bytes. Resolving has to come before the palette step, which looks
 * only at the low three bytes of a slot.
 */
#include "core/settings/colors.h"

#include <gtest/gtest.h>

#include <vector>

namespace curvio {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A system colour table in which colour n is recognisably n.
std::uint32_t FakeSystemColor(int index) {
    // Colour 5 gives 0x00050042; the low 0x42 keeps colour 0 apart from a zero slot.
    return 0x00010000u * static_cast<std::uint32_t>(index) + 0x42;
}

TEST(Colors, DefaultSlots) {
    const ColorSlots expected{0x80000005, 0x00808000, 0x00FF0000, 0x00FF00FF, 0x80000008,
                              0x80000008, 0x000000FF, 0x80000008, 0x0000CC00, 0x00FF0000};
    EXPECT_EQ(Colors{}.m_Colors, expected);
    const auto b = Colors{}.ToBytes();
    EXPECT_EQ(Bytes(b.begin(), b.begin() + 8), (Bytes{0x05, 0, 0, 0x80, 0x00, 0x80, 0x80, 0x00}));
}

TEST(Colors, StoredSlotsReadLittleEndianAndWrongLengthsBehave) {
    Bytes stored(Colors::kSize);
    for (std::size_t i = 0; i < stored.size(); ++i) {
        stored[i] = static_cast<std::uint8_t>(i * 7 + 1);
    }
    const Colors c = Colors::FromStored(stored);
    // The first four bytes are 0x01, 0x08, 0x0F and 0x16, lowest first.
    EXPECT_EQ(c.m_Colors[0], 0x160F0801u);
    const auto back = c.ToBytes();
    EXPECT_EQ(Bytes(back.begin(), back.end()), stored);

    // One slot short gives the defaults for all ten, not just the last.
    EXPECT_EQ(Colors::FromStored(Bytes(stored.begin(), stored.end() - 4)), Colors{});
    Bytes longer = stored;
    longer.push_back(0xFF);
    EXPECT_EQ(Colors::FromStored(longer), c);
}

TEST(Colors, OnlyReferencesUpToSystemColour24AreResolved) {
    // 0x80000018 is index 24, the last one resolved; 0x80000019 passes through unchanged.
    // 0x01000018 also ends in 24 but lacks the top bit, so it stays a plain colour.
    ColorSlots slots{0x80000000, 0x80000018, 0x80000019, 0x8000FFFF, 0xFFFFFFFF,
                     0x00123456, 0x7FFFFFFF, 0x80000005, 0x00000000, 0x01000018};
    const ColorSlots resolved = ResolveColors(slots, FakeSystemColor);
    const ColorSlots expected{
        FakeSystemColor(0), FakeSystemColor(24), 0x80000019,         0x8000FFFF, 0xFFFFFFFF,
        0x00123456,         0x7FFFFFFF,          FakeSystemColor(5), 0x00000000, 0x01000018};
    EXPECT_EQ(resolved, expected);
}

TEST(Colors, PaletteIsBlueGreenRedReservedOfTheResolvedSlots) {
    ColorSlots resolved{};
    resolved[0] = 0x00332211;
    resolved[9] = 0x80FFEEDD; // a plain colour with a high byte: only red, green, blue count
    const Palette p = PaletteOf(resolved);
    EXPECT_EQ(Bytes(p.begin(), p.begin() + 4), (Bytes{0x33, 0x22, 0x11, 0}));
    EXPECT_EQ(Bytes(p.begin() + 4, p.begin() + 8), (Bytes{0, 0, 0, 0}));
    EXPECT_EQ(Bytes(p.begin() + 36, p.end()), (Bytes{0xFF, 0xEE, 0xDD, 0}));
}

} // namespace
} // namespace curvio
