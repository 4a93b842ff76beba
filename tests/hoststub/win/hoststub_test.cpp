// hoststub.exe as a separate process, driven over DDE the way Curvio drives a host: the busy
// item, executes acknowledged before they run, the clipboard image, a merge file, the list box
// read through crvcal.dll, and the log and window that show what arrived.
#include "dde_client.h"
#include "smf_images.h"

#include <windows.h>

#include "windows_path.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace curvio::stub {
namespace {

using Lines = std::vector<std::string>;

// Joins texts; mingw's GCC 12 warns wrongly about "literal" + std::string temporaries.
std::string Cat(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (std::string_view part : parts)
        text.append(part);
    return text;
}

using curvio::test::WindowsPath;

// Starts a process and returns its handle, or null.
HANDLE Start(std::string commandLine) {
    STARTUPINFOA si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &si, &pi))
        return nullptr;
    CloseHandle(pi.hThread);
    return pi.hProcess;
}

class HostStub : public ::testing::Test {
protected:
    void SetUp() override {
        char temp[MAX_PATH];
        GetTempPathA(MAX_PATH, temp);
        m_dir = Cat({temp, "hoststub test ", std::to_string(GetCurrentProcessId())});
        CreateDirectoryA(m_dir.c_str(), nullptr);
        m_log = m_dir + "\\host.log";
        DeleteFileA(m_log.c_str());
    }

    void TearDown() override {
        if (m_host) {
            if (WaitForSingleObject(m_host, 0) == WAIT_TIMEOUT) {
                if (const HWND wnd = FindWindowA("CurvioHostStubWindow", nullptr))
                    PostMessageA(wnd, WM_CLOSE, 0, 0);
                if (WaitForSingleObject(m_host, 10000) != WAIT_OBJECT_0)
                    TerminateProcess(m_host, 1);
            }
            CloseHandle(m_host);
        }
        if (m_owner) {
            if (const HWND wnd = FindWindowA("CurvioWindowClass", nullptr))
                PostMessageA(wnd, WM_CLOSE, 0, 0);
            if (WaitForSingleObject(m_owner, 10000) != WAIT_OBJECT_0)
                TerminateProcess(m_owner, 1);
            CloseHandle(m_owner);
        }
        DeleteFileA(m_log.c_str());
        DeleteFileA((m_dir + "\\crvmerge.mid").c_str());
        RemoveDirectoryA(m_dir.c_str());
    }

    // Starts the host with its log in the test folder and connects to it.
    void StartHost(const std::string& args) {
        m_host = Start(Cat({"\"", WindowsPath(HOSTSTUB_EXE), "\" \"--log=", m_log, "\" ", args}));
        ASSERT_NE(m_host, nullptr) << "CreateProcess failed: " << GetLastError();
        ASSERT_EQ(m_client.Connect(15000), 0u) << "the host did not register its service";
    }

    // Waits until the host has ended by itself (after --quit-after programs).
    void WaitForExit() {
        ASSERT_EQ(WaitForSingleObject(m_host, 20000), WAIT_OBJECT_0) << "the host did not end";
        DWORD code = 1;
        GetExitCodeProcess(m_host, &code);
        EXPECT_EQ(code, 0u);
    }

