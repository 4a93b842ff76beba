#pragma once
// CAL templates for the program tests: short texts whose output shows every argument and its
// position, one bracketed group per MIDI event line.
#include "core/midi/cal_templates.h"

namespace curvio::test {

inline CalTemplates TestTemplates() {
    CalTemplates t;
    t.headerA = "A;";
    t.header = "H;";
    t.pitchWheelEvent = "[W %d %d %d]";
    t.channelPressureEvent = "[P %d %d %d]";
    t.controlChangeEvent = "[C %d %d %d %d]";
    t.pitchWheelLoop = "w%d";
    t.channelPressureLoop = "p%d";
    t.controlChangeLoop = "c%d,%d";
    t.loopWrapper = "{%s}";
    t.parameterLoop = "<%d %d %d %d %d %d>";
    t.parameterLoopEnd = "</>";
    return t;
}

} // namespace curvio::test
