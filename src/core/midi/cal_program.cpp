#include "core/midi/cal_program.h"

#include "core/midi/sample_curve.h"

namespace curvio {

namespace {

bool IsKnownKind(EventKind kind) {
    return static_cast<unsigned>(kind) <= static_cast<unsigned>(EventKind::Nrpn);
}

template <class Writer>
std::optional<CalProgram> Build(const CCurvioDocData& data, std::int32_t parameter, bool headerA,
                                const CalTemplates& templates) {
    if (!IsKnownKind(data.m_eventKind)) {
        return std::nullopt;
    }
    Writer writer(templates,
                  CalProgramFormat{data.m_eventKind, data.m_channel, parameter, headerA});
    SampleCurve(data, [&writer](std::uint32_t tick, std::int32_t kindValue) {
        writer.Add(tick, kindValue);
    });
    return writer.Finish();
}

} // namespace

std::optional<CalProgram> BuildCalProgram(const CCurvioDocData& data, std::int32_t parameter,
                                          bool headerA, const CalTemplates& templates) {
    return Build<CalEventListWriter>(data, parameter, headerA, templates);
}

std::optional<CalProgram> BuildCalListProgram(const CCurvioDocData& data, std::int32_t parameter,
                                              bool headerA, const CalTemplates& templates) {
    return Build<CalListWriter>(data, parameter, headerA, templates);
}

std::optional<CalProgram> SelectCalForm(const CCurvioDocData& data, std::int32_t parameter,
                                        bool headerA, bool lengthCheck, std::uint16_t lengthLimit,
                                        const CalTemplates& templates) {
    std::optional<CalProgram> program = BuildCalProgram(data, parameter, headerA, templates);
    if (program && lengthCheck && program->text.size() >= lengthLimit) {
        program = BuildCalListProgram(data, parameter, headerA, templates);
    }
    return program;
}

} // namespace curvio
