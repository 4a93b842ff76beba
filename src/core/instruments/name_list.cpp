#include "core/instruments/name_list.h"

#include "core/decimal_text.h"

#include <algorithm>

namespace curvio {

namespace {

EventKind EventKindOf(ParameterKind kind) {
    return kind == ParameterKind::Controller ? EventKind::ControlChange
           : kind == ParameterKind::Rpn      ? EventKind::Rpn
                                             : EventKind::Nrpn;
}

bool IsListedNumber(std::string_view number) {
    return ParseDecimalPrefix(number) != 0 || number == "0";
}

} // namespace

std::vector<NameListEntry> ReadNameList(const SectionFile& names, std::string_view list) {
    std::vector<NameListEntry> entries;
    const SectionLines* lines = names.FindSection(list);
    if (!lines)
        return entries;
    for (const std::string& line : *lines) {
        const size_t equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        std::string number = line.substr(0, equals);
        if (IsListedNumber(number))
            entries.push_back({std::move(number), line.substr(equals + 1)});
    }
    return entries;
}

void StoreNameList(InstrumentModels& models, ParameterKind kind, std::string_view oldName,
                   std::string_view newName, const std::vector<NameListEntry>& entries,
                   const InstrumentSetupTexts& texts) {
    if (!EqualsNoCase(oldName, newName) && !EqualsNoCase(oldName, texts.fixed.defaultList)) {
        const std::string& key = texts.keys[static_cast<size_t>(kind)];
        for (Section& section : models.instruments.Sections()) {
            const std::optional<std::string> value = SectionFile::GetValue(section.lines, key);
            if (value && EqualsNoCase(*value, oldName))
                models.instruments.SetValue(section.name, key, newName);
        }
    }
    SectionFile& names = models.Names(kind);
    names.DeleteSection(oldName);
    while (names.DeleteSection(newName)) {
    }
    SectionLines& lines = names.AddSection(std::string(newName));
    for (const NameListEntry& entry : entries)
        lines.push_back(entry.number + "=" + entry.name);
}

std::optional<ParameterNumberResult> EntryNumber(ParameterKind kind, std::string_view text) {
    if (!ReadsAsNumber(text))
        return std::nullopt;
    return GetParameterNumber(EventKindOf(kind), std::nullopt, text);
}

bool NumberTaken(const std::vector<NameListEntry>& entries, std::int32_t number,
                 std::optional<size_t> except) {
    for (size_t i = 0; i < entries.size(); ++i)
        if (i != except && ParseDecimalPrefix(entries[i].number) == number)
            return true;
    return false;
}

std::vector<std::string> ListChoices(ParameterKind kind, const SectionFile& names,
                                     const FixedListNames& fixed) {
    std::vector<std::string> choices;
    for (const Section& section : names.Sections())
        choices.push_back(section.name);
    const std::vector<const std::string*> extras =
        kind == ParameterKind::Controller
            ? std::vector{&fixed.extraControllerList, &fixed.defaultList}
        : kind == ParameterKind::Rpn ? std::vector{&fixed.noList, &fixed.defaultList}
                                     : std::vector{&fixed.noList};
    for (const std::string* extra : extras)
        if (std::none_of(choices.begin(), choices.end(),
                         [&](const std::string& c) { return EqualsNoCase(c, *extra); }))
            choices.push_back(*extra);
    return choices;
}

std::string StoredListValue(ParameterKind kind, std::string_view choice,
                            const InstrumentSetupTexts& texts) {
    return EqualsNoCase(choice, texts.ListForEmpty(kind)) ? std::string() : std::string(choice);
}

} // namespace curvio
