// The send command end to end: curvio.exe with a document and the stand-in host as separate
// processes. For every event kind and every delivery path, the events the host recorded are the
// ones curvio-cli computes for the same document, and a pasted or merged image is the one
// curvio-cli writes. Failures show their message and execute nothing.
#include "../host/test_dde_server.h"
#include "core/midi/template_format.h"
#include "e2e_expect.h"
#include "e2e_process.h"
#include "framework/system/clipboard.h"
#include "framework/system/registry_profile.h"
#include "framework/system/resource_module.h"
#include "framework/system/system_error.h"
#include "settings/settings_store.h"
#include "resources/resource_ids.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using curvio::CCurvioDocData;
using curvio::EventKind;
using namespace e2e;

const std::string kBin = WindowsPath(CURVIO_BIN_DIR);
constexpr DWORD kSendTimeoutMs = 20000;
// How long a check that nothing happened waits for the event that would show it.
constexpr DWORD kQuietMs = 2000;

class SendEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        resources_ =
            LoadLibraryExA((kBin + "\\crvres.dll").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(resources_, nullptr);
        SetResourceHandle(resources_);
        char temp[MAX_PATH];
        GetTempPathA(MAX_PATH, temp);
        folder_ = std::string(temp) + "curvio e2e send";
        CreateDirectoryA(folder_.c_str(), nullptr);
        mergePath_ = std::string(temp) + "crvmerge.mid";
        DeleteFileA(mergePath_.c_str());
        logPath_ = folder_ + "\\host.log";
        DeleteFileA(logPath_.c_str());
        general_.m_bFixedTarget = true;
        delivery_.m_bCalLengthCheck = false;
    }
    void TearDown() override {
        curvio_.Kill();
        host_.Kill();
        if (thin_ != 0) { // the next program run in this session sends every event again
            thin_ = 0;
            WriteSettings();
        }
        RemoveDirectoryA(mergePath_.c_str());
        DeleteFileA(mergePath_.c_str());
        SetResourceHandle(nullptr);
        if (resources_)
            FreeLibrary(resources_);
    }

    std::string Text(UINT id) const { return LoadResString(id); }

    std::string WriteDocument(const KindCase& k, const char* name) {
        return e2e::WriteDocument(k, folder_ + "\\" + name);
    }

    // The settings curvio.exe reads at start-up, written where it keeps them.
    void WriteSettings() {
        CRegistryProfile profile(Text(IDS_REGISTRY_KEY), "curvio");
        CSettings settings(profile);
        settings.m_general = general_;
        settings.m_delivery = delivery_;
        settings.m_nThinTolerance = thin_;
        settings.WriteAtClose(false, 0x00040046);
    }

    void StartHost(const std::string& extra = "") {
        DeleteFileA(logPath_.c_str());
        ASSERT_TRUE(host_.Start(Quote(kBin + "\\hoststub.exe") + " --quit-after=1 --log=" +
                                Quote(logPath_) + " --dll-dir=" + Quote(kBin) + " " + extra));
        ASSERT_TRUE(WaitForHostStub(host_));
    }

    // Starts curvio.exe on `doc`, types the parameter into the parameter box once the
    // document is active (its activation sets the box from the document) and gives the send
    // command.
    void StartAndSend(const std::string& doc, const char* parameter = "") {
        WriteSettings();
        ASSERT_TRUE(curvio_.Start(Quote(kBin + "\\curvio.exe") + " " + Quote(doc)));
        WaitUntil(kProcessStartMs, [&] {
            main_ = FindProcessWindow(curvio_.Id(), "CurvioWindowClass");
            return main_ != nullptr || !curvio_.Running();
        });
        ASSERT_NE(main_, nullptr) << (curvio_.Running() ? "curvio.exe showed no window"
                                                        : "curvio.exe ended early");
        WaitActive(doc);
        TypeParameter(parameter);
        Send();
    }
    // Waits until the main window's title names the document and the program is idle.
    void WaitActive(const std::string& doc) {
        const std::string name = doc.substr(doc.find_last_of('\\') + 1);
        const std::string stem = name.substr(0, name.find('.'));
        EXPECT_TRUE(WaitUntil(10000, [&] {
            char title[256] = {};
            GetWindowTextA(main_, title, sizeof title);
            return std::string(title).find(stem) != std::string::npos;
        }));
        EXPECT_TRUE(curvio_.WaitIdle(10000));
    }
    void TypeParameter(const char* parameter) {
        HWND box = FindDescendant(main_, IDC_PARAMETER);
        ASSERT_NE(box, nullptr);
        SendMessageA(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(parameter));
    }
    void Send() { PostMessageA(main_, WM_COMMAND, ID_CURVE_SEND, 0); }

    // The host ran one program and ended; its log.
    std::vector<std::string> HostLog() {
        EXPECT_TRUE(host_.WaitExit(kSendTimeoutMs)) << "the host got no program";
        return ReadLines(logPath_);
    }

    void AnswerTargetDialog(int trackNumber) {
        HWND dialog = nullptr;
        ASSERT_TRUE(WaitUntil(10000, [&] {
            dialog = FindProcessWindow(curvio_.Id(), "#32770");
            return dialog && GetDlgItem(dialog, IDC_TARGET_TRACK_LIST);
        }));
        if (trackNumber > 0) {
            SendDlgItemMessageA(dialog, IDC_TARGET_TRACK_LIST, CB_SETCURSEL, trackNumber - 1, 0);
            PressButton(dialog, IDOK);
        } else {
            PressButton(dialog, IDCANCEL);
        }
    }

    std::string ShownMessage() {
        const std::optional<MessageBoxSeen> box = WaitForMessageBox(curvio_.Id(), 15000);
        EXPECT_TRUE(box) << "no message box";
        if (!box)
            return {};
        PressButton(box->wnd, IDOK);
        return box->text;
    }

    HMODULE resources_ = nullptr;
    std::string folder_, mergePath_, logPath_;
    curvio::GeneralOptions general_;
    curvio::DeliveryOptions delivery_;
    std::uint32_t thin_ = 0;
    CChildProcess host_, curvio_;
    HWND main_ = nullptr;
};

