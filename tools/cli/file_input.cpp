#include "file_input.h"

#include <filesystem>
#include <fstream>
#include <ios>
#include <iterator>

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
        std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (!in.bad())
            return bytes;
    } catch (const std::ios_base::failure&) {
        // A read error inside the stream buffer (a device, a vanished file) ends up here.
    }
    error = "cannot read the file";
    return std::nullopt;
}

} // namespace curvio::cli
