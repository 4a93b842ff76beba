#include "core/menus/shortcut_text.h"

#include <gtest/gtest.h>

namespace curvio {
namespace {

constexpr std::uint8_t kVirt = kAccelVirtKey;

// The system's names of a few keys: one with a single-character name, one with a long name.
std::string FakeSystemName(std::uint16_t key) {
    switch (key) {
    case 0xBC: // comma key
        return ",";
    case 0xAD: // volume mute
        return "Volume Mute";
    default:
        return {};
    }
}

struct ShortcutCase {
    std::uint8_t flags;
    std::uint16_t key;
    const char* text;
};

TEST(ShortcutTextTest, ModifiersComeInTheirOrderBeforeTheKeyName) {
    const ShortcutCase cases[] = {
        {kVirt | kAccelControl | kAccelShift, 0x74, "Ctrl+Shift+F5"},
        {kVirt | kAccelAlt | kAccelShift | kAccelControl, 'K', "Ctrl+Shift+Alt+K"},
        {kVirt | kAccelAlt, 8, "Alt+BkSp"},
        {kVirt, 0x87, "F24"},
        {kVirt, 0x70, "F1"},
        {kVirt | kAccelControl, '7', "Ctrl+7"},
        {kVirt | kAccelControl, 0x60, "Ctrl+Num 0"},
        {kVirt, 0x69, "Num 9"},
        {kVirt, 13, "Enter"},
        {kVirt, 27, "Esc"},
        {kVirt, 32, "Space"},
        {kVirt, 33, "PgUp"},
        {kVirt, 34, "PgDn"},
        {kVirt, 36, "Home"},
        {kVirt, 35, "End"},
        {kVirt, 37, "Left"},
        {kVirt, 38, "Up"},
        {kVirt, 39, "Right"},
        {kVirt, 40, "Down"},
        {kVirt, 45, "Ins"},
        {kVirt | kAccelShift, 46, "Shift+Del"},
        {kVirt, 9, "Tab"},
        // Other keys by the system's name, only when it is one character.
        {kVirt | kAccelControl, 0xBC, "Ctrl+,"},
        {kVirt | kAccelControl | kAccelShift, 0xAD, ""},
        {kVirt | kAccelControl, 0x13, ""},
        // Without the virtual-key flag the key is a character: 'a' is no number pad key.
        {kAccelControl, 'a', "Ctrl+A"},
        {0, '+', "+"},
    };
    for (const ShortcutCase& c : cases)
        EXPECT_EQ(ShortcutText({c.flags, 0, c.key, 100}, FakeSystemName), c.text)
            << "flags " << int(c.flags) << " key " << c.key;
}

TEST(ShortcutTextTest, TheFirstEntryOfTheCommandGivesItsShortcut) {
    const AcceleratorTable table{{kVirt | kAccelControl, 0, 'N', 57600},
                                 {kVirt, 0, 0xAD, 32793},
                                 {kVirt, 0, 0x74, 32793},
                                 {kVirt | kAccelControl, 0, 'O', 57601},
                                 {kVirt, 0, 0x75, 57601}};
    EXPECT_EQ(CommandShortcut(table, 57600, FakeSystemName), "Ctrl+N");
    EXPECT_EQ(CommandShortcut(table, 57601, FakeSystemName), "Ctrl+O");
    // The first entry's key has no short name: no shortcut, even though a later one has.
    EXPECT_EQ(CommandShortcut(table, 32793, FakeSystemName), "");
    EXPECT_EQ(CommandShortcut(table, 1, FakeSystemName), "");
    EXPECT_EQ(CommandShortcut({}, 57600, FakeSystemName), "");
}

TEST(ShortcutTextTest, TheShortcutReplacesTheOneTheTextHad) {
    EXPECT_EQ(WithShortcut("&New", "Ctrl+N"), "&New\tCtrl+N");
    EXPECT_EQ(WithShortcut("&New\tCtrl+N", "Ctrl+Shift+N"), "&New\tCtrl+Shift+N");
    EXPECT_EQ(WithShortcut("&New\tCtrl+N", ""), "&New");
    EXPECT_EQ(WithShortcut("&New", ""), "&New");
    EXPECT_EQ(WithShortcut("", "F5"), "\tF5");
}

} // namespace
} // namespace curvio
