// The SMF hand-over programs as the host runs them: with either header, the clipboard form
// selects the target track and then pastes, the merge-file form selects it and then merges the
// named file; nothing else happens, and a target the host has no track for stops the program
// before anything is pasted or merged.
#include "cal_error.h"
#include "cal_evaluator.h"
#include "cal_reader.h"
#include "cal_template_texts.h"
#include "core/template_format.h"
#include "host_string_texts.h"
#include "recording_host.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using curvio::FormatTemplate;
using curvio::cal::testing::RecordingHost;

// Looks an id up by a linear search in either table; the array reference lets the compiler supply
// N, so the same code serves tables of different lengths.
template <size_t N> std::string Text(const curvio::StringTableEntry (&table)[N], unsigned id) {
    for (const auto& entry : table)
        if (entry.id == id)
            return entry.text;
    // ADD_FAILURE is used because the fatal macros return without a value and need a void
    // function. The test goes on with an empty text and is reported as failed.
    ADD_FAILURE() << "no string " << id;
    return {};
}

std::string Host(unsigned id) {
    return Text(curvio::kHostStringTexts, id);
}

// Runs the program on a host of its own, so the returned calls, in the order they were made,
// belong to this program only. A program that records an event fails the test here, whatever its
// caller compares.
std::vector<std::string> RunCalls(const std::string& program) {
    RecordingHost host;
    curvio::cal::RunProgram(curvio::cal::ReadProgram(program), host);
    EXPECT_TRUE(host.events.empty());
    return host.calls;
}

// The two header ids belong to kCalTemplateTexts, the other four to kHostStringTexts, which Host()
// searches.
constexpr unsigned kHeaderA = 408, kHeader = 412, kSelectTrack = 153, kFixedTarget = 223,
                   kMergeFile = 224, kChosenTarget = 245;

TEST(HandOverCal, SelectsTheTargetThenPastesOrMerges) {
    // The blanks, the semicolon and the single backslashes must come back unchanged in the
    // recorded merge call.
    const std::string path = "C:\\users\\a b;c\\Local Settings\\Temp\\crvmerge.mid";
    for (const unsigned headerId : {kHeaderA, kHeader}) {
        const std::string header = Text(curvio::kCalTemplateTexts, headerId);
        std::vector<std::string> prefix;
        // Header 408 makes the host show a message before anything else, so that call leads both
        // expected lists; header 412 leaves no call behind.
        if (headerId == kHeaderA)
            prefix.push_back("message Curvio: inserting curve events");
        for (const unsigned target : {kFixedTarget, kChosenTarget}) {
            for (const int track : {0, 37, 255}) {
                SCOPED_TRACE(testing::Message() << headerId << " " << target << " " << track);
                const std::string targetText = FormatTemplate(Host(target), {track});
                std::vector<std::string> paste = prefix, merge = prefix;
                paste.push_back("select " + std::to_string(track));
                paste.push_back("paste 0");
                merge.push_back("select " + std::to_string(track));
                merge.push_back("merge " + path);
                EXPECT_EQ(RunCalls(header + targetText), paste);
                // The merge part leaves one parenthesis open, which the final " )" closes after
                // the target text. The same target text that pastes in the clipboard form must not
                // paste here: track 37 gives "select 37" and the merge, with no "paste 0".
                EXPECT_EQ(
                    RunCalls(header + FormatTemplate(Host(kMergeFile), {path}) + targetText + " )"),
                    merge);
            }
        }
    }
}

TEST(HandOverCal, TargetWithoutATrackStopsBeforeTheImageIsUsed) {
    const std::string header = Text(curvio::kCalTemplateTexts, kHeader);
    // -1 and 256 lie just outside the accepted tracks 0 to 255.
    for (const int track : {-1, 256, -32767}) {
        SCOPED_TRACE(track);
        const std::string targetText = FormatTemplate(Host(kFixedTarget), {track});
        for (const std::string& program :
             {header + targetText, header +
                                       FormatTemplate(Host(kMergeFile), {"C:\\t\\crvmerge.mid"}) +
                                       targetText + " )"}) {
            // Declared outside EXPECT_THROW so that its calls can be checked after the throw. The
            // list can be empty only because header 412 shows no message.
            RecordingHost host;
            EXPECT_THROW(curvio::cal::RunProgram(curvio::cal::ReadProgram(program), host),
                         curvio::cal::CalError);
            EXPECT_TRUE(host.calls.empty());
        }
    }
}

TEST(HandOverCal, TrackMoveSelectsTheTrack) {
    EXPECT_EQ(RunCalls(FormatTemplate(Host(kSelectTrack), {255})),
              std::vector<std::string>{"select 255"});
}

} // namespace
