#pragma once
// The two forms of the CAL program that inserts sampled events into the host's current track.
// The event-list form writes one template line per MIDI message; the list-box form writes a
// fixed loop and queues the event numbers, which the program reads back through the CAL helper
// library.
#include "core/document/curve_data.h"
#include "core/midi/cal_templates.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace curvio {

// What a program is made for: the curve's kind and channel, the parameter number of control
// change, RPN and NRPN events, and which header opens the program.
struct CalProgramFormat {
    EventKind eventKind = EventKind::PitchWheel;
    std::uint8_t channel = 0; // 0..15
    std::int32_t parameter = 0;
    bool headerA = false; // header 408 instead of 412
};

// A finished program: the text to execute and, for the list-box form, the numbers to queue in
// the hidden list box first, in the order the program reads them.
struct CalProgram {
    std::string text;
    std::vector<std::int32_t> listNumbers;
    bool listForm = false;
};

// Writes the event-list form event by event.
class CalEventListWriter {
public:
    // The format's kind must be 0..4.
    CalEventListWriter(const CalTemplates& templates, const CalProgramFormat& format);
    void Add(std::uint32_t tick, std::int32_t kindValue);
    // Drops the text written so far and returns its length, so a caller can measure a program
    // without holding all of it.
    std::size_t DiscardText();
    CalProgram Finish();

private:
    const CalTemplates& m_templates;
    CalProgramFormat m_format;
    std::string m_text;
};

// Writes the list-box form: the text is fixed when the writer is made, events only queue
// numbers.
class CalListWriter {
public:
    // The format's kind must be 0..4.
    CalListWriter(const CalTemplates& templates, const CalProgramFormat& format);
    void Add(std::uint32_t tick, std::int32_t kindValue);
    CalProgram Finish();

private:
    CalProgramFormat m_format;
    CalProgram m_program;
};

} // namespace curvio
