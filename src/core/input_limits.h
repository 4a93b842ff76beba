#pragma once
// How much of an outside file the program takes into memory. Its documents and text files are
// small; a file larger than this is none of them and is refused before it is read.
#include <cstddef>

namespace curvio {

inline constexpr std::size_t kMaxInputFileSize = std::size_t{64} << 20; // 64 MiB

} // namespace curvio
