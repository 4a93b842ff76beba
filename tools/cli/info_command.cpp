// curvio-cli info FILE.cvd: every field of a document as the program opens it, one point per line.
#include "commands.h"
#include "document_file.h"

#include <array>
#include <charconv>
#include <ostream>

namespace curvio::cli {

namespace {

// Prints a document as labelled lines, the header fields first and then one line for each point.
// RunInfo takes exactly one argument, has ReadDocumentFile load the document and explain a
// failure, and passes the result to WriteInfo, which turns the event kind into a name here and
// doubles into text with Number.
const char* KindName(EventKind kind) {
    switch (kind) {
    case EventKind::PitchWheel:
        return "PitchWheel";
    case EventKind::ChannelPressure:
        return "ChannelPressure";
    case EventKind::ControlChange:
        return "ControlChange";
    case EventKind::Rpn:
        return "Rpn";
    case EventKind::Nrpn:
        return "Nrpn";
    }
    return "unknown";
}

// The shortest text that reads back as the same double.
std::string Number(double v) {
    // The longest result has 24 characters, as in -1.7976931348623157e+308, so 32 are enough and
    // the error code needs no check. to_chars writes no ending null, hence the string built from
    // the two pointers.
    std::array<char, 32> text{};
    const auto end = std::to_chars(text.data(), text.data() + text.size(), v).ptr;
    return std::string(text.data(), end);
}

void WriteInfo(const CCurvioDocData& d, std::ostream& out) {
    const CCurvePointList& pts = d.m_points;
    // Byte-sized fields go through int because a stream would print them as characters. The kind's
    // number is printed beside its name, so a kind shown as "unknown" can still be told apart.
    out << "event kind: " << int{static_cast<std::uint8_t>(d.m_eventKind)} << " "
        << KindName(d.m_eventKind) << "\n"
        << "parameter label: \"" << d.m_paramLabel << "\"\n"
        << "channel: " << int{d.m_channel} << "\n"
        << "sampling step: " << Number(d.m_step) << "\n"
        << "zoom: " << Number(d.m_zoom) << "\n"
        << "beats per measure: " << int{d.m_beatsPerMeasure} << "\n"
        << "beat unit: " << int{d.m_beatUnit} << "\n"
        << "ticks per quarter note: " << d.m_tpqn << "\n"
        << "points: " << pts.m_count << "\n";
    // The flags, markers, screen points and times are parallel arrays: index i is the same point
    // in each. m_count must not exceed the length of any of them.
    for (std::size_t i = 0; i < static_cast<std::size_t>(pts.m_count); ++i) {
        const ScreenPoint& p = pts.m_screen[i];
        const Marker& m = pts.m_markers[i];
        out << "point " << i << ": flags " << int{pts.m_flags[i]} << " marker " << int{m.kind}
            << " tick " << d.m_times[i].tick << " value " << d.m_times[i].value << " screen " << p.x
            << "," << p.y << " rect " << m.rect.left << "," << m.rect.top << "," << m.rect.right
            << "," << m.rect.bottom << "\n";
    }
}

} // namespace

int RunInfo(Args args, std::ostream& out, std::ostream& err) {
    if (args.size() != 1) {
        err << "usage: curvio-cli info FILE.cvd\n";
        return 1;
    }
    const auto doc = ReadDocumentFile(args[0], err);
    if (!doc) {
        return 2;
    }
    WriteInfo(*doc, out);
    return 0;
}

} // namespace curvio::cli
