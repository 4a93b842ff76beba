#include "framework/system/section_file_io.h"

#include "framework/system/safe_file.h"

#include <cstdint>
#include <vector>

namespace {
// Section files are small texts; anything larger is not one of them.
constexpr size_t kSectionFileLimit = 64u * 1024u * 1024u;
} // namespace

DWORD LoadSectionFile(const std::string& path, curvio::SectionFile& file) {
    file.Clear();
    file.SetPath(path);
    if (path.empty())
        return ERROR_SUCCESS;
    std::vector<std::uint8_t> bytes;
    const DWORD error = ReadWholeFile(path, kSectionFileLimit, bytes);
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
        return ERROR_SUCCESS;
    if (error != ERROR_SUCCESS)
        return error;
    file.Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    return ERROR_SUCCESS;
}

DWORD SaveSectionFile(const curvio::SectionFile& file,
                      std::optional<std::string_view> headerComment) {
    if (file.Path().empty())
        return ERROR_INVALID_NAME;
    const std::string text = file.Serialize(headerComment);
    return ReplaceFileContent(
        file.Path(), std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}