    Lines Log() const {
        Lines lines;
        std::ifstream in(m_log);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    // Waits until the log holds count lines (the programs before have run).
    Lines LogWhenItHas(size_t count) const {
        for (int i = 0; i < 400; ++i) {
            Lines lines = Log();
            if (lines.size() >= count)
                return lines;
            Sleep(25);
        }
        return Log();
    }

    std::string m_dir;
    std::string m_log;
    HANDLE m_host = nullptr;
    HANDLE m_owner = nullptr;
    DdeClient m_client;
};

TEST_F(HostStub, AnswersReadyRunsProgramsAndShowsTheirEventsAndErrors) {
    ASSERT_NO_FATAL_FAILURE(StartHost("--track=2"));
    std::string reply;
    ASSERT_EQ(m_client.Request("CalBusy", reply), 0u);
    EXPECT_EQ(reply, "N");
    EXPECT_EQ(m_client.Execute("(do (insert 0 0 CONTROL 7 100) (TrackSelect 1 3)\r\n"
                               " (insert 10 15 WHEEL -8192) (insert 20 15 CHANAFT 9) )"),
              0u);
    // Errors are found when the program runs, after the execute was acknowledged.
    EXPECT_EQ(m_client.Execute("(do (insert 0 16 WHEEL 0) )"), 0u);
    const Lines expected = {"event 2 0 0 CONTROL 7 100", "event 3 10 15 WHEEL -8192",
                            "event 3 20 15 CHANAFT 9",
                            "error 1:5: channel 16 out of range 0..15 in (insert 0 16 WHEEL 0)"};
    EXPECT_EQ(LogWhenItHas(4), expected);

    // The window lists both tracks and shows the events of the last one that received some.
    const HWND wnd = FindWindowA("CurvioHostStubWindow", nullptr);
    ASSERT_NE(wnd, nullptr);
    EXPECT_TRUE(IsWindowVisible(wnd));
    const HWND tracks = FindWindowExA(wnd, nullptr, "LISTBOX", nullptr);
    const HWND events = FindWindowExA(wnd, tracks, "LISTBOX", nullptr);
    ASSERT_NE(events, nullptr);
    EXPECT_EQ(SendMessageA(tracks, LB_GETCOUNT, 0, 0), 2);
    EXPECT_EQ(SendMessageA(tracks, LB_GETITEMDATA, SendMessageA(tracks, LB_GETCURSEL, 0, 0), 0), 3);
    EXPECT_EQ(SendMessageA(events, LB_GETCOUNT, 0, 0), 2);
}

TEST_F(HostStub, QuitsAfterTheGivenNumberOfPrograms) {
    ASSERT_NO_FATAL_FAILURE(StartHost("--quit-after=2"));
    EXPECT_EQ(m_client.Execute("(do (insert 5 1 CHANAFT 1) )"), 0u);
    EXPECT_EQ(m_client.Execute("(do (insert 6 1 CHANAFT 2) )"), 0u);
    ASSERT_NO_FATAL_FAILURE(WaitForExit());
    EXPECT_EQ(Log(), (Lines{"event 0 5 1 CHANAFT 1", "event 0 6 1 CHANAFT 2"}));
}

TEST_F(HostStub, BusyHostSaysSoAndRefusesPrograms) {
    ASSERT_NO_FATAL_FAILURE(StartHost("--busy --quit-after=1"));
    std::string reply;
    ASSERT_EQ(m_client.Request("CalBusy", reply), 0u);
    EXPECT_EQ(reply, "Y");
    // The host answers the execute busy; Wine's DDEML still reports it to the client as
    // acknowledged, so what counts here is that nothing ran.
    m_client.Execute("(do (insert 0 0 CHANAFT 1) )");
    ASSERT_NO_FATAL_FAILURE(WaitForExit());
    EXPECT_EQ(Log(), (Lines{"error 0:0: the host is busy; the program was not run"}));
}

TEST_F(HostStub, AcknowledgesAnExecuteBeforeRunningIt) {
    ASSERT_NO_FATAL_FAILURE(StartHost("--delay=3000 --quit-after=1"));
    EXPECT_EQ(m_client.Execute("(do (insert 1 0 CHANAFT 1) )"), 0u);
    EXPECT_TRUE(Log().empty()) << "the program ran before the execute returned";
    ASSERT_NO_FATAL_FAILURE(WaitForExit());
    EXPECT_EQ(Log(), (Lines{"event 0 1 0 CHANAFT 1"}));
}

TEST_F(HostStub, PastesTheClipboardImageIntoTheChosenTrack) {
    const smf::testing::Bytes image = smf::testing::PressureImage();
    const UINT format = RegisterClipboardFormatA("Standard MIDI File");
    ASSERT_NE(format, 0u);
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, image.size());
    ASSERT_NE(block, nullptr);
    memcpy(GlobalLock(block), image.data(), image.size());
    GlobalUnlock(block);
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    EXPECT_NE(SetClipboardData(format, block), nullptr);
    CloseClipboard();

