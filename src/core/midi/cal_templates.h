#pragma once
// The CAL templates of the resource module, by role. The window side loads them from the
// module's string table (resources/cal_template_ids.h maps each role to its string); builds
// without the module take them from the table generated out of the same resource script.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace curvio {

enum class CalTemplateRole : std::uint8_t {
    HeaderA,              // no arguments
    Header,               // no arguments
    PitchWheelEvent,      // tick, channel, pitch offset
    ChannelPressureEvent, // tick, channel, pressure
    ControlChangeEvent,   // tick, channel, controller, value
    PitchWheelLoop,       // channel
    ChannelPressureLoop,  // channel
    ControlChangeLoop,    // channel, controller
    LoopWrapper,          // the formatted loop body (text)
    ParameterLoop,        // channel, channel, channel, LSB selector, channel, MSB selector
    ParameterLoopEnd,     // no arguments
};
inline constexpr std::size_t kCalTemplateRoleCount = 11;

struct CalTemplates {
    std::string headerA;
    std::string header;
    std::string pitchWheelEvent;
    std::string channelPressureEvent;
    std::string controlChangeEvent;
    std::string pitchWheelLoop;
    std::string channelPressureLoop;
    std::string controlChangeLoop;
    std::string loopWrapper;
    std::string parameterLoop;
    std::string parameterLoopEnd;
};

// Fetches every template by its role and checks that each one takes exactly the arguments of
// its role; throws CoreError naming the first template that does not.
CalTemplates LoadCalTemplates(const std::function<std::string(CalTemplateRole role)>& loadText);

} // namespace curvio
