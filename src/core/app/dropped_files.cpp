#include "core/app/dropped_files.h"

#include "core/path_parts.h"

#include <algorithm>
#include <cctype>

namespace curvio {

bool HasExtension(std::string_view path, std::string_view extension) {
    const std::string_view own = SplitPath(path).extension;
    if (extension.empty() || own.size() != extension.size())
        return false;
    return std::equal(own.begin(), own.end(), extension.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) ==
               std::tolower(static_cast<unsigned char>(b));
    });
}

DroppedFiles SortDroppedFiles(const std::vector<std::string>& paths, std::string_view extension) {
    DroppedFiles files;
    for (const std::string& path : paths)
        (HasExtension(path, extension) ? files.documents : files.others).push_back(path);
    return files;
}

} // namespace curvio
