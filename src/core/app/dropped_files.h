#pragma once
// The files of a list dropped on the main window: the curve documents, which it opens, and the
// other files, which it names once instead of reading each of them.
#include <string>
#include <string_view>
#include <vector>

namespace curvio {

// Whether the file name (the part after the last slash or backslash) ends in `extension`
// (".cvd"), compared without regard to ASCII case.
bool HasExtension(std::string_view path, std::string_view extension);

struct DroppedFiles {
    std::vector<std::string> documents;
    std::vector<std::string> others;
    bool operator==(const DroppedFiles&) const = default;
};

// The paths in list order, split by whether they have the extension.
DroppedFiles SortDroppedFiles(const std::vector<std::string>& paths, std::string_view extension);

} // namespace curvio
