// The delivery against the real stand-in host in its own process: the send runs in this
// process (which holds a main window with the hidden list box, as curvio.exe does), the host
// runs the program, reading list-form numbers through crvcal.dll. For every event kind and
// every path the host records curvio-cli's events, and a pasted or merged image is curvio-cli's.
#include "e2e_expect.h"
#include "e2e_process.h"
#include "framework/system/clipboard.h"
#include "host/cal_list_box.h"
#include "host/curve_sender.h"
#include "host/recording_prompt.h"
#include "resources/resource_ids.h"
#include "resources/cal_template_ids.h"

#include <gtest/gtest.h>

namespace {

using namespace e2e;

const std::string kBin = WindowsPath(CURVIO_BIN_DIR);

class HostDelivery : public ::testing::Test {
protected:
    void SetUp() override {
        resources_ =
            LoadLibraryExA((kBin + "\\crvres.dll").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(resources_, nullptr);
        prompt_.module = resources_;
        templates_ = curvio::LoadCalTemplates([&](unsigned id) { return prompt_.Text(id); });
        WNDCLASSA wc{};
        wc.lpfnWndProc = DefWindowProcA;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "CurvioWindowClass";
        ASSERT_TRUE(RegisterClassA(&wc));
        main_ = CreateWindowExA(0, wc.lpszClassName, "Curvio", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100,
                                nullptr, nullptr, wc.hInstance, nullptr);
        ASSERT_NE(main_, nullptr);
        list_ = EnsureCalListBox(main_, resources_);
        char temp[MAX_PATH];
        GetTempPathA(MAX_PATH, temp);
        folder_ = std::string(temp) + "curvio e2e delivery";
        CreateDirectoryA(folder_.c_str(), nullptr);
        mergePath_ = folder_ + "\\merge file.mid";
        logPath_ = folder_ + "\\host.log";
    }
    void TearDown() override {
        host_.Kill();
        DeleteFileA(mergePath_.c_str());
        if (main_)
            DestroyWindow(main_);
        UnregisterClassA("CurvioWindowClass", GetModuleHandleA(nullptr));
        if (resources_)
            FreeLibrary(resources_);
    }

    void StartHost(const std::string& extra) {
        DeleteFileA(logPath_.c_str());
        ASSERT_TRUE(host_.Start(Quote(kBin + "\\hoststub.exe") + " --quit-after=1 --log=" +
                                Quote(logPath_) + " --dll-dir=" + Quote(kBin) + " " + extra));
        ASSERT_TRUE(WaitForHostStub(host_));
    }

    SendOutcome Send(const KindCase& k, std::optional<std::uint8_t> chosen = std::nullopt) {
        const CHostLink host(prompt_);
        const SendContext context{prompt_, host,       templates_,
                                  list_,   mergePath_, [chosen] { return chosen; }};
        const curvio::CCurvioDocData doc = MakeDocument(k);
        return SendCurve(context, settings_, doc,
                         curvio::GetParameterNumber(doc.m_eventKind, std::nullopt, k.label));
    }

    // The host ran one program (answering the list box reads meanwhile) and ended; its log.
    std::vector<std::string> HostLog() {
        EXPECT_TRUE(WaitUntil(20000, [&] { return !host_.Running(); })) << "no program ran";
        return ReadLines(logPath_);
    }

    HMODULE resources_ = nullptr;
    test::CRecordingPrompt prompt_;
    curvio::CalTemplates templates_;
    HWND main_ = nullptr, list_ = nullptr;
    std::string folder_, mergePath_, logPath_;
    SendSettings settings_;
    CChildProcess host_;
};

TEST_F(HostDelivery, EveryKindByEveryPathGivesCurvioCliEvents) {
    for (const KindCase& k : kKinds) {
        const std::string doc = WriteDocument(k, folder_ + "\\curve.cvd");
        const std::vector<std::uint8_t> image = ExpectedImage(k, doc, folder_ + "\\cli.mid");
        const struct {
            const char* name;
            bool smf, tempFile, listForm;
            std::optional<std::uint8_t> chosen; // nothing: the fixed target 5
        } paths[] = {
            {"CAL events", false, false, false, std::nullopt},
            {"CAL list box", false, false, true, std::nullopt},
            {"clipboard, fixed target", true, false, false, std::nullopt},
            {"clipboard, target dialog", true, false, false, 11},
            {"merge file, fixed target", true, true, false, std::nullopt},
        };
        for (const auto& p : paths) {
            SCOPED_TRACE(testing::Message() << int(k.kind) << ", " << p.name);
            settings_.delivery.m_bOutputSmf = p.smf;
            settings_.delivery.m_bSmfTempFile = p.tempFile;
            settings_.delivery.m_bCalLengthCheck = p.listForm;
            settings_.delivery.m_nCalLengthLimit = 1;
            settings_.delivery.m_nFixedTarget = 5;
            settings_.general.m_bFixedTarget = !p.chosen;
            StartHost("--track=2");
            ASSERT_EQ(Send(k, p.chosen), SendOutcome::Executed);
            const int track = !p.smf ? 2 : (p.chosen ? *p.chosen : 5);
            EXPECT_EQ(HostLog(), ExpectedEvents(k, doc, track, p.smf));
            if (p.smf && p.tempFile) {
                EXPECT_EQ(ReadBytes(mergePath_), image);
            } else if (p.smf) {
                CClipboard clipboard;
                EXPECT_EQ(clipboard.GetData(SmfClipboardFormat()), image);
            }
            EXPECT_TRUE(prompt_.shown.empty());
        }
    }
}

TEST_F(HostDelivery, BusyHostRunsNothing) {
    settings_.general.m_bFixedTarget = true;
    StartHost("--busy");
    EXPECT_EQ(Send(kKinds[1]), SendOutcome::HostBusy);
    ASSERT_EQ(prompt_.shown.size(), 1u);
    EXPECT_EQ(prompt_.shown[0].text, prompt_.Text(IDS_HOST_BUSY));
    EXPECT_TRUE(host_.Running());
    host_.Kill();
    for (const std::string& line : ReadLines(logPath_))
        EXPECT_EQ(line.rfind("event", 0), std::string::npos) << line;
}

} // namespace
