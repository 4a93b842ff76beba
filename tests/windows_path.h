#pragma once
// The build hands test programs its paths as "Z:/..." (the Linux tree behind Wine's Z: drive);
// the Windows calls that load a module or start a program are given them with backslashes.
#include <string>

namespace curvio::test {

inline std::string WindowsPath(std::string path) {
    for (char& c : path) {
        if (c == '/') {
            c = '\\';
        }
    }
    return path;
}

} // namespace curvio::test
