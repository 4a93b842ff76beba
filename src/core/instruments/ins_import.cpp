#include "core/instruments/ins_import.h"

namespace curvio {

namespace {

constexpr std::string_view kBasedOn = "BasedOn";

bool StartsWithBasedOn(std::string_view line) {
    const std::string prefix = std::string(kBasedOn) + "=";
    return line.size() >= prefix.size() && EqualsNoCase(line.substr(0, prefix.size()), prefix);
}

// Replaces the section's lines by its base's, then lays its own keyed lines over them.
void ResolveBasedOn(SectionFile& model, Section& section) {
    if (section.lines.empty() || !StartsWithBasedOn(section.lines.front()))
        return;
    const std::optional<std::string> baseName = SectionFile::GetValue(section.lines, kBasedOn);
    const SectionLines* base = baseName ? model.FindSection(*baseName) : nullptr;
    if (!base)
        return;
    const SectionLines own(section.lines.begin() + 1, section.lines.end());
    SectionLines merged = *base;
    for (const std::string& line : own) {
        const std::optional<std::string_view> key = LineKey(line);
        if (!key)
            continue;
        if (std::string* existing = SectionFile::FindLine(merged, *key))
            *existing = line;
        else
            merged.push_back(line);
    }
    section.lines = std::move(merged);
}

void ResolveNames(SectionFile& model) {
    for (Section& section : model.Sections()) {
        ResolveBasedOn(model, section);
        if (!section.lines.empty())
            SectionFile::SortLinesByNumber(section.lines);
    }
}

} // namespace

InstrumentModels ImportInsFile(std::string_view text, const InsGroupHeaders& headers) {
    InstrumentModels result;
    SectionFile* group = nullptr;
    SectionLines* current = nullptr;
    for (std::string_view line : ContentLines(text)) {
        if (line.front() == '.') {
            group = EqualsNoCase(line, headers.instruments)   ? &result.instruments
                    : EqualsNoCase(line, headers.controllers) ? &result.controllers
                    : EqualsNoCase(line, headers.rpns)        ? &result.rpns
                    : EqualsNoCase(line, headers.nrpns)       ? &result.nrpns
                                                              : nullptr;
            current = nullptr;
            continue;
        }
        if (!group)
            continue;
        if (const std::optional<std::string_view> name = SectionHeaderName(line))
            current = &group->AddSection(std::string(*name));
        else if (current)
            current->emplace_back(line);
    }
    for (SectionFile* names : {&result.controllers, &result.rpns, &result.nrpns})
        ResolveNames(*names);
    return result;
}

} // namespace curvio
