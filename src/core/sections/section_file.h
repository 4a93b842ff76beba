#pragma once
// The in-memory model of a text file made of section headers (a name in square brackets on a
// line of its own) each followed by lines, most of them "key=value". Every section keeps its
// lines raw and in order, so a file read and written again keeps what it does not understand.
// Keys and section names compare case-insensitively; the first occurrence wins. Texts are the
// file's bytes in the system's code page, never converted.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace curvio {

using SectionLines = std::vector<std::string>;

struct Section {
    std::string name;
    SectionLines lines;
};

// ASCII case folding: the section files hold names and keys in the system's code page, whose
// other characters are compared as they stand.
bool EqualsNoCase(std::string_view a, std::string_view b);

// The key of a key-value line: the text before the first "=", when the line has a "=" that is
// not its first character. Other lines have no key.
std::optional<std::string_view> LineKey(std::string_view line);
// The text after the first "=" (empty when there is none).
std::string_view LineValue(std::string_view line);

// The lines of a file's bytes that carry content: any of CR, LF or CR LF ends a line; each line
// is trimmed; empty lines and comment lines (starting with ";") are left out.
std::vector<std::string_view> ContentLines(std::string_view text);
// Calls visit(line) for each of those lines in order, without gathering them first.
template <typename Visit> void ForEachContentLine(std::string_view text, Visit&& visit);
// The name of a section header line "[name]" (nothing trimmed inside), or nothing.
std::optional<std::string_view> SectionHeaderName(std::string_view line);

// The lines of the section being read, gathered as views into the file's bytes and stored when
// the section ends, so that its line list is made once at its final size.
class SectionLineGatherer {
public:
    // Stores the gathered lines in the section they were gathered for. Call it before a new
    // section is added to the file that holds that one, and at the end.
    void Finish();
    // Gathers the following lines for `lines` (none: they are dropped). Finishes first.
    void Start(SectionLines* lines) {
        Finish();
        m_target = lines;
    }
    void Add(std::string_view line) {
        if (m_target)
            m_pending.push_back(line);
    }

private:
    SectionLines* m_target = nullptr;
    std::vector<std::string_view> m_pending;
};

class SectionFile {
public:
    SectionFile() = default;
    explicit SectionFile(std::string path) : m_path(std::move(path)) {}

    // Replaces the content with the sections of `text`, the bytes of a file: of its content
    // lines, each header opens a section (also when one of that name exists), the others go
    // to the section above them; lines before the first section are dropped.
    void Parse(std::string_view text);
    // The bytes of the file: an optional "; comment" line, then every section header and its
    // lines, each line ended by CR LF.
    std::string Serialize(std::optional<std::string_view> headerComment = std::nullopt) const;

    const std::string& Path() const { return m_path; }
    void SetPath(std::string path) { m_path = std::move(path); }

    // The sections in file order. References into them stay valid until sections are added,
    // removed or sorted.
    const std::vector<Section>& Sections() const { return m_sections; }
    std::vector<Section>& Sections() { return m_sections; }

    // The lines of the first section whose name equals `name` case-insensitively, or null.
    SectionLines* FindSection(std::string_view name);
    const SectionLines* FindSection(std::string_view name) const;
    // Appends an empty section without looking for one of that name.
    SectionLines& AddSection(std::string name);
    // Removes the first section of that name; false when there is none.
    bool DeleteSection(std::string_view name);
    // -1 when another section already has the new name (a change of case only is allowed);
    // 0 when there is no section `oldName`; 1 when it was renamed.
    int RenameSection(std::string_view newName, std::string_view oldName);
    // Replaces the section `targetName` (the source's name when not given) by a copy of the
    // source's section at the end of the list. False, with nothing changed, when the source has
    // no such section.
    bool CopySection(const SectionFile& source, std::string_view sourceName,
                     std::optional<std::string_view> targetName = std::nullopt);

    // The value of the first line with that key, or nothing.
    static std::optional<std::string> GetValue(const SectionLines& lines, std::string_view key);
    // The same within the named section; `fallback` when the section or the key is missing.
    std::string GetValue(std::string_view section, std::string_view key,
                         std::string_view fallback) const;
    // Replaces the first line with that key by "key=value", or appends one; creates the section
    // when it is missing.
    void SetValue(std::string_view section, std::string_view key, std::string_view value);
    // The same within one line list, for callers that walk the sections themselves (names
    // need not be unique).
    static void SetValue(SectionLines& lines, std::string_view key, std::string_view value);
    // Removes the first line with that key; false when there is none.
    bool RemoveKey(std::string_view section, std::string_view key);
    static bool RemoveKey(SectionLines& lines, std::string_view key);
    // The first key-value line with that key, or null.
    static const std::string* FindLine(const SectionLines& lines, std::string_view key);
    static std::string* FindLine(SectionLines& lines, std::string_view key);

    // Sorts the sections by name, case-insensitively.
    void SortSections();
    // Sorts the lines by the integer value of their keys (the C reading: blanks, sign, digits
    // up to the first other character, 0 without digits); a line without a key counts by the
    // value of the whole line. Lines of equal value keep their order.
    static void SortLinesByNumber(SectionLines& lines);
    void Clear() { m_sections.clear(); }

private:
    std::string m_path;
    std::vector<Section> m_sections;
};

namespace detail {
// The line of `text` that starts at `pos`, trimmed, and the position after its end.
std::string_view NextLine(std::string_view text, std::size_t& pos);
} // namespace detail

template <typename Visit> void ForEachContentLine(std::string_view text, Visit&& visit) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::string_view line = detail::NextLine(text, pos);
        if (!line.empty() && line.front() != ';')
            visit(line);
    }
}

} // namespace curvio
