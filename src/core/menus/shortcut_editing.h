#pragma once
// Editing the keyboard shortcut table on the keyboard page of the options sheet: a working copy
// of the accelerator table in which each command has at most one shortcut that the page shows
// and changes (its first entry), the other commands that share a key, and the conversion
// between the table's modifier flags and those of the system's hot key control.
#include "core/settings/accelerators.h"
#include "core/settings/hot_key.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace curvio {

// Modifier flags of an accelerator entry (the platform's values).
inline constexpr std::uint8_t kAccelVirtualKey = 0x01;
inline constexpr std::uint8_t kAccelShift = 0x04;
inline constexpr std::uint8_t kAccelControl = 0x08;
inline constexpr std::uint8_t kAccelAlt = 0x10;

// A key as the hot key control holds it: a virtual-key code and hot-key modifier bits. No code
// and no modifiers is no key.
struct ShortcutKey {
    std::uint16_t key = 0;
    std::uint8_t modifiers = 0;

    bool IsEmpty() const { return key == 0 && modifiers == 0; }
    bool operator==(const ShortcutKey&) const = default;
};

std::uint8_t HotKeyModifiersOf(std::uint8_t accelFlags);
std::uint8_t AccelFlagsOf(std::uint8_t hotKeyModifiers);

// The key of the command's first entry, or no key.
ShortcutKey CommandShortcut(const AcceleratorTable& table, std::uint16_t command);

// Gives the command `key`: its first entry takes the key (or goes, for no key); a command
// without an entry gets one at the end (nothing for no key). Later entries of the command stay.
void SetCommandShortcut(AcceleratorTable& table, std::uint16_t command, ShortcutKey key);

// The other commands whose entries have the same key and the same Shift, Control and Alt flags,
// in table order, each once. Nothing for no key.
std::vector<std::uint16_t> CommandsSharingShortcut(const AcceleratorTable& table,
                                                   std::uint16_t command, ShortcutKey key);

// A menu or command text without its mnemonic: everything from the last "(" through the last
// ")" when a "(" comes before a later ")", else without the last "&".
std::string WithoutMnemonic(std::string_view text);

} // namespace curvio
