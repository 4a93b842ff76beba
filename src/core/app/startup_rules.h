#pragma once
// The decisions of the program's start-up and message boxes that need no window: the temporary
// merge path, the hand-off path limit, the main window's show rule and the message box caption.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace curvio {

// The merge file in the temp folder: a backslash is added only when the folder lacks one.
std::string TempMergePath(std::string_view tempFolder);

// The shared hand-off block holds 260 bytes: at most 259 characters and the terminator.
constexpr size_t kHandoffBlockSize = 260;
std::string HandoffPath(std::string_view path);

// The block a second instance writes: the hand-off path, the rest of the block zeros.
std::array<char, kHandoffBlockSize> WriteHandoffBlock(std::string_view path);

// The path a block holds, whoever wrote it: its text up to the first terminator, never more
// than 259 characters, never read past the block's end.
std::string ReadHandoffBlock(std::span<const char> block);

// Whether the main window opens maximised. `showCommand` counts only when the start-up
// information carries one (`hasShowCommand`); a command with bit 0x2 or 0x8 set (minimised,
// maximised, restore, show without activation, default) never maximises on its own.
bool ShowMaximized(bool wasMaximized, bool startSwitch, bool hasShowCommand, uint32_t showCommand);

enum class MessageCaption { ApplicationName, Error, Question, Warning, Information };

struct MessageBoxStyle {
    MessageCaption caption;
    uint32_t type; // the box type to show, with an icon added where the rule adds one
};

// The caption follows the icon bits (mask 0xF0). Boxes without an icon get the application
// name and, unless their buttons are abort/retry/ignore or a type of 5 or above, the
// exclamation icon.
MessageBoxStyle ChooseMessageBoxStyle(uint32_t type);

// A path shortened for a menu: whole when it fits `maxLength`, else the drive or share, "\...\"
// and as many trailing folders as fit before the file name, else the file name alone.
std::string AbbreviatePath(std::string_view path, size_t maxLength);

} // namespace curvio
