#include "core/instruments/ins_import.h"

#include <cstdint>
#include <vector>

namespace curvio {

namespace {

constexpr std::string_view kBasedOn = "BasedOn";

bool StartsWithBasedOn(std::string_view line) {
    constexpr std::size_t size = kBasedOn.size() + 1;
    return line.size() >= size && line[kBasedOn.size()] == '=' &&
           EqualsNoCase(line.substr(0, kBasedOn.size()), kBasedOn);
}

std::uint64_t HashNoCase(std::string_view text) {
    std::uint64_t hash = 14695981039346656037u;
    for (char c : text) {
        const char folded = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        hash = (hash ^ static_cast<unsigned char>(folded)) * 1099511628211u;
    }
    return hash;
}

// Texts compared case-insensitively, each standing for a position: the first position given
// for a text is the one kept. Open addressing in one table, so filling it allocates once per
// size instead of once per entry; the texts are views that must outlive the index.
class NoCaseIndex {
public:
    void Reset(std::size_t expected) {
        std::size_t size = 16;
        while (size < 2 * expected)
            size *= 2;
        m_slots.assign(size, kEmpty);
        m_entries.clear();
    }
    // The position of `text`, or -1.
    std::int64_t Find(std::string_view text) const {
        const std::size_t slot = SlotOf(text);
        return m_slots[slot] == kEmpty
                   ? -1
                   : static_cast<std::int64_t>(m_entries[m_slots[slot]].position);
    }
    // Keeps `position` for `text` unless the text has one already.
    void Add(std::string_view text, std::size_t position) {
        if (2 * (m_entries.size() + 1) > m_slots.size())
            Grow();
        const std::size_t slot = SlotOf(text);
        if (m_slots[slot] == kEmpty) {
            m_slots[slot] = static_cast<std::uint32_t>(m_entries.size());
            m_entries.push_back({text, position});
        }
    }

private:
    static constexpr std::uint32_t kEmpty = 0xFFFFFFFFu;
    struct Entry {
        std::string_view text;
        std::size_t position;
    };

    // The slot holding `text`, or the empty slot where it would go.
    std::size_t SlotOf(std::string_view text) const {
        const std::size_t mask = m_slots.size() - 1;
        std::size_t slot = HashNoCase(text) & mask;
        while (m_slots[slot] != kEmpty && !EqualsNoCase(m_entries[m_slots[slot]].text, text))
            slot = (slot + 1) & mask;
        return slot;
    }
    void Grow() {
        const std::vector<Entry> entries = std::move(m_entries);
        Reset(entries.size() + 1);
        for (const Entry& entry : entries)
            Add(entry.text, entry.position);
    }

    std::vector<std::uint32_t> m_slots = std::vector<std::uint32_t>(16, kEmpty);
    std::vector<Entry> m_entries;
};

// Replaces the section's lines by its base's (the first section of the base's name), then lays
// its own keyed lines over them: a line replaces the first one of its key, or is added after
// them. Of several own lines of one key the last is what stays, in the place of the first.
// What resolving one list needs besides the lists, kept from list to list so that their
// memory is reused.
struct MergeScratch {
    NoCaseIndex keys;
    std::vector<std::size_t> winners;
    SectionLines merged;
};

void ResolveBasedOn(const SectionFile& model, const NoCaseIndex& sections, Section& section,
                    MergeScratch& scratch) {
    SectionLines& own = section.lines;
    if (own.empty() || !StartsWithBasedOn(own.front()))
        return;
    const std::int64_t found = sections.Find(LineValue(own.front()));
    if (found < 0)
        return;
    const SectionLines& base = model.Sections()[static_cast<std::size_t>(found)].lines;
    // Where each line of the result comes from: the own line that wins its place, or none for
    // a base line kept as it is. Places past the base's lines are keys the base does not have.
    constexpr std::size_t kFromBase = static_cast<std::size_t>(-1);
    NoCaseIndex& keys = scratch.keys;
    std::vector<std::size_t>& winners = scratch.winners;
    winners.assign(base.size(), kFromBase);
    keys.Reset(base.size() + own.size());
    for (std::size_t i = 0; i < base.size(); ++i)
        if (const std::optional<std::string_view> key = LineKey(base[i]))
            keys.Add(*key, i);
    for (std::size_t i = 1; i < own.size(); ++i) {
        const std::optional<std::string_view> key = LineKey(own[i]);
        if (!key)
            continue;
        const std::int64_t place = keys.Find(*key);
        if (place >= 0) {
            winners[static_cast<std::size_t>(place)] = i;
        } else {
            keys.Add(*key, winners.size());
            winners.push_back(i);
        }
    }
    // The own lines are moved over unless the list is its own base: then they are base lines
    // too and may still be copied.
    const bool moveOwn = &base != &own;
    SectionLines& merged = scratch.merged;
    merged.clear();
    merged.reserve(winners.size());
    for (std::size_t place = 0; place < winners.size(); ++place) {
        if (winners[place] == kFromBase)
            merged.push_back(base[place]);
        else if (moveOwn)
            merged.push_back(std::move(own[winners[place]]));
        else
            merged.push_back(own[winners[place]]);
    }
    // The list's old vector, its lines moved out or no longer needed, serves the next list.
    std::swap(own, merged);
}

void ResolveNames(SectionFile& model) {
    // Resolving changes lines only, so the section names index stays valid throughout.
    NoCaseIndex sections;
    sections.Reset(model.Sections().size());
    for (std::size_t i = 0; i < model.Sections().size(); ++i)
        sections.Add(model.Sections()[i].name, i);
    MergeScratch scratch;
    for (Section& section : model.Sections()) {
        ResolveBasedOn(model, sections, section, scratch);
        if (!section.lines.empty())
            SectionFile::SortLinesByNumber(section.lines);
    }
}

} // namespace

InstrumentModels ImportInsFile(std::string_view text, const InsGroupHeaders& headers) {
    InstrumentModels result;
    SectionFile* group = nullptr;
    SectionLineGatherer gatherer;
    ForEachContentLine(text, [&](std::string_view line) {
        if (line.front() == '.') {
            group = EqualsNoCase(line, headers.instruments)   ? &result.instruments
                    : EqualsNoCase(line, headers.controllers) ? &result.controllers
                    : EqualsNoCase(line, headers.rpns)        ? &result.rpns
                    : EqualsNoCase(line, headers.nrpns)       ? &result.nrpns
                                                              : nullptr;
            gatherer.Start(nullptr);
            return;
        }
        if (!group)
            return;
        if (const std::optional<std::string_view> name = SectionHeaderName(line)) {
            gatherer.Finish();
            gatherer.Start(&group->AddSection(std::string(*name)));
        } else {
            gatherer.Add(line);
        }
    });
    gatherer.Finish();
    for (SectionFile* names : {&result.controllers, &result.rpns, &result.nrpns})
        ResolveNames(*names);
    return result;
}

} // namespace curvio
