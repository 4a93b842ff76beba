// Feeds arbitrary bytes as the shared hand-off block (and as a path handed off). The path read
// from a block is a terminator-free prefix of it of at most 259 characters, and a path written
// into a block by a second instance reads back as that path cut to the block.
#include "core/app/startup_rules.h"
#include "fuzz_require.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const char> bytes(reinterpret_cast<const char*>(data), size);
    const std::string path = curvio::ReadHandoffBlock(bytes);
    Require(path.size() < curvio::kHandoffBlockSize);
    Require(path.find('\0') == std::string::npos);
    Require(std::string_view(bytes.data(), bytes.size()).starts_with(path));

    const std::string_view handed(bytes.data(), bytes.size());
    const std::string expected(handed.substr(0, std::min(handed.find('\0'), std::size_t{259})));
    Require(curvio::ReadHandoffBlock(curvio::WriteHandoffBlock(handed)) == expected);
    return 0;
}
