#include "core/sections/section_file.h"

#include "core/decimal_text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <utility>

namespace curvio {

namespace {

// White space never occurs as the trail byte of a multibyte character (those are 0x40 and
// above), so trimming byte by byte is safe in every system code page.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

char Fold(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool LessNoCase(std::string_view a, std::string_view b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(Fold(x)) < static_cast<unsigned char>(Fold(y));
    });
}

std::int32_t NumberOfLine(std::string_view line) {
    const std::optional<std::string_view> key = LineKey(line);
    return ParseDecimalPrefix(key ? *key : line);
}

} // namespace

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return Fold(x) == Fold(y); });
}

namespace {

// Whether one of the eight bytes at `bytes` is a CR or an LF: a byte is zero after the exclusive
// or with its own value, and (x - 1) & ~x sets the high bit of a byte of x exactly when some
// byte up to it is zero.
bool HasLineEnd(const char* bytes) {
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    constexpr std::uint64_t kHighs = 0x8080808080808080u;
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    const std::uint64_t cr = word ^ (kOnes * '\r');
    const std::uint64_t lf = word ^ (kOnes * '\n');
    return (((cr - kOnes) & ~cr) | ((lf - kOnes) & ~lf)) & kHighs;
}

} // namespace

namespace detail {

std::string_view NextLine(std::string_view text, std::size_t& pos) {
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const char* stop = begin + pos;
    while (end - stop >= 8 && !HasLineEnd(stop))
        stop += 8;
    while (stop != end && *stop != '\r' && *stop != '\n')
        ++stop;
    const std::string_view line =
        Trim(text.substr(pos, static_cast<std::size_t>(stop - begin) - pos));
    // CR LF ends one line; a lone CR or LF ends one line each.
    if (stop != end && *stop == '\r' && stop + 1 != end && stop[1] == '\n')
        ++stop;
    pos = stop == end ? text.size() : static_cast<std::size_t>(stop - begin) + 1;
    return line;
}

} // namespace detail

std::vector<std::string_view> ContentLines(std::string_view text) {
    std::vector<std::string_view> lines;
    ForEachContentLine(text, [&](std::string_view line) { lines.push_back(line); });
    return lines;
}

std::optional<std::string_view> SectionHeaderName(std::string_view line) {
    if (line.size() < 2 || line.front() != '[' || line.back() != ']')
        return std::nullopt;
    return line.substr(1, line.size() - 2);
}

namespace {

// The first "=" of a line: keys are short, so a plain scan finds it sooner than a library call.
size_t FindEquals(std::string_view line) {
    for (size_t i = 0; i < line.size(); ++i)
        if (line[i] == '=')
            return i;
    return std::string_view::npos;
}

} // namespace

std::optional<std::string_view> LineKey(std::string_view line) {
    const size_t equals = FindEquals(line);
    if (equals == std::string_view::npos || equals == 0)
        return std::nullopt;
    return line.substr(0, equals);
}

std::string_view LineValue(std::string_view line) {
    const size_t equals = FindEquals(line);
    return equals == std::string_view::npos ? std::string_view() : line.substr(equals + 1);
}

void SectionFile::Parse(std::string_view text) {
    m_sections.clear();
    SectionLineGatherer gatherer;
    ForEachContentLine(text, [&](std::string_view line) {
        if (const std::optional<std::string_view> name = SectionHeaderName(line)) {
            gatherer.Finish();
            gatherer.Start(&AddSection(std::string(*name)));
        } else {
            gatherer.Add(line);
        }
    });
    gatherer.Finish();
}

void SectionLineGatherer::Finish() {
    if (m_target) {
        m_target->reserve(m_target->size() + m_pending.size());
        for (std::string_view line : m_pending)
            m_target->emplace_back(line);
    }
    m_pending.clear();
    m_target = nullptr;
}

std::string SectionFile::Serialize(std::optional<std::string_view> headerComment) const {
    std::string text;
    if (headerComment) {
        text += "; ";
        text += *headerComment;
        text += "\r\n";
    }
    for (const Section& section : m_sections) {
        text += "[" + section.name + "]\r\n";
        for (const std::string& line : section.lines)
            text += line + "\r\n";
    }
    return text;
}

SectionLines* SectionFile::FindSection(std::string_view name) {
    for (Section& section : m_sections)
        if (EqualsNoCase(section.name, name))
            return &section.lines;
    return nullptr;
}

const SectionLines* SectionFile::FindSection(std::string_view name) const {
    return const_cast<SectionFile*>(this)->FindSection(name);
}

SectionLines& SectionFile::AddSection(std::string name) {
    m_sections.push_back({std::move(name), {}});
    return m_sections.back().lines;
}

bool SectionFile::DeleteSection(std::string_view name) {
    auto found = std::find_if(m_sections.begin(), m_sections.end(),
                              [&](const Section& s) { return EqualsNoCase(s.name, name); });
    if (found == m_sections.end())
        return false;
    m_sections.erase(found);
    return true;
}

