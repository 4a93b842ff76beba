// The host link against a DDE server on the host's service inside the test process.
#include "host/host_link.h"
#include "recording_prompt.h"
#include "resources/resource_ids.h"
#include "test_dde_server.h"

#include <gtest/gtest.h>

namespace {

using test::CRecordingPrompt;
using test::TestDdeServer;

TEST(HostLinkRequest, KeepsOnlyTheFirstCharacterOfTheReply) {
    const struct {
        const char* reply;
        const char* expected;
    } cases[] = {{"Y", "Y"}, {"yes", "y"}, {"N", "N"}, {"", ""}, {"Busy now", "B"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        TestDdeServer server({.reply = c.reply});
        ASSERT_TRUE(server.Started());
        CRecordingPrompt prompt;
        const DdeRequestResult result = CHostLink(prompt).DdeRequestFirstChar("CalBusy");
        EXPECT_EQ(result.error, 0u);
        EXPECT_EQ(result.reply, c.expected);
        EXPECT_EQ(server.RequestedItems(), std::vector<std::string>{"CalBusy"});
        EXPECT_TRUE(server.WaitAllDisconnected());
        EXPECT_TRUE(prompt.shown.empty());
    }
}

TEST(HostLinkRequest, WithoutAHostReportsNoConversationAndShowsNothing) {
    CRecordingPrompt prompt;
    const DdeRequestResult result = CHostLink(prompt).DdeRequestFirstChar("CalBusy");
    EXPECT_EQ(result.error, UINT(DMLERR_NO_CONV_ESTABLISHED));
    EXPECT_EQ(result.reply, "");
    EXPECT_TRUE(prompt.shown.empty());
}

TEST(HostLinkExecute, DeliversTheWholeProgramTextUnchanged) {
    std::string longProgram = "(do\r\n";
    while (longProgram.size() < 200000)
        longProgram += "(insert 123456 15 CONTROL 7 127)\r\n";
    longProgram += " )";
    const std::string programs[] = {
        "(do (FileMerge \"C:\\users\\a b\\Temp\\crvmerge.mid\") )",
        longProgram,
    };
    for (const std::string& program : programs) {
        TestDdeServer server({});
        ASSERT_TRUE(server.Started());
        CRecordingPrompt prompt;
        EXPECT_EQ(CHostLink(prompt).DdeExecuteProgram(program), 0u);
        EXPECT_EQ(server.WaitForExecutes(1), std::vector<std::string>{program});
        EXPECT_TRUE(server.WaitAllDisconnected());
        EXPECT_TRUE(prompt.shown.empty());
    }
}

TEST(HostLinkExecute, WithoutAHostShowsTheNotRunningMessageWithTheHostName) {
    CRecordingPrompt prompt;
    prompt.texts[IDS_HOST_NOT_RUNNING] = "%s is not running.";
    prompt.texts[IDS_HOST_NAME] = "The sequencer";
    EXPECT_EQ(CHostLink(prompt).DdeExecuteProgram("(do )"), UINT(DMLERR_NO_CONV_ESTABLISHED));
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, "The sequencer is not running.");
    EXPECT_EQ(prompt.shown[0].type, UINT(MB_ICONERROR | MB_HELP));
    EXPECT_EQ(prompt.shown[0].helpId, 0x40002u);
}

// A host that cannot be reached over ANSI DDE gets a second, Unicode conversation; the text
// must still arrive as it was sent.
TEST(HostLinkFallback, UnicodeConversationCarriesTheSameRequestAndProgram) {
    const std::string program = "(do (TrackSelect 1 3) (FileMerge \"C:\\x y\\m.mid\") )";
    CRecordingPrompt prompt;
    {
        TestDdeServer server({.reply = "y", .refuseConnects = 1});
        ASSERT_TRUE(server.Started());
        const DdeRequestResult result = CHostLink(prompt).DdeRequestFirstChar("CalBusy");
        EXPECT_EQ(result.error, 0u);
        EXPECT_EQ(result.reply, "y");
        EXPECT_EQ(server.RequestedItems(), std::vector<std::string>{"CalBusy"});
        EXPECT_EQ(server.ConnectAttempts(), 2);
    }
    TestDdeServer again({.refuseConnects = 1});
    ASSERT_TRUE(again.Started());
    EXPECT_EQ(CHostLink(prompt).DdeExecuteProgram(program), 0u);
    EXPECT_EQ(again.WaitForExecutes(1), std::vector<std::string>{program});
    EXPECT_EQ(again.ConnectAttempts(), 2);
    EXPECT_TRUE(again.WaitAllDisconnected());
    EXPECT_TRUE(prompt.shown.empty());
}

} // namespace
