#pragma once
// The shortcut text written after a menu command's text: the keys of the first accelerator
// entry bound to the command, such as "Ctrl+Shift+F5".
#include "core/settings/accelerators.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace curvio {

// The platform's accelerator flags as the stored table holds them.
inline constexpr std::uint8_t kAccelVirtKey = 0x01;
inline constexpr std::uint8_t kAccelShift = 0x04;
inline constexpr std::uint8_t kAccelControl = 0x08;
inline constexpr std::uint8_t kAccelAlt = 0x10;

// The system's name of a virtual key (empty when it has none).
using KeyNameLookup = std::function<std::string(std::uint16_t virtualKey)>;

// The entry's keys, or nothing when the key has no short name: keys without a name of their
// own are shown by the system's name only when that is a single character.
std::string ShortcutText(const AcceleratorEntry& entry, const KeyNameLookup& systemName);

// The shortcut of the first entry bound to `command`; empty when none is bound.
std::string CommandShortcut(const AcceleratorTable& table, std::uint16_t command,
                            const KeyNameLookup& systemName);

// The menu text with `shortcut` after a tab in place of any shortcut it had; without a tab
// when the shortcut is empty.
std::string WithShortcut(std::string_view menuText, std::string_view shortcut);

} // namespace curvio
