#pragma once
// The CAL templates of the resource module, by role. The window side loads them from the
// module's string table; builds without the module take them from the table generated out of
// the same resource script.
#include "core/string_table_entry.h"

#include <functional>
#include <span>
#include <string>

namespace curvio {

struct CalTemplates {
    std::string headerA;              // 408, no arguments
    std::string header;               // 412, no arguments
    std::string pitchWheelEvent;      // 160: tick, channel, pitch offset
    std::string channelPressureEvent; // 161: tick, channel, pressure
    std::string controlChangeEvent;   // 162: tick, channel, controller, value
    std::string pitchWheelLoop;       // 1155: channel
    std::string channelPressureLoop;  // 1156: channel
    std::string controlChangeLoop;    // 1157: channel, controller
    std::string loopWrapper;          // 218: the formatted loop body (text)
    std::string parameterLoop;        // 220: channel, channel, channel, LSB selector, channel,
                                      //      MSB selector
    std::string parameterLoopEnd;     // 221, no arguments
};

// Fetches every template by its string id and checks that each one takes exactly the arguments
// of its role; throws CoreError naming the first template that does not.
CalTemplates LoadCalTemplates(const std::function<std::string(unsigned id)>& loadString);

// The same from a generated string table; an id missing from the table is an empty text.
CalTemplates LoadCalTemplates(std::span<const StringTableEntry> table);

} // namespace curvio
