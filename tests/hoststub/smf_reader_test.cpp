/*
 * Feeds byte images to ReadSmf and checks the MidiFile it returns or the SmfError it throws. Two
 * tests read well-formed images, one of format 0 and one of format 1. A parameterised test then
 * takes a table of damaged images and looks for the matching reason in the error text. The images
 * are put together by the helpers from smf_images.h, plus a few here that cut or extend them.
 */
#include "smf_reader.h"

#include "smf_images.h"

#include <gtest/gtest.h>

#include <cctype>

namespace curvio::smf {
namespace {

using namespace curvio::smf::testing;

TEST(SmfReader, ReadsAFormatZeroImageWithRunningStatus) {
    const Bytes image = PressureImage();
    // 14 bytes of header chunk, 8 of track chunk header and 17 of events. A change to the shared
    // image shows up here before the checks that depend on its content.
    ASSERT_EQ(image.size(), 39u);
    const MidiFile file = ReadSmf(image);
    EXPECT_EQ(file.format, 0);
    EXPECT_EQ(file.division, 120);
    ASSERT_EQ(file.tracks.size(), 1u);
    const Track& t = file.tracks[0];
    ASSERT_EQ(t.messages.size(), 2u);
    EXPECT_EQ(t.messages[0].status, 0xD0);
    // The second message has no status byte in the image; the reader fills in the one before it.
    EXPECT_EQ(t.messages[1].status, 0xD0);
    EXPECT_EQ(t.messages[1].tick, 30u);
    EXPECT_EQ(t.messages[1].data1, 5);
    // Meta events are kept apart from channel messages, and the end-of-track event is stored among
    // them.
    ASSERT_EQ(t.metas.size(), 2u);
    EXPECT_EQ(t.metas[0].type, 0x58);
    EXPECT_EQ(t.metas[0].data, (Bytes{4, 2, 0x18, 8}));
    EXPECT_EQ(t.metas[1].type, 0x2F);
}

TEST(SmfReader, ReadsFormatOneTracksLongDeltasAndSkipsForeignChunks) {
    // Deltas of 128 (0x81 0x00) and 16384 (0x81 0x80 0x00); wheel, note and control messages;
    // a system exclusive event and an unknown chunk between the tracks.
    Bytes image = Header(1, 2, 480);
    const Bytes first = Chunk("MTrk", {0x81, 0x00, 0xE3, 0x00, 0x40, 0x81, 0x80, 0x00, 0x7F, 0x7F,
                                       0x00, 0xF0, 0x02, 0x01, 0xF7, 0x00, 0xFF, 0x2F, 0x00});
    // The header announces two tracks, and this chunk must not count as one of them, or the second
    // track would be missed.
    const Bytes alien = Chunk("XFih", {1, 2, 3});
    const Bytes second = Chunk("MTrk", {0x00, 0x90, 0x3C, 0x64, 0x0A, 0x3C, 0x00, 0x00, 0xB1, 0x07,
                                        0x65, 0x00, 0xFF, 0x2F, 0x00});
    for (const Bytes* part : {&first, &alien, &second})
        image.insert(image.end(), part->begin(), part->end());
    const MidiFile file = ReadSmf(image);
    ASSERT_EQ(file.tracks.size(), 2u);
    const Track& a = file.tracks[0];
    ASSERT_EQ(a.messages.size(), 2u);
    EXPECT_EQ(a.messages[0].tick, 128u);
    EXPECT_EQ(a.messages[0].status, 0xE3);
    // Ticks are absolute, so the deltas add up: 128 + 16384 = 16512.
    EXPECT_EQ(a.messages[1].tick, 128u + 16384u);
    EXPECT_EQ(a.messages[1].data2, 0x7F);
    // The system exclusive event is counted but does not appear among the messages.
    EXPECT_EQ(a.sysexCount, 1u);
    const Track& b = file.tracks[1];
    ASSERT_EQ(b.messages.size(), 3u);
    EXPECT_EQ(b.messages[1].status, 0x90); // running status
    EXPECT_EQ(b.messages[1].tick, 10u);
    EXPECT_EQ(b.messages[2].status, 0xB1);
}

// One refused image. The name labels the case in the test list and in failures; the reason is a
// fragment that the error text must contain.
struct Malformed {
    const char* name;
    Bytes image;
    const char* reason;
};

class SmfReaderRefuses : public ::testing::TestWithParam<Malformed> {};

TEST_P(SmfReaderRefuses, WithAReason) {
    const Malformed& c = GetParam();
    try {
        ReadSmf(c.image);
        FAIL() << c.name << " was accepted";
    } catch (const SmfError& e) {
        EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos)
            << c.name << ": " << e.what();
    }
}

// Delta 0 and the end-of-track event, which a track needs as its last event. Cases append it so
// that the reader stops at the intended fault and not at a missing end.
const Bytes kEnd = {0x00, 0xFF, 0x2F, 0x00};

Bytes With(Bytes head, const Bytes& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// Cuts bytes off the end without touching the chunk length written earlier, so that length now
// reaches past the image. drop must not exceed the image size.
Bytes Truncated(Bytes image, size_t drop) {
    image.resize(image.size() - drop);
    return image;
}

// Program changes after the longest delta each (0x0FFFFFFF ticks).
Bytes LongestDeltas(int count) {
    // Sixteen such deltas add up to 16 * 268435455 = 4294967280, which still fits in 32 bits; the
    // seventeenth goes over. That is why the overflow case asks for 17.
    Bytes out;
    for (int i = 0; i < count; ++i)
        out.insert(out.end(), {0xFF, 0xFF, 0xFF, 0x7F, 0xC0, 0x00});
    return out;
}

// The cases follow the reader from the file header through the chunks to the events. Some need
// their exact bytes: division 0xE728 has its top bit set, which marks SMPTE time, and in the case
// after a meta event the status 0xC0 was valid earlier but the meta event cancels it.
INSTANTIATE_TEST_SUITE_P(
    Cases, SmfReaderRefuses,
    ::testing::Values(
        Malformed{"empty", {}, "no MThd"},
        Malformed{"riff", {'R', 'I', 'F', 'F', 0, 0, 0, 6}, "no MThd"},
        Malformed{"short header", {'M', 'T', 'h', 'd', 0, 0, 0, 4, 0, 0, 0, 1}, "shorter than 6"},
        Malformed{"header past end", Truncated(Header(0, 1, 96), 2), "header chunk longer"},
        Malformed{"format 2", Image(2, 96, {kEnd}), "format 2"},
        Malformed{"format 7", Image(7, 96, {kEnd}), "unknown format 7"},
        Malformed{"no tracks", Header(1, 0, 96), "no track"},
        Malformed{"format 0 two tracks", Image(0, 96, {kEnd, kEnd}), "exactly one track"},
        Malformed{"smpte", Image(0, 0xE728, {kEnd}), "SMPTE"},
        Malformed{"division 0", Image(0, 0, {kEnd}), "division 0"},
        Malformed{"missing track", Header(1, 2, 96), "ends before track 1 of 2"},
        Malformed{"chunk past end", Truncated(Image(0, 96, {kEnd}), 1), "chunk longer"},
        Malformed{"no end of track", Image(0, 96, {{0x00, 0xC0, 0x05}}), "no end-of-track"},
        Malformed{"data after end", Image(0, 96, {With(kEnd, {0x00, 0xC0, 0x05})}),
                  "after the end of track 1"},
        Malformed{"running status first", Image(0, 96, {With({0x00, 0x40, 0x40}, kEnd)}),
                  "running status without"},
        Malformed{
            "running status after meta",
            Image(0, 96, {With({0x00, 0xC0, 0x01, 0x00, 0xFF, 0x01, 0x00, 0x00, 0x02}, kEnd)}),
            "running status without"},
        Malformed{"status as data", Image(0, 96, {With({0x00, 0xB0, 0x07, 0x90}, kEnd)}),
                  "status byte where a data byte"},
        Malformed{"message cut", Image(0, 96, {{0x00, 0xB0, 0x07}}), "ends inside"},
        Malformed{"long quantity", Image(0, 96, {With({0x81, 0x81, 0x81, 0x81, 0x00}, kEnd)}),
                  "longer than four bytes"},
        Malformed{"meta past track", Image(0, 96, {{0x00, 0xFF, 0x2F, 0x05}}), "ends inside"},
        Malformed{"system common", Image(0, 96, {With({0x00, 0xF2, 0x00, 0x00}, kEnd)}),
                  "not allowed"},
        Malformed{"tick overflow", Image(0, 96, {With(LongestDeltas(17), kEnd)}),
                  "beyond 32 bits"}),
    [](const ::testing::TestParamInfo<Malformed>& info) {
        // GoogleTest accepts only letters, digits and underscores in these names and needs them
        // unique, so "short header" becomes short_header. Two names that differ only in
        // punctuation would collide.
        std::string name = info.param.name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

} // namespace
} // namespace curvio::smf
