/*
 * Splits a path into views and shortens a path for display. The root is measured first, and the
 * other parts are then cut around the last separator, never inside the root. Shortening uses that
 * split to keep root and name while dropping folders between them.
 */
#include "core/path_parts.h"

namespace curvio {

namespace {

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

// The position after the next separator at or after `from`, or the path's end.
std::size_t PastNextSeparator(std::string_view path, std::size_t from) {
    const std::size_t separator = path.find_first_of("\\/", from);
    return separator == std::string_view::npos ? path.size() : separator + 1;
}

std::size_t RootLength(std::string_view path) {
    const bool drive = path.size() >= 2 && path[1] == ':' &&
                       ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
    if (drive)
        return path.size() > 2 && IsSeparator(path[2]) ? 3 : 2;
    // For "\\server\share\a.txt" the first search passes the server and the second the share,
    // giving a root of 15 characters. If a separator is missing, the root runs to the path's end.
    if (path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1]))
        return PastNextSeparator(path, PastNextSeparator(path, 2)); // server, then share
    return 0;
}

} // namespace

PathParts SplitPath(std::string_view path) {
    PathParts parts;
    const std::size_t rootLength = RootLength(path);
    parts.root = path.substr(0, rootLength);
    const std::size_t lastSeparator = path.find_last_of("\\/");
    std::size_t nameStart = lastSeparator == std::string_view::npos ? 0 : lastSeparator + 1;
    // "C:a.txt" has no separator, so the name would start at 0; the root moves it to 2.
    if (nameStart < rootLength)
        nameStart = rootLength;
    parts.location = path.substr(0, nameStart);
    parts.folder = parts.location;
    if (!parts.folder.empty() && IsSeparator(parts.folder.back()))
        parts.folder.remove_suffix(1);
    parts.name = path.substr(nameStart);
    const std::size_t dot = parts.name.rfind('.');
    // Without a dot the count is npos, which takes the whole name.
    parts.stem = parts.name.substr(0, dot);
    parts.extension = dot == std::string_view::npos ? std::string_view() : parts.name.substr(dot);
    return parts;
}

std::string ShortenPathToFit(std::string_view path,
                             const std::function<bool(std::string_view)>& fits) {
    if (fits(path))
        return std::string(path);
    const PathParts parts = SplitPath(path);
    // The root ("C:\" or "\\server\share\") stays; the folders after it go from the front.
    const std::string_view folders = parts.location.substr(parts.root.size());
    std::string shortened(path);
    // Each pass drops one more folder: "C:\a\b\x.cvd" is tried as "C:\...\b\x.cvd", then as
    // "C:\...\x.cvd".
    for (std::size_t cut = 0; cut < folders.size();) {
        cut = PastNextSeparator(folders, cut);
        shortened = std::string(parts.root) + "...\\" + std::string(folders.substr(cut)) +
                    std::string(parts.name);
        if (fits(shortened))
            break;
    }
    return shortened;
}

} // namespace curvio
