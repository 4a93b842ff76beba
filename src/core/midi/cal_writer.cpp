/*
 * Writes CAL programs from a header, event data and a closing parenthesis. Both writers are used
 * the same way: construct, call Add for each event in order, then Finish once, which moves the
 * result out. The event-list writer grows its text with each event, while the list writer
 * completes all but the closing text in its constructor and then only collects numbers. Neither
 * checks the event kind; their default branches take everything that isn't one of the three simple
 * kinds as RPN or NRPN.
 */
#include "core/midi/cal_writer.h"

#include "core/midi/template_format.h"

namespace curvio {

namespace {

// Every program closes its opening (do with this.
constexpr std::string_view kProgramEnd = " )";

const std::string& Header(const CalTemplates& templates, const CalProgramFormat& format) {
    return format.headerA ? templates.headerA : templates.header;
}

// CAL numbers are 32-bit signed; ticks go in with the same bits.
std::int32_t TickArg(std::uint32_t tick) {
    // Ticks from 2147483648 up therefore appear as negative numbers.
    return static_cast<std::int32_t>(tick);
}

} // namespace

// The templates are kept by reference and read on every Add, so they must outlive the writer.
CalEventListWriter::CalEventListWriter(const CalTemplates& templates,
                                       const CalProgramFormat& format)
    : m_templates(templates), m_format(format), m_text(Header(templates, format)) {}

void CalEventListWriter::Add(std::uint32_t tick, std::int32_t kindValue) {
    const std::int32_t t = TickArg(tick);
    const std::int32_t channel = m_format.channel;
    switch (m_format.eventKind) {
    case EventKind::PitchWheel:
        AppendFormatted(m_text, m_templates.pitchWheelEvent, {t, channel, kindValue});
        break;
    case EventKind::ChannelPressure:
        AppendFormatted(m_text, m_templates.channelPressureEvent, {t, channel, kindValue});
        break;
    case EventKind::ControlChange:
        AppendFormatted(m_text, m_templates.controlChangeEvent,
                        {t, channel, m_format.parameter, kindValue});
        break;
    default: {
        // RPN and NRPN: data entry LSB first, parameter MSB last.
        const std::int32_t lsbSelector = m_format.eventKind == EventKind::Rpn ? 100 : 98;
        const std::string& line = m_templates.controlChangeEvent;
        // Both 14-bit numbers are split into 7-bit halves: value 8192 gives LSB 0 and MSB 64, and
        // parameter 130 gives LSB 2 and MSB 1.
        AppendFormatted(m_text, line, {t, channel, 38, kindValue & 0x7F});
        AppendFormatted(m_text, line, {t, channel, 6, kindValue >> 7});
        AppendFormatted(m_text, line, {t, channel, lsbSelector, m_format.parameter & 0x7F});
        AppendFormatted(m_text, line, {t, channel, lsbSelector + 1, m_format.parameter >> 7});
        break;
    }
    }
}

// The first call returns the header's length, and each later one only what was added since the
// call before. Finish then holds just the text written after the last discard.
std::size_t CalEventListWriter::DiscardText() {
    const std::size_t length = m_text.size();
    m_text.clear();
    return length;
}

CalProgram CalEventListWriter::Finish() {
    m_text.append(kProgramEnd);
    return CalProgram{std::move(m_text), {}, false};
}

CalListWriter::CalListWriter(const CalTemplates& templates, const CalProgramFormat& format)
    : m_format(format) {
    m_program.listForm = true;
    std::string& text = m_program.text;
    text = Header(templates, format);
    const std::int32_t channel = format.channel;
    switch (format.eventKind) {
    case EventKind::PitchWheel:
        // The loop is formatted on its own first, then placed in the wrapper as text.
        AppendFormatted(text, templates.loopWrapper,
                        {FormatTemplate(templates.pitchWheelLoop, {channel})});
        break;
    case EventKind::ChannelPressure:
        AppendFormatted(text, templates.loopWrapper,
                        {FormatTemplate(templates.channelPressureLoop, {channel})});
        break;
    case EventKind::ControlChange:
        AppendFormatted(text, templates.loopWrapper,
                        {FormatTemplate(templates.controlChangeLoop, {channel, format.parameter})});
        break;
    default: {
        const std::int32_t lsbSelector = format.eventKind == EventKind::Rpn ? 100 : 98;
        // The parameter loop goes in without the wrapper and gets its own end text instead.
        AppendFormatted(text, templates.parameterLoop,
                        {channel, channel, channel, lsbSelector, channel, lsbSelector + 1});
        text.append(templates.parameterLoopEnd);
        break;
    }
    }
}

// The loop reads the numbers back by position, so their count and order per event must match it:
// tick 480 with value 64 queues 480, 64, and for RPN parameter 130 it queues 480, 64, 130.
void CalListWriter::Add(std::uint32_t tick, std::int32_t kindValue) {
    std::vector<std::int32_t>& numbers = m_program.listNumbers;
    numbers.push_back(TickArg(tick));
    numbers.push_back(kindValue);
    if (m_format.eventKind == EventKind::Rpn || m_format.eventKind == EventKind::Nrpn) {
        numbers.push_back(m_format.parameter);
    }
}

CalProgram CalListWriter::Finish() {
    m_program.text.append(kProgramEnd);
    return std::move(m_program);
}

} // namespace curvio
