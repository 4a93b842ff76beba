#include "core/app/startup_rules.h"

#include "core/path_parts.h"

#include <algorithm>

namespace curvio {

namespace {
constexpr uint32_t kIconMask = 0xF0;
constexpr uint32_t kButtonMask = 0x0F;
constexpr uint32_t kIconError = 0x10;
constexpr uint32_t kIconQuestion = 0x20;
constexpr uint32_t kIconExclamation = 0x30;
constexpr uint32_t kIconInformation = 0x40;
constexpr uint32_t kAbortRetryIgnore = 2;
constexpr uint32_t kFirstUnusualButtons = 5;
} // namespace

std::string TempMergePath(std::string_view tempFolder) {
    std::string path(tempFolder);
    if (path.empty() || path.back() != '\\')
        path += '\\';
    return path + "crvmerge.mid";
}

std::string HandoffPath(std::string_view path) {
    return std::string(path.substr(0, kHandoffBlockSize - 1));
}

std::array<char, kHandoffBlockSize> WriteHandoffBlock(std::string_view path) {
    std::array<char, kHandoffBlockSize> block{};
    const std::string text = HandoffPath(path);
    std::copy(text.begin(), text.end(), block.begin());
    return block;
}

std::string ReadHandoffBlock(std::span<const char> block) {
    block = block.first(std::min(block.size(), kHandoffBlockSize - 1));
    return std::string(block.begin(), std::find(block.begin(), block.end(), '\0'));
}

bool ShowMaximized(bool wasMaximized, bool startSwitch, bool hasShowCommand, uint32_t showCommand) {
    if (!wasMaximized)
        return false;
    return startSwitch || (hasShowCommand && (showCommand & 0x2) == 0 && (showCommand & 0x8) == 0);
}

MessageBoxStyle ChooseMessageBoxStyle(uint32_t type) {
    MessageBoxStyle style{MessageCaption::ApplicationName, type};
    switch (type & kIconMask) {
    case kIconError:
        style.caption = MessageCaption::Error;
        break;
    case kIconQuestion:
        style.caption = MessageCaption::Question;
        break;
    case kIconExclamation:
        style.caption = MessageCaption::Warning;
        break;
    case kIconInformation:
        style.caption = MessageCaption::Information;
        break;
    case 0: {
        uint32_t buttons = type & kButtonMask;
        if (buttons != kAbortRetryIgnore && buttons < kFirstUnusualButtons)
            style.type |= kIconExclamation;
        break;
    }
    default:
        break;
    }
    return style;
}

std::string AbbreviatePath(std::string_view path, size_t maxLength) {
    const auto fits = [maxLength](std::string_view text) { return text.size() <= maxLength; };
    std::string shortened = ShortenPathToFit(path, fits);
    if (fits(shortened))
        return shortened;
    const PathParts parts = SplitPath(path);
    return std::string(parts.location.empty() ? path : parts.name);
}

} // namespace curvio
