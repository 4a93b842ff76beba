#pragma once
// Whether a preset's name can be the name of its document file in the chosen folder. The name
// comes from a file the user was given, so it must name exactly one file in that folder and
// nothing else: no folder part and no device name.
#include <optional>
#include <string>
#include <string_view>

namespace curvio {

inline constexpr std::string_view kDocumentExtension = ".cvd";
// The longest file name (without folder) that the file systems take.
inline constexpr std::size_t kMaxFileNameLength = 255;

enum class FileNameProblem {
    ForbiddenCharacter, // one of \ / : * ? " < > | or a control character
    DeviceName,         // CON, PRN, AUX, NUL, COM1..COM9, LPT1..LPT9 (with any extension)
    TooLong,            // the name with its extension exceeds kMaxFileNameLength
};

// The problem that keeps `fileName` (a name with its extension, no folder) from naming a plain
// file, or nothing when it can be used as it stands.
std::optional<FileNameProblem> CheckFileName(std::string_view fileName);

// The file name a preset's document gets: the preset's name and the document extension.
std::string PresetFileName(std::string_view presetName);

// Two file names that give this same key name one file on Windows (letters compare without
// case), so the second preset would replace the first.
std::string FileNameIdentity(std::string_view fileName);

} // namespace curvio
