#include "core/sections/section_file.h"

#include "core/decimal_text.h"

#include <algorithm>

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

std::vector<std::string_view> ContentLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = Trim(text.substr(pos, end - pos));
        // CR LF ends one line; a lone CR or LF ends one line each.
        pos = text.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1;
        if (!line.empty() && line.front() != ';')
            lines.push_back(line);
    }
    return lines;
}

std::optional<std::string_view> SectionHeaderName(std::string_view line) {
    if (line.size() < 2 || line.front() != '[' || line.back() != ']')
        return std::nullopt;
    return line.substr(1, line.size() - 2);
}

std::optional<std::string_view> LineKey(std::string_view line) {
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos || equals == 0)
        return std::nullopt;
    return line.substr(0, equals);
}

std::string_view LineValue(std::string_view line) {
    const size_t equals = line.find('=');
    return equals == std::string_view::npos ? std::string_view() : line.substr(equals + 1);
}

void SectionFile::Parse(std::string_view text) {
    m_sections.clear();
    SectionLines* current = nullptr;
    for (std::string_view line : ContentLines(text)) {
        if (const std::optional<std::string_view> name = SectionHeaderName(line))
            current = &AddSection(std::string(*name));
        else if (current)
            current->emplace_back(line);
    }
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
    std::stable_sort(lines.begin(), lines.end(), [](const std::string& a, const std::string& b) {
        return NumberOfLine(a) < NumberOfLine(b);
    });
}

} // namespace curvio
