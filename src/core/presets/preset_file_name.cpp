/*
 * Decides whether a preset's name can serve as a file name, builds that file name, and derives a
 * key for finding two names that mean the same file. The checks run on the full name with its
 * extension and report the first problem found.
 */
#include "core/presets/preset_file_name.h"

#include "core/sections/section_file.h"

#include <algorithm>
#include <array>

namespace curvio {

namespace {

bool IsForbidden(char c) {
    // The cast matters where char is signed: bytes from 128 up would be negative and count as
    // control characters.
    return static_cast<unsigned char>(c) < 32 ||
           std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos;
}

// Windows opens the device for these base names whatever extension follows and whatever
// spaces end the base.
bool IsDeviceName(std::string_view fileName) {
    // Cutting at the first dot, not the last, catches "NUL.tar.cvd"; trimming the spaces catches
    // "con .cvd".
    std::string_view base = fileName.substr(0, fileName.find('.'));
    while (!base.empty() && base.back() == ' ')
        base.remove_suffix(1);
    static constexpr std::array<std::string_view, 6> kDevices{"CON", "PRN",    "AUX",
                                                              "NUL", "CONIN$", "CONOUT$"};
    if (std::any_of(kDevices.begin(), kDevices.end(),
                    [&](std::string_view device) { return EqualsNoCase(base, device); }))
        return true;
    // Exactly four characters are needed, so COM1 is a device here while COM10 and COM0 are not.
    return base.size() == 4 &&
           (EqualsNoCase(base.substr(0, 3), "COM") || EqualsNoCase(base.substr(0, 3), "LPT")) &&
           base[3] >= '1' && base[3] <= '9';
}

} // namespace

std::optional<FileNameProblem> CheckFileName(std::string_view fileName) {
    if (std::any_of(fileName.begin(), fileName.end(), IsForbidden))
        return FileNameProblem::ForbiddenCharacter;
    if (IsDeviceName(fileName))
        return FileNameProblem::DeviceName;
    if (fileName.size() > kMaxFileNameLength)
        return FileNameProblem::TooLong;
    return std::nullopt;
}

std::string PresetFileName(std::string_view presetName) {
    return std::string(presetName) + std::string(kDocumentExtension);
}

std::string FileNameIdentity(std::string_view fileName) {
    std::string identity(fileName);
    for (char& c : identity)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return identity;
}

} // namespace curvio
