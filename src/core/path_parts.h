#pragma once
// One way of taking a Windows path apart, for every place that needs its folder, its file name
// or its extension. Both '\' and '/' separate folders; a drive ("C:") and a share
// ("\\server\share\") form the path's root, from which no file name is cut.
#include <functional>
#include <string>
#include <string_view>

namespace curvio {

struct PathParts {
    // "C:\", "C:", "\\server\share\" (the whole start when the share has no separator after it),
    // or empty.
    std::string_view root;
    // Everything before the name, ending in its separator ("C:\dir\"); location + name is the
    // whole path. Empty for a bare name.
    std::string_view location;
    // The location without its ending separator ("C:\dir"; "C:" for a file in the drive's top).
    std::string_view folder;
    // After the last separator, extension included; empty for a path that ends in a separator
    // or is a root only.
    std::string_view name;
    // The name up to its last dot, and from that dot on (dot included; empty when the name has
    // none). A dot in a folder name is not an extension.
    std::string_view stem;
    std::string_view extension;
};

// The parts of `path`, as views into it.
PathParts SplitPath(std::string_view path);

// `path` as long as `fits` takes it: whole when it fits, else the root, "...\" and as many of
// the last folders as fit before the name. When even the root, "...\" and the name do not fit,
// that is the result; a path with no folder between its root and its name stays whole.
std::string ShortenPathToFit(std::string_view path,
                             const std::function<bool(std::string_view)>& fits);

} // namespace curvio
