#include "core/app/dropped_files.h"

#include <algorithm>
#include <cctype>

namespace curvio {

bool HasExtension(std::string_view path, std::string_view extension) {
    const size_t slash = path.find_last_of("\\/");
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    if (extension.empty() || name.size() < extension.size())
        return false;
    const std::string_view end = name.substr(name.size() - extension.size());
    return std::equal(end.begin(), end.end(), extension.begin(), [](char a, char b) {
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
