#include "file_input.h"

#include "core/input_limits.h"

#include <filesystem>
#include <fstream>
#include <ios>

namespace curvio::cli {

std::optional<std::string> ReadFileWhole(const std::string& path, std::string& error) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        error = "is a folder, not a file";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open the file";
        return std::nullopt;
    }
    try {
        // As in the program, a file larger than the input limit is refused; a stream whose size
        // is not known in advance is read no further than that.
        std::string bytes;
        char chunk[1 << 16];
        while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
            bytes.append(chunk, static_cast<std::size_t>(in.gcount()));
            if (bytes.size() > kMaxInputFileSize) {
                error = "larger than the 64 MiB the program reads";
                return std::nullopt;
            }
        }
        if (!in.bad())
            return bytes;
    } catch (const std::ios_base::failure&) {
        // A read error inside the stream buffer (a device, a vanished file) ends up here.
    }
    error = "cannot read the file";
    return std::nullopt;
}

} // namespace curvio::cli
