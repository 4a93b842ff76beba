#include "core/instruments/parameter_names.h"

#include "core/midi/parameter_number.h"

namespace curvio {

std::optional<ParameterKind> ParameterKindOf(EventKind kind) {
    switch (kind) {
    case EventKind::ControlChange:
        return ParameterKind::Controller;
    case EventKind::Rpn:
        return ParameterKind::Rpn;
    case EventKind::Nrpn:
        return ParameterKind::Nrpn;
    default:
        return std::nullopt;
    }
}

ParameterNameTable BuildParameterNameTable(const SectionFile& names, std::string_view listName) {
    ParameterNameTable table;
    const SectionLines* lines = names.FindSection(listName);
    if (!lines)
        return table;
    std::size_t total = 0;
    for (const std::string& line : *lines) {
        const size_t equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        std::string name = line.substr(equals + 1);
        total += name.size() + 1;
        table.entries.push_back(
            {ParseDecimalPrefix(std::string_view(line).substr(0, equals)), std::move(name)});
    }
    if (!table.entries.empty())
        table.averageNameLength = total / table.entries.size();
    return table;
}

std::optional<std::array<std::string, kParameterKinds>>
InstrumentListNames(const SectionFile& instruments, std::string_view instrument,
                    const InstrumentFileTexts& texts) {
    const SectionLines* section = instruments.FindSection(instrument);
    if (!section)
        return std::nullopt;
    std::array<std::string, kParameterKinds> lists;
    for (std::size_t kind = 0; kind < kParameterKinds; ++kind) {
        std::optional<std::string> value = SectionFile::GetValue(*section, texts.keys[kind]);
        lists[kind] = value && !value->empty() ? *value : texts.defaultLists[kind];
    }
    return lists;
}

std::array<ParameterNameTable, kParameterKinds>
SelectInstrumentTables(const SectionFile& instruments,
                       const std::array<const SectionFile*, kParameterKinds>& namesFiles,
                       std::string_view instrument, const InstrumentFileTexts& texts) {
    std::array<ParameterNameTable, kParameterKinds> tables;
    const auto lists = InstrumentListNames(instruments, instrument, texts);
    if (!lists)
        return tables;
    for (std::size_t kind = 0; kind < kParameterKinds; ++kind)
        if (namesFiles[kind])
            tables[kind] = BuildParameterNameTable(*namesFiles[kind], (*lists)[kind]);
    return tables;
}

std::string MenuItemText(std::string_view name) {
    std::string text;
    text.reserve(name.size());
    for (char c : name) {
        text += c;
        if (c == '&')
            text += '&';
    }
    return text;
}

} // namespace curvio