TEST_F(SendEndToEnd, CalFormsInsertCurvioCliEventsIntoTheCurrentTrack) {
    delivery_.m_bOutputSmf = false;
    for (const KindCase& k : kKinds) {
        for (const bool listForm : {false, true}) {
            SCOPED_TRACE(testing::Message() << int(k.kind) << (listForm ? " list" : " events"));
            delivery_.m_bCalLengthCheck = listForm;
            delivery_.m_nCalLengthLimit = 1;
            const std::string doc = WriteDocument(k, "cal.cvd");
            StartHost("--track=4");
            StartAndSend(doc, k.label);
            EXPECT_EQ(HostLog(), ExpectedEvents(k, doc, 4, false));
            curvio_.Kill();
        }
    }
}

TEST_F(SendEndToEnd, SmfHandOverPastesOrMergesCurvioCliImageIntoTheTarget) {
    delivery_.m_bOutputSmf = true;
    delivery_.m_nFixedTarget = 5;
    for (const KindCase& k : kKinds) {
        const std::string doc = WriteDocument(k, "smf.cvd");
        const std::vector<std::uint8_t> image = ExpectedImage(k, doc, folder_ + "\\cli.mid");
        const struct {
            bool tempFile;
            int dialogTrack; // 0: fixed target
        } paths[] = {{false, 0}, {false, 12}, {true, 0}, {true, 3}};
        for (const auto& p : paths) {
            SCOPED_TRACE(testing::Message()
                         << int(k.kind) << " temp " << p.tempFile << " dialog " << p.dialogTrack);
            delivery_.m_bSmfTempFile = p.tempFile;
            general_.m_bFixedTarget = p.dialogTrack == 0;
            StartHost();
            StartAndSend(doc, k.label);
            if (p.dialogTrack)
                AnswerTargetDialog(p.dialogTrack);
            const int track = p.dialogTrack ? p.dialogTrack - 1 : 5;
            EXPECT_EQ(HostLog(), ExpectedEvents(k, doc, track, true));
            if (p.tempFile) {
                EXPECT_EQ(ReadBytes(mergePath_), image);
            } else {
                CClipboard clipboard;
                EXPECT_EQ(clipboard.GetData(RegisterClipboardFormatA("Standard MIDI File")), image);
            }
            curvio_.Kill();
        }
    }
}

// With a tolerance the host gets curvio-cli's thinned events, fewer than without it, as a CAL
// program and as a merged image, and the merge file holds curvio-cli's thinned image.
TEST_F(SendEndToEnd, ThinnedSendDeliversCurvioCliThinnedEvents) {
    delivery_.m_bSmfTempFile = true;
    delivery_.m_nFixedTarget = 5;
    for (const KindCase& k : kKinds) {
        const bool sevenBit =
            k.kind == EventKind::ChannelPressure || k.kind == EventKind::ControlChange;
        thin_ = sevenBit ? 8 : 1200;
        const std::string doc = WriteDocument(k, "thin.cvd");
        for (const bool smf : {false, true}) {
            SCOPED_TRACE(testing::Message() << int(k.kind) << (smf ? " merge file" : " CAL"));
            delivery_.m_bOutputSmf = smf;
            const int track = smf ? 5 : 4;
            const std::vector<std::string> expected = ExpectedEvents(k, doc, track, smf, thin_);
            EXPECT_LT(expected.size(), ExpectedEvents(k, doc, track, smf).size());
            StartHost(smf ? "" : "--track=4");
            StartAndSend(doc, k.label);
            EXPECT_EQ(HostLog(), expected);
            if (smf) {
                EXPECT_EQ(ReadBytes(mergePath_),
                          ExpectedImage(k, doc, folder_ + "\\cli.mid", thin_));
            }
            curvio_.Kill();
        }
    }
}

