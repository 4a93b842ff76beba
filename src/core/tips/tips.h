#pragma once
// The tips of the tip dialog: each section of the tips file is one tip, its name the title and
// one key its text. The dialog keeps the index of the tip it shows in a signed 16-bit setting
// that may hold anything a previous run (or another tips file) left there.
#include "core/sections/section_file.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace curvio {

struct Tip {
    std::string title;
    std::string text;
    bool operator==(const Tip&) const = default;
};

// The stored index cannot name more tips than this; further sections are not read.
constexpr std::size_t kMaxTips = 32767;

// The text with every backslash + "n" pair turned into a line break (CR LF), as an edit box
// shows it; a backslash before anything else stays as it is.
std::string ExpandLineBreaks(std::string_view text);

// The tips of a tips file in file order: the section name as the title, the value of `textKey`
// (empty when the section has none) as the text, its line breaks expanded.
std::vector<Tip> ReadTips(const SectionFile& file, std::string_view textKey);

// The index `index` stands for among `count` tips: below the first tip it is the last one,
// beyond the last one the first (so browsing wraps round). Without tips the index is kept, cut
// to 16 bits as the setting holds it.
std::int16_t WrapTipIndex(int index, std::size_t count);

} // namespace curvio
