/*
 * Turns the sections of a tips file into titles and display texts, and brings a stored tip index
 * into the range of the tips read.
 */
#include "core/tips/tips.h"

#include <algorithm>

namespace curvio {

std::string ExpandLineBreaks(std::string_view text) {
    std::string expanded;
    expanded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The length check lets a final backslash through as plain text. Two backslashes and an
        // "n" give one backslash and a line break.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            expanded += "\r\n";
            ++i;
        } else {
            expanded += text[i];
        }
    }
    return expanded;
}

std::vector<Tip> ReadTips(const SectionFile& file, std::string_view textKey) {
    const std::vector<Section>& sections = file.Sections();
    const std::size_t count = std::min(sections.size(), kMaxTips);
    std::vector<Tip> tips;
    tips.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::optional<std::string> text = SectionFile::GetValue(sections[i].lines, textKey);
        tips.push_back({sections[i].name, ExpandLineBreaks(text.value_or(std::string()))});
    }
    return tips;
}

// With 5 tips, 5 gives 0 and -1 gives 4. The count is capped as in ReadTips, so the last index
// fits 16 bits.
std::int16_t WrapTipIndex(int index, std::size_t count) {
    if (count == 0)
        return static_cast<std::int16_t>(index);
    const int last = static_cast<int>(std::min(count, kMaxTips)) - 1;
    if (index < 0)
        return static_cast<std::int16_t>(last);
    if (index > last)
        return 0;
    return static_cast<std::int16_t>(index);
}

} // namespace curvio
