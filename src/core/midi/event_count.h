#pragma once
// How many MIDI events a send of a curve delivers, and in which form, found by the same sampling
// and thinning the send uses but without building the program or the image.
#include "core/document/curve_data.h"
#include "core/midi/cal_templates.h"

#include <cstdint>

namespace curvio {

// The form a send hands the events over in.
enum class SendForm {
    CalEventList, // a CAL program with one line per MIDI event
    CalListBox,   // a CAL program that reads the numbers from the hidden list box
    SmfClipboard, // a MIDI file image on the clipboard
    SmfMergeFile, // a MIDI file image in the temporary merge file
};

// The output settings a send reads.
struct SendChoice {
    bool outputSmf = false;
    bool smfTempFile = false;
    bool headerA = false;
    bool calLengthCheck = true;
    std::uint16_t calLengthLimit = 8192;
    std::uint32_t thinTolerance = 0;
    bool operator==(const SendChoice&) const = default;
};

struct EventCount {
    // MIDI events the host receives: one per emitted event, four for RPN and NRPN (two
    // parameter-number and two data-entry control changes).
    std::int64_t events = 0;
    SendForm form = SendForm::CalEventList;
    bool operator==(const EventCount&) const = default;
};

// The MIDI messages one emitted event of `kind` becomes.
int MessagesPerEvent(EventKind kind);

// The count and form of a send of `data` with the given parameter number. A MIDI file image of
// an incomplete curve is not made, so it counts no events. Throws CoreError as SampleCurve does
// (an event kind the curve cannot be sampled for), and when a template does not fit its role.
EventCount CountEvents(const CCurvioDocData& data, std::int32_t parameter, const SendChoice& choice,
                       const CalTemplates& templates);

} // namespace curvio
