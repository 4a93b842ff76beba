#include "core/instruments/plugin_definitions.h"

#include <string>

namespace curvio {

namespace {

constexpr std::array<std::string_view, kParameterKinds> kListSuffixes{" Controller", " RPN",
                                                                      " NRPN"};

std::int32_t LargestNumber(ParameterKind kind) {
    return kind == ParameterKind::Controller ? 127 : 16383;
}

} // namespace

std::vector<ParameterName>
ReadReportedNames(const std::function<std::optional<ParameterName>()>& next) {
    std::vector<ParameterName> names;
    while (names.size() < kMaxReportedNames) {
        std::optional<ParameterName> entry = next();
        if (!entry)
            break;
        names.push_back(std::move(*entry));
    }
    return names;
}

InstrumentModels PluginDefinitions(std::string_view instrument,
                                   const std::array<ReportedNames, kParameterKinds>& reported,
                                   const InstrumentSetupTexts& texts) {
    InstrumentModels models;
    const std::string name(instrument);
    SectionLines& section = models.instruments.AddSection(name);
    for (size_t index = 0; index < kParameterKinds; ++index) {
        const auto kind = static_cast<ParameterKind>(index);
        SectionLines lines;
        if (reported[index])
            for (const ParameterName& entry : *reported[index])
                if (!entry.name.empty() && entry.number >= 0 && entry.number <= LargestNumber(kind))
                    lines.push_back(std::to_string(entry.number) + "=" + entry.name);
        std::string list;
        if (lines.empty()) {
            list = kind == ParameterKind::Controller ? texts.fixed.extraControllerList
                                                     : texts.fixed.noList;
        } else {
            list = name + std::string(kListSuffixes[index]);
            models.Names(kind).AddSection(list) = std::move(lines);
        }
        section.push_back(texts.keys[index] + "=" + list);
    }
    return models;
}

} // namespace curvio
