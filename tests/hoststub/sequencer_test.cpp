/*
 * Runs small CAL programs through a Sequencer whose clipboard, files and libraries are replaced by
 * in-memory fakes. What a program does comes back as log lines through the listener, and the tests
 * compare those lines, the track contents and the error that Run returns. Each test gets a fresh
 * fixture, so no track or log line carries over.
 */
#include "sequencer.h"

#include "log_line.h"
#include "smf_images.h"

#include <gtest/gtest.h>

#include <map>

namespace curvio::stub {
namespace {

using smf::testing::Bytes;

// Answers from what the test stored in clipboard and files. An empty clipboard or an unknown path
// throws HostFailure, the way a program meets a request that cannot be met.
class FakeOutside : public Outside {
public:
    std::vector<uint8_t> ClipboardMidi() override {
        if (clipboard.empty())
            throw cal::HostFailure("the clipboard holds no Standard MIDI File");
        return clipboard;
    }
    std::vector<uint8_t> ReadFile(const std::string& path) override {
        const auto found = files.find(path);
        if (found == files.end())
            throw cal::HostFailure("cannot open " + path);
        return found->second;
    }
    int32_t DllCall(const std::string&, const std::string&, const std::vector<int32_t>&) override {
        return 2147483647;
    }

    Bytes clipboard;
    std::map<std::string, Bytes> files;
};

// Events and errors share one list, so a test also sees whether an error came before or after an
// insert.
class LogListener : public SequencerListener {
public:
    void OnEvent(int track, const Event& event) override {
        lines.push_back(EventLine(track, event));
    }
    void OnError(const cal::CalError& error) override { lines.push_back(ErrorLine(error)); }
    void OnMessage(const std::string&) override {}

    std::vector<std::string> lines;
};

// The sequencer receives the two fakes in its constructor, so they must be declared before it. It
// starts with 120 ticks per quarter and track 2 as the current track.
struct Fixture : ::testing::Test {
    FakeOutside outside;
    LogListener log;
    Sequencer seq{outside, log, 120, 2};
};

TEST_F(Fixture, InsertsIntoTheCurrentTrackAndTrackSelectMovesIt) {
    // Run returns an error or nothing, so false means success. Deselecting track 5 does not move
    // the current track: the third insert still lands there.
    EXPECT_FALSE(seq.Run("(do (insert 10 0 CONTROL 7 100) (TrackSelect 1 5)"
                         " (insert 20 15 WHEEL -1) (TrackSelect 0 5) (insert 30 1 CHANAFT 3) )"));
    const std::vector<std::string> expected = {"event 2 10 0 CONTROL 7 100",
                                               "event 5 20 15 WHEEL -1", "event 5 30 1 CHANAFT 3"};
    EXPECT_EQ(log.lines, expected);
    EXPECT_EQ(seq.CurrentTrack(), 5);
    EXPECT_EQ(seq.Tracks().at(2).size(), 1u);
    EXPECT_EQ(seq.Tracks().at(5).size(), 2u);
}

TEST_F(Fixture, PastesTheClipboardImageIntoTheCurrentTrack) {
    outside.clipboard = smf::testing::PressureImage();
    EXPECT_FALSE(seq.Run("(do (TrackSelect 1 0) (EditPaste 0))"));
    const std::vector<std::string> expected = {"event 0 0 0 CHANAFT 0", "event 0 30 0 CHANAFT 5"};
    EXPECT_EQ(log.lines, expected);
}

TEST_F(Fixture, MergesAFileConvertingEveryChannelMessageAndTheTimeBase) {
    // 480 ticks per quarter in the file, 120 in the song: ticks are divided by four, rounded.
    outside.files["C:\\t\\m.mid"] = smf::testing::Image(
        1, 480,
        {{0x00, 0xE0, 0x00, 0x00, 0x06, 0x7F, 0x7F, 0x00, 0xFF, 0x2F, 0x00},
         {0x02, 0x91, 0x3C, 0x64, 0x00, 0x3C, 0x00, 0x00, 0x81, 0x3C, 0x10, 0x00, 0xA2,
          0x3C, 0x05, 0x00, 0xC3, 0x0A, 0x00, 0xB4, 0x0B, 0x0C, 0x00, 0xFF, 0x2F, 0x00}});
    EXPECT_FALSE(seq.Run("(do (FileMerge \"C:\\t\\m.mid\") )"));
    // Both file tracks go to the current track, merged by tick. Tick 2 becomes 0.5 and rounds to
    // 1, tick 6 becomes 1.5 and rounds to 2, so the last wheel event of the first track comes
    // after all of the second. A note-on with velocity 0 arrives as NOTEOFF, and wheel bytes 7F 7F
    // give 16383 - 8192 = 8191.
    const std::vector<std::string> expected = {
        "event 2 0 0 WHEEL -8192",   "event 2 1 1 NOTEON 60 100", "event 2 1 1 NOTEOFF 60 0",
        "event 2 1 1 NOTEOFF 60 16", "event 2 1 2 KEYAFT 60 5",   "event 2 1 3 PATCH 10",
        "event 2 1 4 CONTROL 11 12", "event 2 2 0 WHEEL 8191"};
    EXPECT_EQ(log.lines, expected);
}

TEST_F(Fixture, AMalformedImageInsertsNothingAndStopsTheProgram) {
    Bytes image = smf::testing::PressureImage();
    // Only the last byte of the end-of-track event is lost. Both pressure messages before it are
    // intact, yet neither may be inserted, so the image has to be read whole before the first
    // insert.
    image.resize(image.size() - 1);
    outside.clipboard = image;
    const auto error =
        seq.Run("(do (insert 1 0 CHANAFT 1)\n (EditPaste 0) (insert 2 0 CHANAFT 2))");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Position().line, 2);
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[0], "event 2 1 0 CHANAFT 1");
    // Finding the text at position 0 makes this a prefix test, which leaves the reader's detailed
    // reason open.
    EXPECT_EQ(log.lines[1].rfind("error 2:2: the MIDI file image is malformed: ", 0), 0u)
        << log.lines[1];
    // The insert made before the failure stays; nothing is rolled back.
    EXPECT_EQ(seq.Tracks().at(2).size(), 1u);
}

TEST_F(Fixture, AnUnreadableProgramRunsNothingAndLogsOneErrorLine) {
    const auto error = seq.Run("(do (insert 1 0 CHANAFT 1)\n");
    ASSERT_TRUE(error);
    // The first insert is complete, but the text is parsed to its end before anything runs, so not
    // even an entry for the track appears.
    EXPECT_TRUE(seq.Tracks().empty());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(
        log.lines[0],
        "error 1:1: unbalanced parentheses: '(' is never closed in (do (insert 1 0 CHANAFT 1)");
}

TEST(LogLine, ErrorLinesStayOnOneLine) {
    // The carriage return and the line feed each become one space, hence the two spaces expected
    // after x.
    const cal::CalError error({3, 4}, "(FileMerge \"x\")", "cannot open x\r\nbecause");
    EXPECT_EQ(ErrorLine(error), "error 3:4: cannot open x  because in (FileMerge \"x\")");
}

} // namespace
} // namespace curvio::stub
