/*
 * Loads the CAL templates by role and tries out those that take arguments before anyone uses them.
 * A template that doesn't fit is thus reported at load time, with its role in the message, and not
 * in the middle of writing a program. All texts are fetched first, then checked in a fixed order
 * that decides which error is seen first.
 */
#include "core/midi/cal_templates.h"

#include "core/core_error.h"
#include "core/midi/template_format.h"

namespace curvio {

namespace {

// Formats a template with stand-in arguments of its role, which throws when the template asks for
// other arguments; the result is discarded.
void CheckTemplate(const char* role, const std::string& text,
                   std::initializer_list<TemplateArg> roleArgs) {
    try {
        FormatTemplate(text, roleArgs);
    } catch (const CoreError& error) {
        // The formatter's own message doesn't know the role, so it is wrapped in a new error that
        // does.
        throw CoreError(std::string("The CAL template of the ") + role +
                        " does not fit its arguments. " + error.what());
    }
}

} // namespace

CalTemplates LoadCalTemplates(const std::function<std::string(CalTemplateRole role)>& loadText) {
    using enum CalTemplateRole;
    CalTemplates t;
    t.headerA = loadText(HeaderA);
    t.header = loadText(Header);
    t.pitchWheelEvent = loadText(PitchWheelEvent);
    t.channelPressureEvent = loadText(ChannelPressureEvent);
    t.controlChangeEvent = loadText(ControlChangeEvent);
    t.pitchWheelLoop = loadText(PitchWheelLoop);
    t.channelPressureLoop = loadText(ChannelPressureLoop);
    t.controlChangeLoop = loadText(ControlChangeLoop);
    t.loopWrapper = loadText(LoopWrapper);
    t.parameterLoop = loadText(ParameterLoop);
    t.parameterLoopEnd = loadText(ParameterLoopEnd);

    const std::int32_t n = 0;
    // The argument lists here must match those CalEventListWriter and CalListWriter pass; change
    // both together. The headers and the parameter loop's end are copied by the writers without
    // formatting, so they have no check.
    CheckTemplate("pitch wheel event", t.pitchWheelEvent, {n, n, n});
    CheckTemplate("channel pressure event", t.channelPressureEvent, {n, n, n});
    CheckTemplate("control change event", t.controlChangeEvent, {n, n, n, n});
    CheckTemplate("pitch wheel loop", t.pitchWheelLoop, {n});
    CheckTemplate("channel pressure loop", t.channelPressureLoop, {n});
    CheckTemplate("control change loop", t.controlChangeLoop, {n, n});
    // The wrapper takes text, not a number: the writer puts an already formatted loop into it.
    CheckTemplate("loop", t.loopWrapper, {std::string_view{}});
    CheckTemplate("parameter loop", t.parameterLoop, {n, n, n, n, n, n});
    return t;
}

} // namespace curvio
