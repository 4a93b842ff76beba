#include "core/app/startup_rules.h"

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
    if (path.size() <= maxLength)
        return std::string(path);
    size_t nameStart = path.find_last_of("\\/");
    std::string_view name = nameStart == std::string_view::npos ? path : path.substr(nameStart + 1);
    if (nameStart == std::string_view::npos)
        return std::string(name);
    // The root: "C:\" or "\\server\share\".
    size_t rootEnd = 0;
    if (path.size() >= 2 && path[1] == ':') {
        rootEnd = path.size() > 2 && (path[2] == '\\' || path[2] == '/') ? 3 : 2;
    } else if (path.substr(0, 2) == "\\\\") {
        size_t server = path.find('\\', 2);
        size_t share = server == std::string_view::npos ? server : path.find('\\', server + 1);
        rootEnd = share == std::string_view::npos ? 0 : share + 1;
    }
    std::string_view root = path.substr(0, rootEnd);
    std::string_view folders = path.substr(rootEnd, nameStart + 1 - rootEnd);
    // Keep whole trailing folders, dropping leading ones until the text fits.
    for (size_t cut = 0; cut < folders.size();) {
        size_t next = folders.find_first_of("\\/", cut);
        if (next == std::string_view::npos)
            break;
        cut = next + 1;
        std::string candidate =
            std::string(root) + "...\\" + std::string(folders.substr(cut)) + std::string(name);
        if (candidate.size() <= maxLength)
            return candidate;
    }
    return std::string(name);
}

} // namespace curvio
