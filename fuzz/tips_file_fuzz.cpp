// Feeds arbitrary bytes to the tips reader: the first four bytes are the stored index of the
// next tip (a setting any earlier run may have left), the rest the tips file. There is a tip for
// each section up to the limit, no text keeps an unexpanded line break, and the index the
// dialog shows always names one of the tips.
#include "core/tips/tips.h"
#include "fuzz_require.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::int32_t stored = 0;
    const std::size_t indexSize = std::min(size, sizeof stored);
    std::memcpy(&stored, data, indexSize);
    const std::string_view text(reinterpret_cast<const char*>(data) + indexSize, size - indexSize);

    curvio::SectionFile file;
    file.Parse(text);
    const std::vector<curvio::Tip> tips = curvio::ReadTips(file, "Text");
    Require(tips.size() == std::min(file.Sections().size(), curvio::kMaxTips));
    for (const curvio::Tip& tip : tips)
        Require(tip.text.find("\\n") == std::string::npos);

    // The dialog browses from the stored 16-bit index one tip back or on.
    const int kept = static_cast<std::int16_t>(stored);
    for (const int index : {stored, kept, kept - 1, kept + 1}) {
        const std::int16_t shown = curvio::WrapTipIndex(index, tips.size());
        if (!tips.empty())
            Require(shown >= 0 && static_cast<std::size_t>(shown) < tips.size());
    }
    return 0;
}
