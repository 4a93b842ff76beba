// The send command's work against a DDE server on the host's service, with the real resource
// texts: what reaches the host, the clipboard and the merge file on each path, and what is
// shown and held back when a step fails.
#include "../core/midi/curve_fixture.h"
#include "core/midi/cal_program.h"
#include "core/midi/smf_image.h"
#include "core/midi/template_format.h"
#include "framework/system/clipboard.h"
#include "framework/system/system_error.h"
#include "host/curve_sender.h"
#include "recording_prompt.h"
#include "resources/resource_ids.h"
#include "test_dde_server.h"

#include "windows_path.h"
#include "resources/cal_template_ids.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

using curvio::CCurvioDocData;
using curvio::EventKind;
using curvio::test::B;
using curvio::test::L;
using curvio::test::MakeCurve;
using curvio::test::S;
using test::CRecordingPrompt;
using test::TestDdeServer;

using curvio::test::WindowsPath;

// Binary mode keeps CR LF pairs and control bytes as they are on disk. A file that cannot be
// opened gives an empty vector, so a missing merge file shows up as a failed comparison with the
// image.
std::vector<std::uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A clipboard without the SMF format gives an empty vector, which differs from a built image, so
// the caller's comparison fails instead of reading an absent value.
std::vector<std::uint8_t> ClipboardImage() {
    CClipboard clipboard;
    return clipboard.GetData(SmfClipboardFormat()).value_or(std::vector<std::uint8_t>{});
}