int SectionFile::RenameSection(std::string_view newName, std::string_view oldName) {
    if (!EqualsNoCase(newName, oldName) && FindSection(newName))
        return -1;
    for (Section& section : m_sections) {
        if (EqualsNoCase(section.name, oldName)) {
            section.name = std::string(newName);
            return 1;
        }
    }
    return 0;
}

bool SectionFile::CopySection(const SectionFile& source, std::string_view sourceName,
                              std::optional<std::string_view> targetName) {
    const SectionLines* lines = source.FindSection(sourceName);
    if (!lines)
        return false;
    // Copied before anything is deleted: the source may be this very model.
    SectionLines copy = *lines;
    const std::string name(targetName ? *targetName : sourceName);
    DeleteSection(name);
    AddSection(name) = std::move(copy);
    return true;
}

std::optional<std::string> SectionFile::GetValue(const SectionLines& lines, std::string_view key) {
    if (const std::string* line = FindLine(lines, key))
        return std::string(LineValue(*line));
    return std::nullopt;
}

std::string SectionFile::GetValue(std::string_view section, std::string_view key,
                                  std::string_view fallback) const {
    const SectionLines* lines = FindSection(section);
    std::optional<std::string> value = lines ? GetValue(*lines, key) : std::nullopt;
    return value ? *value : std::string(fallback);
}

void SectionFile::SetValue(SectionLines& lines, std::string_view key, std::string_view value) {
    std::string line = std::string(key) + "=" + std::string(value);
    if (std::string* existing = FindLine(lines, key))
        *existing = std::move(line);
    else
        lines.push_back(std::move(line));
}

void SectionFile::SetValue(std::string_view section, std::string_view key, std::string_view value) {
    SectionLines* lines = FindSection(section);
    if (!lines)
        lines = &AddSection(std::string(section));
    SetValue(*lines, key, value);
}

bool SectionFile::RemoveKey(SectionLines& lines, std::string_view key) {
    std::string* line = FindLine(lines, key);
    if (!line)
        return false;
    lines.erase(lines.begin() + (line - lines.data()));
    return true;
}

bool SectionFile::RemoveKey(std::string_view section, std::string_view key) {
    SectionLines* lines = FindSection(section);
    return lines && RemoveKey(*lines, key);
}

const std::string* SectionFile::FindLine(const SectionLines& lines, std::string_view key) {
    for (const std::string& line : lines) {
        const std::optional<std::string_view> lineKey = LineKey(line);
        if (lineKey && EqualsNoCase(*lineKey, key))
            return &line;
    }
    return nullptr;
}

std::string* SectionFile::FindLine(SectionLines& lines, std::string_view key) {
    return const_cast<std::string*>(FindLine(static_cast<const SectionLines&>(lines), key));
}

void SectionFile::SortSections() {
    std::stable_sort(m_sections.begin(), m_sections.end(),
                     [](const Section& a, const Section& b) { return LessNoCase(a.name, b.name); });
}

void SectionFile::SortLinesByNumber(SectionLines& lines) {
    // Each line's number is read once. A sort key holds the number, made unsigned, above the
    // line's position, so equal numbers keep their order (a list has far fewer than 2^32 lines).
    // Lists of up to kOnStack lines, most of them, keep their keys on the stack.
    constexpr std::size_t kOnStack = 256;
    std::array<std::uint64_t, kOnStack> stackKeys;
    std::vector<std::uint64_t> heapKeys(lines.size() > kOnStack ? lines.size() : 0);
    const std::span<std::uint64_t> keys =
        lines.size() > kOnStack ? std::span<std::uint64_t>(heapKeys)
                                : std::span<std::uint64_t>(stackKeys.data(), lines.size());
    bool sorted = true;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto number = static_cast<std::uint32_t>(NumberOfLine(lines[i])) ^ 0x80000000u;
        keys[i] = std::uint64_t{number} << 32 | i;
        sorted = sorted && (i == 0 || keys[i] > keys[i - 1]);
    }
    if (sorted)
        return;
    std::sort(keys.begin(), keys.end());
    // Place p takes the line from position keys[p]; follow each cycle of that permutation,
    // marking placed lines by making their key point at themselves.
    const auto from = [&](std::size_t p) {
        return static_cast<std::size_t>(keys[p] & 0xFFFFFFFFu);
    };
    for (std::size_t start = 0; start < lines.size(); ++start) {
        if (from(start) == start)
            continue;
        std::string first = std::move(lines[start]);
        std::size_t place = start;
        while (from(place) != start) {
            const std::size_t next = from(place);
            lines[place] = std::move(lines[next]);
            keys[place] = place;
            place = next;
        }
        lines[place] = std::move(first);
        keys[place] = place;
    }
}

} // namespace curvio
