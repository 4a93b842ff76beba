/*
 * Checks the editing of menu shortcuts held in an accelerator table. A command's shortcut is read
 * from its first entry, written back to that same entry, and compared with other commands' keys to
 * find conflicts. Modifier bits are translated between the hot key form and the accelerator flags
 * on the way. All tests start from one constant table, and those that edit work on a copy.
 */
#include "core/menus/shortcut_editing.h"

#include <gtest/gtest.h>

namespace curvio {
namespace {

constexpr std::uint16_t kKeyN = 'N';
constexpr std::uint16_t kKeyO = 'O';
constexpr std::uint16_t kKeyF1 = 0x70;
constexpr std::uint8_t kCtrl = kAccelVirtualKey | kAccelControl;
constexpr std::uint8_t kCtrlShift = kAccelVirtualKey | kAccelControl | kAccelShift;

// The expected tables below refer to these entries by index, so their order matters. Command 101
// has two entries, at 1 and 4, and shares its first key with command 103.
const AcceleratorTable kTable{
    {kCtrl, 0, kKeyN, 100},      // New: Ctrl+N
    {kCtrl, 0, kKeyO, 101},      // Open: Ctrl+O
    {kCtrlShift, 0, kKeyN, 102}, // Ctrl+Shift+N
    {kCtrl, 0, kKeyO, 103},      // a second command on Ctrl+O
    {kCtrl, 0, kKeyF1, 101},     // Open's second entry
};

TEST(ShortcutEditing, ModifierBitsConvertBothWays) {
    // Three modifier bits give eight combinations. The virtual-key flag is added on the way out
    // and dropped on the way back, so it must not disturb the result.
    for (std::uint8_t modifiers = 0; modifiers < 8; ++modifiers)
        EXPECT_EQ(HotKeyModifiersOf(AccelFlagsOf(modifiers)), modifiers);
    EXPECT_EQ(AccelFlagsOf(HotKey::kModControl | HotKey::kModAlt),
              kAccelVirtualKey | kAccelControl | kAccelAlt);
    EXPECT_EQ(HotKeyModifiersOf(kAccelVirtualKey | kAccelShift), HotKey::kModShift);
}

TEST(ShortcutEditing, ACommandShowsItsFirstEntryOnly) {
    EXPECT_EQ(CommandShortcut(kTable, 101), (ShortcutKey{kKeyO, HotKey::kModControl}));
    EXPECT_EQ(CommandShortcut(kTable, 102),
              (ShortcutKey{kKeyN, HotKey::kModControl | HotKey::kModShift}));
    EXPECT_TRUE(CommandShortcut(kTable, 999).IsEmpty());
}

TEST(ShortcutEditing, SettingAKeyReplacesRemovesOrAppendsTheFirstEntry) {
    struct Case {
        const char* name;
        std::uint16_t command;
        ShortcutKey key;
        AcceleratorTable expected;
    };
    // A replaced entry keeps its place in the table. After a removal, the second entry of 101
    // moves up to be its first, so Ctrl+F1 becomes the shortcut it shows.
    const Case cases[] = {
        {"replace the first of two entries",
         101,
         {'P', HotKey::kModAlt},
         {kTable[0], {kAccelVirtualKey | kAccelAlt, 0, 'P', 101}, kTable[2], kTable[3], kTable[4]}},
        {"no key removes the first entry", 101, {}, {kTable[0], kTable[2], kTable[3], kTable[4]}},
        {"a new command is appended",
         200,
         {'Q', HotKey::kModControl},
         {kTable[0], kTable[1], kTable[2], kTable[3], kTable[4], {kCtrl, 0, 'Q', 200}}},
        {"no key for a command without entries changes nothing", 200, {}, kTable},
    };
    for (const Case& c : cases) {
        // The edit happens in place, so each case needs a fresh copy.
        AcceleratorTable table = kTable;
        SetCommandShortcut(table, c.command, c.key);
        EXPECT_EQ(table, c.expected) << c.name;
    }
}

TEST(ShortcutEditing, SharedKeysNeedTheSameModifiers) {
    using Commands = std::vector<std::uint16_t>;
    EXPECT_EQ(CommandsSharingShortcut(kTable, 100, {kKeyO, HotKey::kModControl}),
              (Commands{101, 103}));
    // Ctrl+N and Ctrl+Shift+N are different keys.
    EXPECT_EQ(CommandsSharingShortcut(kTable, 200, {kKeyN, HotKey::kModControl}), (Commands{100}));
    // The asking command is left out of the answer: 100 itself holds Ctrl+N, and that is no
    // conflict.
    EXPECT_EQ(CommandsSharingShortcut(kTable, 100, {kKeyN, HotKey::kModControl}), Commands{});
    EXPECT_EQ(CommandsSharingShortcut(kTable, 100, {}), Commands{});
    // A command listed twice under the key is named once.
    const AcceleratorTable twice{{kCtrl, 0, kKeyO, 101}, {kCtrl, 0, kKeyO, 101}};
    EXPECT_EQ(CommandsSharingShortcut(twice, 100, {kKeyO, HotKey::kModControl}), (Commands{101}));
}

TEST(ShortcutEditing, MnemonicsAreRemoved) {
    // A bracketed mnemonic goes as a whole but leaves the blank before it, while "(b)" without an
    // ampersand stays. A doubled && becomes one &. In the case with the closing bracket in front,
    // no bracket follows the letter, so just the & is removed.
    const std::pair<const char*, const char*> cases[] = {
        {"&Open...", "Open..."},         {"Save &As", "Save As"},
        {"Ouvrir (&O)", "Ouvrir "},      {"a (b) c (&D)", "a (b) c "},
        {"Rock && Roll", "Rock & Roll"}, {"no mnemonic", "no mnemonic"},
        {") before (&x", ") before (x"}, {"", ""},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(WithoutMnemonic(text), expected) << text;
}

} // namespace
} // namespace curvio
