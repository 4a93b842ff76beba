// The track number dialog against the stand-in host in its own process: the chosen item goes
// to the host as its 0-based track index, and the dialog remembers a track only once the host
// took it. The host's log shows the current track of the event a later program inserts.
#include "e2e_process.h"
#include "framework/system/resource_module.h"
#include "host/recording_prompt.h"
#include "host/track_number_dialog.h"
#include "resources/resource_ids.h"
#include "support/dialog_driver.h"

#include <gtest/gtest.h>

namespace {

using namespace e2e;

const std::string kBin = WindowsPath(CURVIO_BIN_DIR);
constexpr char kInsertProgram[] = "(do (insert 0 0 CONTROL 7 100))";

class TrackNumberDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        resources_ =
            LoadLibraryExA((kBin + "\\crvres.dll").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(resources_, nullptr);
        SetResourceHandle(resources_);
        prompt_.module = resources_;
        char temp[MAX_PATH];
        GetTempPathA(MAX_PATH, temp);
        logPath_ = std::string(temp) + "curvio track dialog host.log";
    }
    void TearDown() override {
        host_.Kill();
        DeleteFileA(logPath_.c_str());
        SetResourceHandle(nullptr);
        FreeLibrary(resources_);
    }

    void StartHost(int programs) {
        DeleteFileA(logPath_.c_str());
        ASSERT_TRUE(host_.Start(Quote(kBin + "\\hoststub.exe") + " --quit-after=" +
                                std::to_string(programs) + " --log=" + Quote(logPath_)));
        ASSERT_TRUE(WaitForHostStub(host_));
    }

    // Opens the dialog, notes what it shows, picks `index` in the list and presses OK; the
    // dialog's result, or what it still shows when OK left it open (then it is cancelled).
    struct Outcome {
        INT_PTR result = 0;
        std::string opened;
        bool stayedOpen = false;
    };
    Outcome Choose(int index, const char* typed = nullptr) {
        Outcome outcome;
        test::WhenDialogShows([&](HWND dialog) {
            outcome.opened = test::ItemText(dialog, IDC_TRACK_NUMBER);
            HWND combo = GetDlgItem(dialog, IDC_TRACK_NUMBER);
            if (typed) {
                SetWindowTextA(combo, typed);
            } else {
                SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
            }
            test::Press(dialog, IDOK);
            outcome.stayedOpen = IsWindow(dialog) && IsWindowVisible(dialog);
            if (outcome.stayedOpen)
                test::Press(dialog, IDCANCEL);
        });
        TrackNumberDialog dialog(nullptr, link_, prompt_);
        outcome.result = dialog.DoModal();
        return outcome;
    }

    HMODULE resources_ = nullptr;
    test::CRecordingPrompt prompt_;
    CHostLink link_{prompt_};
    CChildProcess host_;
    std::string logPath_;
};

TEST_F(TrackNumberDialogTest, SendsTheZeroBasedTrackAndKeepsItOnlyAfterTheHostTookIt) {
    EXPECT_EQ(TrackNumberDialog::LastSentTrack(), 0);
    StartHost(3);
    // Item 1 sends track 0, item 256 track 255; each opening shows the track sent last.
    Outcome first = Choose(0);
    EXPECT_EQ(first.result, IDOK);
    EXPECT_EQ(first.opened, "1");
    EXPECT_EQ(TrackNumberDialog::LastSentTrack(), 0);
    Outcome last = Choose(255);
    EXPECT_EQ(last.result, IDOK);
    EXPECT_EQ(TrackNumberDialog::LastSentTrack(), 255);
    ASSERT_EQ(link_.DdeExecuteProgram(kInsertProgram), 0u);
    ASSERT_TRUE(host_.WaitExit(15000));
    EXPECT_EQ(ReadLines(logPath_), std::vector<std::string>{"event 255 0 0 CONTROL 7 100"});
    EXPECT_TRUE(prompt_.shown.empty());

    // No host: the send fails with its message, the dialog stays and nothing is remembered.
    Outcome failed = Choose(0, "12");
    EXPECT_EQ(failed.opened, "256");
    EXPECT_TRUE(failed.stayedOpen);
    EXPECT_EQ(failed.result, IDCANCEL);
    EXPECT_EQ(prompt_.shown.size(), 1u);
    EXPECT_EQ(TrackNumberDialog::LastSentTrack(), 255);

    // A typed number that names no track disables OK; OK pressed anyway refuses it with the
    // system's text for an invalid parameter and sends nothing.
    StartHost(1);
    bool okEnabled = true;
    test::WhenDialogShows([&](HWND dialog) {
        HWND combo = GetDlgItem(dialog, IDC_TRACK_NUMBER);
        SetWindowTextA(combo, "300");
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_TRACK_NUMBER, CBN_EDITCHANGE),
                     reinterpret_cast<LPARAM>(combo));
        okEnabled = IsWindowEnabled(GetDlgItem(dialog, IDOK));
        test::Press(dialog, IDOK);
        test::Press(dialog, IDCANCEL);
    });
    TrackNumberDialog refusing(nullptr, link_, prompt_);
    EXPECT_EQ(refusing.DoModal(), IDCANCEL);
    EXPECT_FALSE(okEnabled);
    ASSERT_EQ(prompt_.shown.size(), 2u);
    EXPECT_EQ(prompt_.shown[1].type & MB_ICONERROR, static_cast<UINT>(MB_ICONERROR));
    ASSERT_EQ(link_.DdeExecuteProgram(kInsertProgram), 0u);
    ASSERT_TRUE(host_.WaitExit(15000));
    EXPECT_EQ(ReadLines(logPath_), std::vector<std::string>{"event 0 0 0 CONTROL 7 100"});
}

} // namespace
