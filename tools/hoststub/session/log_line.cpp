/*
 * Formats events and errors as single lines of text. The line end is left to the caller.
 */
#include "log_line.h"

namespace curvio::stub {

const char* KindName(cal::EventKind kind) {
    switch (kind) {
    case cal::EventKind::NoteOff:
        return "NOTEOFF";
    case cal::EventKind::NoteOn:
        return "NOTEON";
    case cal::EventKind::KeyAft:
        return "KEYAFT";
    case cal::EventKind::Control:
        return "CONTROL";
    case cal::EventKind::Patch:
        return "PATCH";
    case cal::EventKind::ChanAft:
        return "CHANAFT";
    // Leaves the switch for the final return, which also covers a value outside the enumeration.
    case cal::EventKind::Wheel:
        break;
    }
    return "WHEEL";
}

std::string EventLine(int track, const cal::Event& event) {
    std::string line = "event";
    // The fields are widened to one common type because the braced list needs it.
    for (const long long field : {static_cast<long long>(track), static_cast<long long>(event.tick),
                                  static_cast<long long>(event.channel)})
        line.append(" ").append(std::to_string(field));
    line.append(" ").append(KindName(event.kind)).append(" ").append(std::to_string(event.data1));
    // Patch, ChanAft and Wheel have a single data value, so their lines are one field shorter:
    // "event 0 120 2 NOTEON 60 100" but "event 0 120 2 WHEEL -8192".
    switch (event.kind) {
    case cal::EventKind::NoteOff:
    case cal::EventKind::NoteOn:
    case cal::EventKind::KeyAft:
    case cal::EventKind::Control:
        line.append(" ").append(std::to_string(event.data2));
        break;
    default:
        break;
    }
    return line;
}

// One line per error, whatever the reason's text holds.
std::string ErrorLine(const cal::CalError& error) {
    std::string line = std::string("error ") + error.what();
    // Each character is replaced on its own, so CR LF becomes two spaces.
    for (char& c : line)
        if (c == '\r' || c == '\n')
            c = ' ';
    return line;
}

} // namespace curvio::stub