    ASSERT_NO_FATAL_FAILURE(StartHost("--quit-after=1"));
    EXPECT_EQ(m_client.Execute("(do (TrackSelect 1 4) (EditPaste 0))"), 0u);
    ASSERT_NO_FATAL_FAILURE(WaitForExit());
    EXPECT_EQ(Log(), (Lines{"event 4 0 0 CHANAFT 0", "event 4 30 0 CHANAFT 5"}));
}

TEST_F(HostStub, MergesAFileByItsPathAndReportsAMissingOne) {
    const std::string path = m_dir + "\\crvmerge.mid";
    {
        const smf::testing::Bytes image = smf::testing::PressureImage();
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(image.data()),
                  static_cast<std::streamsize>(image.size()));
    }
    ASSERT_NO_FATAL_FAILURE(StartHost("--track=7 --quit-after=2"));
    EXPECT_EQ(m_client.Execute("(do (FileMerge \"" + path + "\") )"), 0u);
    EXPECT_EQ(m_client.Execute("(do (FileMerge \"" + m_dir + "\\none.mid\") )"), 0u);
    ASSERT_NO_FATAL_FAILURE(WaitForExit());
    const Lines log = Log();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0], "event 7 0 0 CHANAFT 0");
    EXPECT_EQ(log[1], "event 7 30 0 CHANAFT 5");
    EXPECT_EQ(log[2].rfind(Cat({"error 1:5: cannot open ", m_dir, "\\none.mid: "}), 0), 0u)
        << log[2];
}

// The list-box hand-over: another process queues the numbers, the program reads them back
// through crvcal.dll, which the host finds in its own folder.
TEST_F(HostStub, ReadsTheQueueThroughTheHelperLibrary) {
    const std::string eventName =
        Cat({"hoststub_test_ready_", std::to_string(GetCurrentProcessId())});
    const HANDLE ready = CreateEventA(nullptr, TRUE, FALSE, eventName.c_str());
    m_owner =
        Start(Cat({"\"", WindowsPath(LIST_OWNER_EXE), "\" ", eventName, " 0 -8192 30 8191 60 0"}));
    ASSERT_NE(m_owner, nullptr);
    ASSERT_EQ(WaitForSingleObject(ready, 20000), WAIT_OBJECT_0);
    CloseHandle(ready);

    ASSERT_NO_FATAL_FAILURE(StartHost("--quit-after=2"));
    EXPECT_EQ(m_client.Execute(R"((do
 (long h 0)
 (long t 0)
 (long v 0)
 (= h (dllcall "crvcal.dll" "GetCalListWnd"))
 (= t (dllcall "crvcal.dll" "GetLong" h))
 (while (!= t 2147483647)
  (do
   (= v (dllcall "crvcal.dll" "GetLong" h))
   (insert t 5 WHEEL v)
   (= t (dllcall "crvcal.dll" "GetLong" h)))) ))"),
              0u);
    // A program cannot make the host load a library from a path of its choosing.
    EXPECT_EQ(m_client.Execute("(do (dllcall \"C:\\windows\\system32\\user32.dll\" \"GetLong\"))"),
              0u);
    ASSERT_NO_FATAL_FAILURE(WaitForExit());
    const Lines log = Log();
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0], "event 0 0 5 WHEEL -8192");
    EXPECT_EQ(log[1], "event 0 30 5 WHEEL 8191");
    EXPECT_EQ(log[2], "event 0 60 5 WHEEL 0");
    EXPECT_NE(log[3].find("without a folder"), std::string::npos) << log[3];
}

} // namespace
} // namespace curvio::stub
