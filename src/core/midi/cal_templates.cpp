#include "core/midi/cal_templates.h"

#include "core/core_error.h"
#include "core/text/template_format.h"
#include "resources/resource_ids.h"

namespace curvio {

namespace {

// Formats a template with stand-in arguments of its role, which throws when the template asks for
// other arguments; the result is discarded.
void CheckTemplate(unsigned id, const std::string& text,
                   std::initializer_list<TemplateArg> roleArgs) {
    try {
        FormatTemplate(text, roleArgs);
    } catch (const CoreError& error) {
        throw CoreError("CAL template " + std::to_string(id) + " does not fit its arguments. " +
                        error.what());
    }
}

} // namespace

CalTemplates LoadCalTemplates(const std::function<std::string(unsigned id)>& loadString) {
    CalTemplates t;
    t.headerA = loadString(IDS_CAL_HEADER_A);
    t.header = loadString(IDS_CAL_HEADER);
    t.pitchWheelEvent = loadString(IDS_CAL_PITCH_WHEEL);
    t.channelPressureEvent = loadString(IDS_CAL_CHANNEL_PRESSURE);
    t.controlChangeEvent = loadString(IDS_CAL_CONTROL_CHANGE);
    t.pitchWheelLoop = loadString(IDS_CAL_LOOP_PITCH_WHEEL);
    t.channelPressureLoop = loadString(IDS_CAL_LOOP_CHANNEL_PRESSURE);
    t.controlChangeLoop = loadString(IDS_CAL_LOOP_CONTROL_CHANGE);
    t.loopWrapper = loadString(IDS_CAL_LOOP);
    t.parameterLoop = loadString(IDS_CAL_LOOP_PARAMETER);
    t.parameterLoopEnd = loadString(IDS_CAL_LOOP_PARAMETER_END);

    const std::int32_t n = 0;
    CheckTemplate(IDS_CAL_PITCH_WHEEL, t.pitchWheelEvent, {n, n, n});
    CheckTemplate(IDS_CAL_CHANNEL_PRESSURE, t.channelPressureEvent, {n, n, n});
    CheckTemplate(IDS_CAL_CONTROL_CHANGE, t.controlChangeEvent, {n, n, n, n});
    CheckTemplate(IDS_CAL_LOOP_PITCH_WHEEL, t.pitchWheelLoop, {n});
    CheckTemplate(IDS_CAL_LOOP_CHANNEL_PRESSURE, t.channelPressureLoop, {n});
    CheckTemplate(IDS_CAL_LOOP_CONTROL_CHANGE, t.controlChangeLoop, {n, n});
    CheckTemplate(IDS_CAL_LOOP, t.loopWrapper, {std::string_view{}});
    CheckTemplate(IDS_CAL_LOOP_PARAMETER, t.parameterLoop, {n, n, n, n, n, n});
    return t;
}

CalTemplates LoadCalTemplates(std::span<const StringTableEntry> table) {
    return LoadCalTemplates([table](unsigned id) {
        for (const StringTableEntry& entry : table) {
            if (entry.id == id) {
                return std::string(entry.text);
            }
        }
        return std::string();
    });
}

} // namespace curvio
