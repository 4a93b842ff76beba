/*
 * Builds the text midicsv should print for a list of events and writes it beside the image under
 * test. ExpectedCsv works from the format and the events, not from the image bytes, so a wrong
 * byte shows up as a difference between the two files. The events must already be in file order.
 */
#include "smf_dump.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace curvio::test {

namespace {

// midicsv's record for one control change.
void Control(std::ostream& out, std::uint32_t tick, int channel, int controller, int value) {
    out << "1, " << tick << ", Control_c, " << channel << ", " << controller << ", " << value
        << "\n";
}

std::string ExpectedCsv(const SmfTrackFormat& format, std::span<const SmfEvent> events) {
    std::ostringstream out;
    int exponent = 0;
    // The beat unit is printed as a power of two: 4 gives 2 and 8 gives 3.
    while ((1 << (exponent + 1)) <= format.beatUnit) {
        ++exponent;
    }
    out << "0, 0, Header, 0, 1, " << format.ticksPerQuarterNote << "\n";
    out << "1, 0, Start_track\n";
    out << "1, 0, Time_signature, " << int(format.beatsPerMeasure) << ", " << exponent
        << ", 24, 8\n";
    const int ch = format.channel;
    // Registered parameters are selected with controllers 101 and 100, the others with 99 and 98.
    // Only the default branch uses this.
    const int msbSelector = format.eventKind == EventKind::Rpn ? 101 : 99;
    std::uint32_t lastTick = 0;
    for (const SmfEvent& e : events) {
        switch (format.eventKind) {
        case EventKind::PitchWheel:
            out << "1, " << e.tick << ", Pitch_bend_c, " << ch << ", " << e.value << "\n";
            break;
        case EventKind::ChannelPressure:
            out << "1, " << e.tick << ", Channel_aftertouch_c, " << ch << ", " << e.value << "\n";
            break;
        case EventKind::ControlChange:
            // The controller sits in the low byte and its value in the high byte: 0x0A07 sets
            // controller 7 to 10.
            Control(out, e.tick, ch, e.value & 0xFF, e.value >> 8);
            break;
        default:
            Control(out, e.tick, ch, msbSelector, format.parameter / 128);
            Control(out, e.tick, ch, msbSelector - 1, format.parameter % 128);
            Control(out, e.tick, ch, 6, e.value / 128);
            Control(out, e.tick, ch, 38, e.value % 128);
            break;
        }
        lastTick = e.tick;
    }
    out << "1, " << lastTick << ", End_track\n";
    out << "0, 0, End_of_file\n";
    return out.str();
}

} // namespace

void DumpForIndependentReader(const std::string& name, const SmfTrackFormat& format,
                              std::span<const SmfEvent> orderedEvents,
                              const std::vector<std::uint8_t>& image) {
    const char* dir = std::getenv("CURVIO_SMF_DUMP_DIR");
    // An unset or empty variable turns the dump off. A named folder must exist, as ofstream
    // creates none and the assertion below would then fail the calling test.
    if (dir == nullptr || *dir == '\0') {
        return;
    }
    const std::string base = std::string(dir) + "/" + name;
    std::ofstream mid(base + ".mid", std::ios::binary);
    mid.write(reinterpret_cast<const char*>(image.data()),
              static_cast<std::streamsize>(image.size()));
    std::ofstream csv(base + ".csv", std::ios::binary);
    csv << ExpectedCsv(format, orderedEvents);
    ASSERT_TRUE(mid.good() && csv.good()) << "cannot write " << base;
}

} // namespace curvio::test
