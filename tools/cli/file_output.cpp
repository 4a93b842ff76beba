#include "file_output.h"

#include <fstream>
#include <system_error>

namespace curvio::cli {

namespace {

// A name beside the target that no file has yet, so that nothing of the user's is truncated.
std::filesystem::path UnusedTemporaryPath(const std::filesystem::path& path) {
    for (unsigned n = 0;; ++n) {
        std::filesystem::path candidate = path;
        candidate += ".";
        candidate += std::to_string(n);
        candidate += ".tmp";
        // A folder that cannot be looked into fails at the write that follows.
        std::error_code ec;
        if (!std::filesystem::exists(candidate, ec) || ec)
            return candidate;
    }
}

} // namespace

bool WriteFileWhole(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                    std::string& error) {
    const std::filesystem::path temporary = UnusedTemporaryPath(path);
    std::error_code ec;
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            std::filesystem::remove(temporary, ec);
            error = "cannot write the file";
            return false;
        }
    }
    // Replaces an existing target in one step on every system.
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        error = "cannot write the file: " + ec.message();
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

} // namespace curvio::cli
