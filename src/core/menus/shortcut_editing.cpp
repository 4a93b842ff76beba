#include "core/menus/shortcut_editing.h"

#include <algorithm>

namespace curvio {

namespace {

constexpr std::uint8_t kAccelModifiers = kAccelShift | kAccelControl | kAccelAlt;

} // namespace

std::uint8_t HotKeyModifiersOf(std::uint8_t accelFlags) {
    std::uint8_t modifiers = 0;
    if (accelFlags & kAccelShift)
        modifiers |= HotKey::kModShift;
    if (accelFlags & kAccelControl)
        modifiers |= HotKey::kModControl;
    if (accelFlags & kAccelAlt)
        modifiers |= HotKey::kModAlt;
    return modifiers;
}

std::uint8_t AccelFlagsOf(std::uint8_t hotKeyModifiers) {
    std::uint8_t flags = kAccelVirtualKey;
    if (hotKeyModifiers & HotKey::kModShift)
        flags |= kAccelShift;
    if (hotKeyModifiers & HotKey::kModControl)
        flags |= kAccelControl;
    if (hotKeyModifiers & HotKey::kModAlt)
        flags |= kAccelAlt;
    return flags;
}

ShortcutKey CommandShortcut(const AcceleratorTable& table, std::uint16_t command) {
    const auto entry = std::ranges::find(table, command, &AcceleratorEntry::m_cmd);
    if (entry == table.end())
        return {};
    return {entry->m_key, HotKeyModifiersOf(entry->m_fVirt)};
}

void SetCommandShortcut(AcceleratorTable& table, std::uint16_t command, ShortcutKey key) {
    const auto entry = std::ranges::find(table, command, &AcceleratorEntry::m_cmd);
    if (entry == table.end()) {
        if (!key.IsEmpty())
            table.push_back({AccelFlagsOf(key.modifiers), 0, key.key, command});
        return;
    }
    if (key.IsEmpty()) {
        table.erase(entry);
        return;
    }
    entry->m_fVirt = AccelFlagsOf(key.modifiers);
    entry->m_key = key.key;
}

std::vector<std::uint16_t> CommandsSharingShortcut(const AcceleratorTable& table,
                                                   std::uint16_t command, ShortcutKey key) {
    std::vector<std::uint16_t> commands;
    if (key.IsEmpty())
        return commands;
    const std::uint8_t modifiers = AccelFlagsOf(key.modifiers) & kAccelModifiers;
    for (const AcceleratorEntry& entry : table) {
        if (entry.m_cmd == command || entry.m_key != key.key ||
            (entry.m_fVirt & kAccelModifiers) != modifiers)
            continue;
        if (std::ranges::find(commands, entry.m_cmd) == commands.end())
            commands.push_back(entry.m_cmd);
    }
    return commands;
}

std::string WithoutMnemonic(std::string_view text) {
    const std::size_t open = text.rfind('(');
    const std::size_t close = text.rfind(')');
    if (open != std::string_view::npos && close != std::string_view::npos && open < close)
        return std::string(text.substr(0, open)) + std::string(text.substr(close + 1));
    std::string result(text);
    if (const std::size_t amp = result.rfind('&'); amp != std::string::npos)
        result.erase(amp, 1);
    return result;
}

} // namespace curvio
