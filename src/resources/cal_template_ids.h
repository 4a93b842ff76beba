#pragma once
// The string of each CAL template role in the resource module, and the templates loaded by
// string id: from the module's string table, or from the table generated out of the resource
// script for the builds that run without the module.
#include "core/midi/cal_templates.h"
#include "core/string_table_entry.h"
#include "resources/resource_ids.h"

#include <array>
#include <functional>
#include <span>
#include <string>

namespace curvio {

inline constexpr std::array<unsigned, kCalTemplateRoleCount> kCalTemplateStringIds{
    IDS_CAL_HEADER_A,
    IDS_CAL_HEADER,
    IDS_CAL_PITCH_WHEEL,
    IDS_CAL_CHANNEL_PRESSURE,
    IDS_CAL_CONTROL_CHANGE,
    IDS_CAL_LOOP_PITCH_WHEEL,
    IDS_CAL_LOOP_CHANNEL_PRESSURE,
    IDS_CAL_LOOP_CONTROL_CHANGE,
    IDS_CAL_LOOP,
    IDS_CAL_LOOP_PARAMETER,
    IDS_CAL_LOOP_PARAMETER_END};

inline CalTemplates LoadCalTemplates(const std::function<std::string(unsigned id)>& loadString) {
    return LoadCalTemplates([&](CalTemplateRole role) {
        return loadString(kCalTemplateStringIds[static_cast<std::size_t>(role)]);
    });
}

// An id missing from the table is an empty text.
inline CalTemplates LoadCalTemplates(std::span<const StringTableEntry> table) {
    return LoadCalTemplates([table](unsigned id) {
        for (const StringTableEntry& entry : table) {
            if (entry.id == id)
                return std::string(entry.text);
        }
        return std::string();
    });
}

} // namespace curvio
