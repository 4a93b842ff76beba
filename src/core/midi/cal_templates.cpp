#include "core/midi/cal_templates.h"

#include "core/core_error.h"
#include "core/midi/template_format.h"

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
    t.headerA = loadString(408);
    t.header = loadString(412);
    t.pitchWheelEvent = loadString(160);
    t.channelPressureEvent = loadString(161);
    t.controlChangeEvent = loadString(162);
    t.pitchWheelLoop = loadString(1155);
    t.channelPressureLoop = loadString(1156);
    t.controlChangeLoop = loadString(1157);
    t.loopWrapper = loadString(218);
    t.parameterLoop = loadString(220);
    t.parameterLoopEnd = loadString(221);

    const std::int32_t n = 0;
    CheckTemplate(160, t.pitchWheelEvent, {n, n, n});
    CheckTemplate(161, t.channelPressureEvent, {n, n, n});
    CheckTemplate(162, t.controlChangeEvent, {n, n, n, n});
    CheckTemplate(1155, t.pitchWheelLoop, {n});
    CheckTemplate(1156, t.channelPressureLoop, {n});
    CheckTemplate(1157, t.controlChangeLoop, {n, n});
    CheckTemplate(218, t.loopWrapper, {std::string_view{}});
    CheckTemplate(220, t.parameterLoop, {n, n, n, n, n, n});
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
