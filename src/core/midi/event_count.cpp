/*
 * Counts the MIDI events of a send and predicts its form by running the same thinned sampling with
 * sinks that only count. File image sends and sends without the length check need nothing more.
 * With the check on, a CalEventListWriter also formats lines just to measure them, and
 * TakesListForm makes the same choice as in SelectCalForm.
 */
#include "core/midi/event_count.h"

#include "core/document/curve_ops.h"
#include "core/midi/cal_program.h"
#include "core/midi/cal_writer.h"
#include "core/midi/event_thinning.h"

#include <cstddef>

namespace curvio {

int MessagesPerEvent(EventKind kind) {
    // The four must match the lines CalEventListWriter::Add writes for one RPN or NRPN event.
    return kind == EventKind::Rpn || kind == EventKind::Nrpn ? 4 : 1;
}

EventCount CountEvents(const CCurvioDocData& data, std::int32_t parameter, const SendChoice& choice,
                       const CalTemplates& templates) {
    EventCount count;
    const int messages = MessagesPerEvent(data.m_eventKind);
    const SampleSink countEvent = [&](std::uint32_t, std::int32_t) { count.events += messages; };
    if (choice.outputSmf) {
        count.form = choice.smfTempFile ? SendForm::SmfMergeFile : SendForm::SmfClipboard;
        if (IsCurveComplete(data)) {
            SampleCurveThinned(data, choice.thinTolerance, countEvent);
        }
        return count;
    }
    if (!choice.calLengthCheck) {
        SampleCurveThinned(data, choice.thinTolerance, countEvent);
        // The form stays at its default, the event list.
        return count;
    }
    // The event-list text is measured line by line and only until it reaches the limit; past
    // that the send takes the list-box form whatever follows.
    CalEventListWriter writer(
        templates, CalProgramFormat{data.m_eventKind, data.m_channel, parameter, choice.headerA});
    // The header counts towards the limit too, so the length starts with it.
    std::size_t length = writer.DiscardText();
    SampleCurveThinned(data, choice.thinTolerance, [&](std::uint32_t tick, std::int32_t kindValue) {
        count.events += messages;
        if (length < choice.calLengthLimit) {
            writer.Add(tick, kindValue);
            length += writer.DiscardText();
        }
    });
    // The closing text can tip the choice: 8190 characters before it make 8192 in all, which
    // reaches a limit of 8192.
    length += writer.Finish().text.size();
    count.form = TakesListForm(length, choice.calLengthCheck, choice.calLengthLimit)
                     ? SendForm::CalListBox
                     : SendForm::CalEventList;
    return count;
}

} // namespace curvio
