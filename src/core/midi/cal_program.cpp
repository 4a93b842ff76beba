/*
 * Samples a curve through thinning into one of two CAL writers and picks the form to send. Both
 * public builders share one template function that differs only in the writer type, so the two
 * forms are made from the same events. SelectCalForm builds the event-list text first, because the
 * choice rests on its length.
 */
#include "core/midi/cal_program.h"

#include "core/midi/event_thinning.h"

namespace curvio {

namespace {

bool IsKnownKind(EventKind kind) {
    // The unsigned cast lets one comparison also refuse negative values, which turn into large
    // numbers.
    return static_cast<unsigned>(kind) <= static_cast<unsigned>(EventKind::Nrpn);
}

template <class Writer>
std::optional<CalProgram> Build(const CCurvioDocData& data, std::int32_t parameter, bool headerA,
                                const CalTemplates& templates, std::uint32_t thinTolerance) {
    // This has to come before the writer is made: the writers treat any kind they don't name as
    // NRPN and would produce a program for it.
    if (!IsKnownKind(data.m_eventKind)) {
        return std::nullopt;
    }
    Writer writer(templates,
                  CalProgramFormat{data.m_eventKind, data.m_channel, parameter, headerA});
    SampleCurveThinned(data, thinTolerance, [&writer](std::uint32_t tick, std::int32_t kindValue) {
        writer.Add(tick, kindValue);
    });
    return writer.Finish();
}

} // namespace

std::optional<CalProgram> BuildCalProgram(const CCurvioDocData& data, std::int32_t parameter,
                                          bool headerA, const CalTemplates& templates,
                                          std::uint32_t thinTolerance) {
    return Build<CalEventListWriter>(data, parameter, headerA, templates, thinTolerance);
}

std::optional<CalProgram> BuildCalListProgram(const CCurvioDocData& data, std::int32_t parameter,
                                              bool headerA, const CalTemplates& templates,
                                              std::uint32_t thinTolerance) {
    return Build<CalListWriter>(data, parameter, headerA, templates, thinTolerance);
}

std::optional<CalProgram> SelectCalForm(const CCurvioDocData& data, std::int32_t parameter,
                                        bool headerA, bool lengthCheck, std::uint16_t lengthLimit,
                                        const CalTemplates& templates,
                                        std::uint32_t thinTolerance) {
    std::optional<CalProgram> program =
        BuildCalProgram(data, parameter, headerA, templates, thinTolerance);
    if (program && TakesListForm(program->text.size(), lengthCheck, lengthLimit)) {
        // The curve is sampled a second time here, since the list form can't be derived from the
        // finished text.
        program = BuildCalListProgram(data, parameter, headerA, templates, thinTolerance);
    }
    return program;
}

bool TakesListForm(std::size_t eventListLength, bool lengthCheck, std::uint16_t lengthLimit) {
    // Reaching the limit is enough: with a limit of 8192, a text of 8191 characters stays an event
    // list and one of 8192 does not.
    return lengthCheck && eventListLength >= lengthLimit;
}

} // namespace curvio