// Tests steer a send by changing settings_, chosenTrack_ or mergePath_ before calling Send().
// GoogleTest builds a new fixture for each test, so such changes end with the test, but inside one
// test they last until they are set again.
class CurveSender : public ::testing::Test {
protected:
    void SetUp() override {
        resources_ =
            LoadLibraryExA(WindowsPath(CRVRES_DLL).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(resources_, nullptr);
        // Must be set before the templates are loaded, since the loader below reads its texts
        // through prompt_.
        prompt_.module = resources_;
        templates_ = curvio::LoadCalTemplates([&](unsigned id) { return prompt_.Text(id); });
        // Owner-drawn without LBS_HASSTRINGS, the list box stores a number per item instead of a
        // string, and this is what QueuedNumbers() reads back. HWND_MESSAGE keeps the window off
        // the screen.
        list_ = CreateWindowExA(0, "LISTBOX", "CrvCalListWnd",
                                WS_CHILD | WS_DISABLED | LBS_NOREDRAW | LBS_OWNERDRAWFIXED, 0, 0, 0,
                                0, HWND_MESSAGE, nullptr, nullptr, nullptr);
        ASSERT_NE(list_, nullptr);
        char temp[MAX_PATH];
        GetTempPathA(MAX_PATH, temp);
        mergePath_ = std::string(temp) + "curvio sender test\\crvmerge.mid";
        // The call fails when the folder is left from an earlier run, which does no harm. Deleting
        // the file afterwards makes sure that a test reads only what its own send wrote.
        CreateDirectoryA((std::string(temp) + "curvio sender test").c_str(), nullptr);
        DeleteFileA(mergePath_.c_str());
        // Tests start with the CAL form and no length check; those for the SMF hand-over switch
        // m_bOutputSmf on themselves.
        settings_.delivery.m_bOutputSmf = false;
        settings_.delivery.m_bCalLengthCheck = false;
    }
    // GoogleTest runs this even when an assertion in SetUp() failed, so the list box and the
    // module may still be null.
    void TearDown() override {
        DeleteFileA(mergePath_.c_str());
        if (list_)
            DestroyWindow(list_);
        if (resources_)
            FreeLibrary(resources_);
    }

    // Builds a new link and context for each call, so the current fixture values apply. The
    // callback stands in for the track dialog: it counts how often it is asked and answers
    // chosenTrack_, where nullopt means that no track was chosen.
    SendOutcome Send(const CCurvioDocData& doc, curvio::ParameterNumberResult parameter = 0) {
        const CHostLink host(prompt_);
        const SendContext context{prompt_, host, templates_, list_, mergePath_, [&] {
                                      ++targetDialogs_;
                                      return chosenTrack_;
                                  }};
        return SendCurve(context, settings_, doc, parameter);
    }

    // Reads the items without removing them, so it can be called repeatedly. The cast keeps the
    // low 32 bits, which preserves negative numbers.
    std::vector<std::int32_t> QueuedNumbers() const {
        std::vector<std::int32_t> numbers;
        const LRESULT count = SendMessageA(list_, LB_GETCOUNT, 0, 0);
        for (LRESULT i = 0; i < count; ++i)
            numbers.push_back(std::int32_t(SendMessageA(list_, LB_GETITEMDATA, i, 0)));
        return numbers;
    }

    std::string Text(UINT id) const { return prompt_.Text(id); }

    HMODULE resources_ = nullptr;
    CRecordingPrompt prompt_;
    curvio::CalTemplates templates_;
    HWND list_ = nullptr;
    std::string mergePath_;
    SendSettings settings_;
    std::optional<std::uint8_t> chosenTrack_;
    int targetDialogs_ = 0;
};

const CCurvioDocData kControlCurve =
    MakeCurve(EventKind::ControlChange, 0.1, {{S, 0, 0}, {L, 480, 16383}}, 3);
const CCurvioDocData kNrpnCurve =
    MakeCurve(EventKind::Nrpn, 0.25, {{S, 0, 8000}, {B, 60, 16000}, {B, 120, 0}, {B, 240, 9000}});

TEST_F(CurveSender, CalFormsReachTheHostAndTheListBoxInOrder) {
    // The limit counts only while the check is on: limit 1 with the check off still sends the
    // direct program, and so does 60000 with it on, while limits of 1 and 10 with the check on
    // move the numbers to the list box.
    const struct {
        const CCurvioDocData* doc;
        std::int32_t parameter;
        bool lengthCheck;
        std::uint16_t limit;
        bool listForm;
    } cases[] = {
        {&kControlCurve, 7, false, 1, false},
        {&kControlCurve, 7, true, 60000, false},
        {&kControlCurve, 7, true, 1, true},
        {&kNrpnCurve, 1234, true, 10, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.parameter << " " << c.limit);
        settings_.delivery.m_bCalLengthCheck = c.lengthCheck;
        settings_.delivery.m_nCalLengthLimit = c.limit;
        // The expected text comes from the same builders the program uses, so this test covers the
        // choice of form and the delivery, not the wording of the program.
        const auto expected =
            c.listForm ? curvio::BuildCalListProgram(*c.doc, c.parameter, false, templates_)
                       : curvio::BuildCalProgram(*c.doc, c.parameter, false, templates_);
        ASSERT_TRUE(expected);
        // A new server per case keeps the requests and executes of earlier cases out of the
        // comparisons. The reply "N" means that the host is not busy.
        TestDdeServer server({.reply = "N"});
        ASSERT_TRUE(server.Started());
        EXPECT_EQ(Send(*c.doc, c.parameter), SendOutcome::Executed);
        EXPECT_EQ(server.RequestedItems(), std::vector<std::string>{"CalBusy"});
        EXPECT_EQ(server.WaitForExecutes(1), std::vector<std::string>{expected->text});
        if (c.listForm) {
            EXPECT_EQ(QueuedNumbers(), expected->listNumbers);
        }
        EXPECT_TRUE(prompt_.shown.empty());
    }
}

TEST_F(CurveSender, ClipboardHandOverPutsTheImageThereAndPastesIntoTheTarget) {
    settings_.delivery.m_bOutputSmf = true;
    settings_.delivery.m_bSmfTempFile = false;
    // A negative target goes into the program as it is: the first case expects the text formatted
    // with -2.
    settings_.delivery.m_nFixedTarget = -2;
    const std::vector<std::uint8_t> image = *curvio::BuildSmfImage(kControlCurve, 7);
    const std::string header = Text(412);
    const struct {
        bool fixed;
        std::optional<std::uint8_t> chosen;
        std::optional<std::string> program; // nothing: no execute
    } cases[] = {
        {true, std::nullopt, header + curvio::FormatTemplate(Text(IDS_SMF_FIXED_TARGET), {-2})},
        {false, 200, header + curvio::FormatTemplate(Text(IDS_SMF_CHOSEN_TARGET), {200})},
        {false, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixed);
        settings_.general.m_bFixedTarget = c.fixed;
        chosenTrack_ = c.chosen;
        targetDialogs_ = 0;
        {
            // All cases use the same image, so without emptying the clipboard an image left by the
            // previous case would pass for a new one. The block ends the clipboard object before
            // Send() runs.
            CClipboard clipboard;
            clipboard.Empty();
        }
        TestDdeServer server({.reply = "N"});
        ASSERT_TRUE(server.Started());
        EXPECT_EQ(Send(kControlCurve, 7), c.program ? SendOutcome::Executed : SendOutcome::NotSent);
        // A fixed target must not open the dialog; otherwise it is asked exactly once.
        EXPECT_EQ(targetDialogs_, c.fixed ? 0 : 1);
        // Holds for the third case too: when no track is chosen, the image is on the clipboard
        // although nothing is sent.
        EXPECT_EQ(ClipboardImage(), image);
        if (c.program) {
            EXPECT_EQ(server.WaitForExecutes(1), std::vector<std::string>{*c.program});
        } else {
            // Without a target the host is not even asked whether it is busy.
            EXPECT_TRUE(server.RequestedItems().empty());
            EXPECT_TRUE(server.WaitForExecutes(1, 300).empty());
        }
        EXPECT_TRUE(prompt_.shown.empty());
    }
}

TEST_F(CurveSender, MergeFileIsReplacedOnEverySendAndNamedInTheProgram) {
    settings_.delivery.m_bOutputSmf = true;
    settings_.delivery.m_bSmfTempFile = true;
    settings_.general.m_bFixedTarget = true;
    settings_.general.m_bCalHeaderA = true;
    settings_.delivery.m_nFixedTarget = 4;
    // A lower-case "n" also counts as not busy.
    TestDdeServer server({.reply = "n"});
    ASSERT_TRUE(server.Started());
    std::vector<std::string> programs;
    // Two different curves go to the same path, so bytes left over from the first image would make
    // the second comparison fail.
    for (const CCurvioDocData* doc : {&kNrpnCurve, &kControlCurve}) {
        EXPECT_EQ(Send(*doc, 99), SendOutcome::Executed);
        EXPECT_EQ(ReadFile(mergePath_), *curvio::BuildSmfImage(*doc, 99));
        // Header 408 goes with m_bCalHeaderA; the clipboard test, which leaves that setting alone,
        // expects 412. The closing " )" ends the form that the merge part opens.
        programs.push_back(Text(408) +
                           curvio::FormatTemplate(Text(IDS_SMF_MERGE_FILE), {mergePath_}) +
                           curvio::FormatTemplate(Text(IDS_SMF_FIXED_TARGET), {4}) + " )");
    }
    // The server lives through both sends, so this also checks that the programs arrive in the
    // order they were sent.
    EXPECT_EQ(server.WaitForExecutes(2), programs);
    EXPECT_TRUE(prompt_.shown.empty());
}

TEST_F(CurveSender, BusyHostGetsTheWarningAndNoProgram) {
    for (const char* reply : {"Y", "y", "Yes"}) {
        SCOPED_TRACE(reply);
        // The prompt belongs to the fixture and outlives the loop pass, so its record is cleared
        // for the count of one below to hold.
        prompt_.shown.clear();
        TestDdeServer server({.reply = reply});
        ASSERT_TRUE(server.Started());
        EXPECT_EQ(Send(kControlCurve, 7), SendOutcome::HostBusy);
        ASSERT_EQ(prompt_.shown.size(), 1u);
        EXPECT_EQ(prompt_.shown[0].text, Text(IDS_HOST_BUSY));
        EXPECT_EQ(prompt_.shown[0].type, UINT(MB_ICONEXCLAMATION | MB_HELP));
        EXPECT_EQ(prompt_.shown[0].helpId, 0x4000Du);
        EXPECT_TRUE(server.WaitForExecutes(1, 300).empty());
    }
}

TEST_F(CurveSender, FailedStepsShowTheirMessageAndSendNothing) {
    // No host at all: the image is in the merge file already, the execute reports the host.
    settings_.delivery.m_bOutputSmf = true;
    settings_.delivery.m_bSmfTempFile = true;
    settings_.general.m_bFixedTarget = true;
    // Has to run before the server below exists. A failed execute gives Failed, while the steps
    // that stop earlier give NotSent.
    EXPECT_EQ(Send(kControlCurve, 7), SendOutcome::Failed);
    ASSERT_EQ(prompt_.shown.size(), 1u);
    EXPECT_EQ(prompt_.shown[0].text,
              curvio::FormatTemplate(Text(IDS_HOST_NOT_RUNNING), {Text(IDS_HOST_NAME)}));
    EXPECT_EQ(ReadFile(mergePath_), *curvio::BuildSmfImage(kControlCurve, 7));

    // Serves the three remaining cases together; the checks at the end of the test show that none
    // of them sent a request or a program.
    TestDdeServer server({.reply = "N"});
    ASSERT_TRUE(server.Started());

    // A merge file that cannot be created: the path and the system's reason.
    prompt_.shown.clear();
    const std::string goodPath = mergePath_;
    // The first send left a file at the old path, so the longer path uses a file's name as a
    // folder and cannot be created.
    mergePath_ += "\\no such folder\\crvmerge.mid";
    EXPECT_EQ(Send(kControlCurve, 7), SendOutcome::NotSent);
    ASSERT_EQ(prompt_.shown.size(), 1u);
    EXPECT_EQ(prompt_.shown[0].text,
              curvio::FormatTemplate(Text(IDS_FILE_WRITE_FAILED), {mergePath_}) + "\r\n" +
                  SystemMessageText(ERROR_PATH_NOT_FOUND).value());
    EXPECT_EQ(prompt_.shown[0].type, UINT(MB_ICONERROR));
    // Restored so that TearDown() deletes the file the first send wrote.
    mergePath_ = goodPath;

    // A parameter the box does not hold a valid number for: the range message, no request.
    prompt_.shown.clear();
    settings_.delivery.m_bOutputSmf = false;
    // The error takes the place of the number and carries the event kind and the upper bound, from
    // which the message gets "NRPN" and 16383.
    EXPECT_EQ(Send(kNrpnCurve, curvio::ParameterRangeError{curvio::EventKind::Nrpn, 16383}),
              SendOutcome::NotSent);
    ASSERT_EQ(prompt_.shown.size(), 1u);
    EXPECT_EQ(prompt_.shown[0].text,
              curvio::FormatTemplate(Text(IDS_PARAMETER_RANGE), {"NRPN", "NRPN", 16383}));
    EXPECT_EQ(prompt_.shown[0].type, UINT(MB_ICONEXCLAMATION | MB_HELP));
    EXPECT_EQ(prompt_.shown[0].helpId, 0x4000Eu);

    // A damaged document with an unknown event kind: nothing at all.
    prompt_.shown.clear();
    CCurvioDocData damaged = kControlCurve;
    // The cast makes a value that the sender has no kind for; it must stop without a message.
    damaged.m_eventKind = static_cast<EventKind>(9);
    EXPECT_EQ(Send(damaged, 7), SendOutcome::NotSent);
    EXPECT_TRUE(prompt_.shown.empty());
    // The request list is still empty after three sends, so each stopped before asking for
    // "CalBusy".
    EXPECT_TRUE(server.RequestedItems().empty());
    EXPECT_TRUE(server.WaitForExecutes(1, 300).empty());
}

} // namespace
