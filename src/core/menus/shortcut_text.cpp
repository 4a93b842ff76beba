#include "core/menus/shortcut_text.h"

#include <array>
#include <utility>

namespace curvio {

namespace {

constexpr std::array<std::pair<std::uint16_t, const char*>, 15> kKeyNames{{
    {8, "BkSp"},
    {9, "Tab"},
    {13, "Enter"},
    {27, "Esc"},
    {32, "Space"},
    {33, "PgUp"},
    {34, "PgDn"},
    {35, "End"},
    {36, "Home"},
    {37, "Left"},
    {38, "Up"},
    {39, "Right"},
    {40, "Down"},
    {45, "Ins"},
    {46, "Del"},
}};
constexpr std::uint16_t kNumpad0 = 0x60;
constexpr std::uint16_t kNumpad9 = 0x69;
constexpr std::uint16_t kF1 = 0x70;
constexpr std::uint16_t kF24 = 0x87;

bool IsDigitOrLetter(std::uint16_t key) {
    return (key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z');
}

std::string KeyName(const AcceleratorEntry& entry, const KeyNameLookup& systemName) {
    const std::uint16_t key = entry.m_key;
    // An entry without the virtual-key flag names a character, whatever its code would mean
    // as a virtual key.
    if (!(entry.m_fVirt & kAccelVirtKey)) {
        if (key > ' ' && key < 0x7F)
            return std::string(1, static_cast<char>(key >= 'a' && key <= 'z' ? key - 32 : key));
        return {};
    }
    for (const auto& [code, name] : kKeyNames)
        if (code == key)
            return name;
    if (IsDigitOrLetter(key))
        return std::string(1, static_cast<char>(key));
    if (key >= kNumpad0 && key <= kNumpad9) {
        std::string name = "Num ";
        name += static_cast<char>('0' + (key - kNumpad0));
        return name;
    }
    if (key >= kF1 && key <= kF24) {
        std::string name = "F";
        name += std::to_string(key - kF1 + 1);
        return name;
    }
    std::string system = systemName ? systemName(key) : std::string();
    return system.size() == 1 ? system : std::string();
}

} // namespace

std::string ShortcutText(const AcceleratorEntry& entry, const KeyNameLookup& systemName) {
    const std::string key = KeyName(entry, systemName);
    if (key.empty())
        return {};
    std::string text;
    if (entry.m_fVirt & kAccelControl)
        text += "Ctrl+";
    if (entry.m_fVirt & kAccelShift)
        text += "Shift+";
    if (entry.m_fVirt & kAccelAlt)
        text += "Alt+";
    text += key;
    return text;
}

std::string CommandShortcut(const AcceleratorTable& table, std::uint16_t command,
                            const KeyNameLookup& systemName) {
    for (const AcceleratorEntry& entry : table)
        if (entry.m_cmd == command)
            return ShortcutText(entry, systemName);
    return {};
}

std::string WithShortcut(std::string_view menuText, std::string_view shortcut) {
    std::string text(menuText.substr(0, menuText.find('\t')));
    if (!shortcut.empty()) {
        text += '\t';
        text += shortcut;
    }
    return text;
}

} // namespace curvio