TEST_F(SendEndToEnd, SecondSendThroughTheMergeFileReplacesIt) {
    delivery_.m_bOutputSmf = true;
    delivery_.m_bSmfTempFile = true;
    const std::string first = WriteDocument(kKinds[0], "first.cvd");
    const std::string second = WriteDocument(kKinds[2], "second.cvd");
    StartHost();
    StartAndSend(first, kKinds[0].label);
    HostLog();
    EXPECT_EQ(ReadBytes(mergePath_), ExpectedImage(kKinds[0], first, folder_ + "\\1.mid"));
    // The second document goes to the running instance, which makes it the active one.
    StartHost();
    CChildProcess secondInstance;
    ASSERT_TRUE(secondInstance.Start(Quote(kBin + "\\curvio.exe") + " " + Quote(second)));
    secondInstance.WaitExit(15000);
    WaitActive(second);
    TypeParameter(kKinds[2].label);
    Send();
    EXPECT_EQ(HostLog(), ExpectedEvents(kKinds[2], second, 0, true));
    EXPECT_EQ(ReadBytes(mergePath_), ExpectedImage(kKinds[2], second, folder_ + "\\2.mid"));
}

TEST_F(SendEndToEnd, FailuresShowTheirMessageAndExecuteNothing) {
    const std::string doc = WriteDocument(kKinds[2], "fail.cvd");
    const std::string hostNotRunning =
        curvio::FormatTemplate(Text(IDS_HOST_NOT_RUNNING), {Text(IDS_HOST_NAME)});
    delivery_.m_bOutputSmf = true;
    delivery_.m_bSmfTempFile = true;

    // No host: the image is in the merge file, the message names the host.
    StartAndSend(doc, kKinds[2].label);
    EXPECT_EQ(ShownMessage(), hostNotRunning);
    EXPECT_EQ(ReadBytes(mergePath_), ExpectedImage(kKinds[2], doc, folder_ + "\\f.mid"));
    curvio_.Kill();

    // A busy host: the warning, no program run.
    StartHost("--busy");
    StartAndSend(doc, kKinds[2].label);
    EXPECT_EQ(ShownMessage(), Text(IDS_HOST_BUSY));
    curvio_.Kill();
    host_.Kill();
    for (const std::string& line : ReadLines(logPath_))
        EXPECT_EQ(line.rfind("event", 0), std::string::npos) << line;

    // A host that answers the busy item with a lower-case "y" counts as busy too.
    {
        test::TestDdeServer server({.reply = "y"});
        ASSERT_TRUE(server.Started());
        StartAndSend(doc, kKinds[2].label);
        EXPECT_EQ(ShownMessage(), Text(IDS_HOST_BUSY));
        EXPECT_TRUE(server.WaitForExecutes(1, 500).empty());
        curvio_.Kill();
    }

    // A merge file that cannot be written: its path and the system's reason; nothing executed.
    DeleteFileA(mergePath_.c_str());
    ASSERT_TRUE(CreateDirectoryA(mergePath_.c_str(), nullptr));
    StartHost();
    StartAndSend(doc, kKinds[2].label);
    const std::string prefix = curvio::FormatTemplate(Text(IDS_FILE_WRITE_FAILED), {mergePath_});
    EXPECT_EQ(ShownMessage().rfind(prefix + "\r\n", 0), 0u);
    curvio_.Kill();
    RemoveDirectoryA(mergePath_.c_str());

    // A parameter out of range: the range message, nothing sent.
    delivery_.m_bOutputSmf = false;
    const std::string badParameter = WriteDocument({EventKind::ControlChange, "128", 0}, "bad.cvd");
    StartAndSend(badParameter, "128");
    const std::string name = Text(IDS_KIND_CONTROLLER);
    EXPECT_EQ(ShownMessage(), curvio::FormatTemplate(Text(IDS_PARAMETER_RANGE), {name, name, 127}));
    curvio_.Kill();

    // The target dialog cancelled: the image is on the clipboard, nothing executed.
    delivery_.m_bOutputSmf = true;
    delivery_.m_bSmfTempFile = false;
    general_.m_bFixedTarget = false;
    StartAndSend(doc, kKinds[2].label);
    AnswerTargetDialog(0);
    // The send command is over once the dialog has gone and the program waits for input; a
    // program it handed over would end the host, which quits after its first one.
    EXPECT_TRUE(WaitUntil(10000, [&] { return !FindProcessWindow(curvio_.Id(), "#32770"); }));
    EXPECT_TRUE(curvio_.WaitIdle(10000));
    EXPECT_FALSE(host_.WaitExit(kQuietMs)) << "the host ran a program";
    curvio_.Kill();
    host_.Kill();
    for (const std::string& line : ReadLines(logPath_))
        EXPECT_EQ(line.rfind("event", 0), std::string::npos) << line;
    CClipboard clipboard;
    EXPECT_EQ(clipboard.GetData(RegisterClipboardFormatA("Standard MIDI File")),
              ExpectedImage(kKinds[2], doc, folder_ + "\\c.mid"));
}

} // namespace
