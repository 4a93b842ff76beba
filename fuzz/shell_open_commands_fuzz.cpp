// Feeds arbitrary execute text to the reader of the shell's DDE open commands. Whatever it
// accepts must name only non-empty paths without a quote, and writing those paths back as
// open commands must read back the same list.
#include "core/app/shell_commands.h"
#include "fuzz_require.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto paths = curvio::ParseShellOpenCommands(text);
    if (!paths) {
        return 0;
    }
    Require(!paths->empty());
    std::string again;
    for (const std::string& path : *paths) {
        Require(!path.empty() && path.find('"') == std::string::npos);
        again += "[open(\"" + path + "\")]";
    }
    const auto reread = curvio::ParseShellOpenCommands(again);
    Require(reread && *reread == *paths);
    return 0;
}
