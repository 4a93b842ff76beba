// The process list: every running process with the full path of its program file, and the
// 16-bit tasks of an NTVDM process right after it.
#include "host/process_list.h"

#include "win_test_support.h"
#include "win/support/per_test_names.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace {

struct Listed {
    std::map<DWORD, std::string> paths;
    int calls = 0;
    int stopAfter = 0; // 0: never stop
    bool nonZeroTask = false;
};

BOOL CALLBACK Collect(DWORD processId, WORD task, const char* path, LPARAM context) {
    auto& listed = *reinterpret_cast<Listed*>(context);
    ++listed.calls;
    listed.nonZeroTask = listed.nonZeroTask || task != 0;
    listed.paths[processId] = path;
    return listed.stopAfter == 0 || listed.calls < listed.stopAfter;
}

std::string OwnPath() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, sizeof path);
    return path;
}

TEST(ProcessList, ListsThisProcessAndAnotherWithTheFullPathsOfTheirPrograms) {
    ChildProcess host(WinePath(HOSTSTUB_EXE), "");
    ASSERT_TRUE(host.Started());
    Listed listed;
    EXPECT_TRUE(EnumerateProcesses(Collect, reinterpret_cast<LPARAM>(&listed)));
    EXPECT_EQ(listed.calls, static_cast<int>(listed.paths.size())); // each process once
    EXPECT_FALSE(listed.nonZeroTask);
    EXPECT_EQ(listed.paths[GetCurrentProcessId()], OwnPath());
    EXPECT_EQ(listed.paths[host.Id()], WinePath(HOSTSTUB_EXE));
}

TEST(ProcessList, ACallbackThatStopsEndsTheEnumerationAtOnce) {
    for (int stopAfter : {1, 2}) {
        Listed listed;
        listed.stopAfter = stopAfter;
        EXPECT_TRUE(EnumerateProcesses(Collect, reinterpret_cast<LPARAM>(&listed)));
        EXPECT_EQ(listed.calls, stopAfter);
    }
}

using Entry = std::tuple<DWORD, WORD, std::string>;

struct Sequence {
    std::vector<Entry> entries;
    WORD stopAtTask = 0; // 0: never stop
};

BOOL CALLBACK Record(DWORD processId, WORD task, const char* path, LPARAM context) {
    auto& sequence = *reinterpret_cast<Sequence*>(context);
    sequence.entries.emplace_back(processId, task, path);
    return sequence.stopAtTask == 0 || task != sequence.stopAtTask;
}

TEST(ProcessList, TheTasksOfAnNtvdmProcessFollowItAndCanStopTheWholeList) {
    // A running program whose file is called as the system's VDM process.
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / curvio::test::PerTestName("Vdm");
    fs::create_directories(folder);
    const fs::path vdm = folder / "ntvdm.exe";
    fs::copy_file(WinePath(HOSTSTUB_EXE), vdm);
    {
        ChildProcess process(vdm.string(), "");
        ASSERT_TRUE(process.Started());
        std::vector<DWORD> asked;
        // The stand-in for the VDM debugging library takes that program for the VDM.
        const VdmTaskList tasks = [&](DWORD processId, const std::string& path,
                                      const std::function<bool(WORD, const char*)>& visit) {
            if (path != vdm.string())
                return true;
            asked.push_back(processId);
            return visit(0x1111, "C:\\HOST16\\WINCAKE.EXE") && visit(0x2222, "C:\\APP16.EXE");
        };
        const std::vector<Entry> expected{{process.Id(), 0, vdm.string()},
                                          {process.Id(), 0x1111, "C:\\HOST16\\WINCAKE.EXE"},
                                          {process.Id(), 0x2222, "C:\\APP16.EXE"}};
        Sequence all;
        EXPECT_TRUE(EnumerateProcesses(Record, reinterpret_cast<LPARAM>(&all), tasks));
        EXPECT_EQ(asked, std::vector<DWORD>{process.Id()});
        const auto at = std::find(all.entries.begin(), all.entries.end(), expected.front());
        ASSERT_NE(at, all.entries.end());
        ASSERT_LE(expected.size(), static_cast<size_t>(all.entries.end() - at));
        EXPECT_EQ(std::vector<Entry>(at, at + 3), expected);

        // A task the callback stops at ends the whole list.
        Sequence stopped;
        stopped.stopAtTask = 0x1111;
        EXPECT_TRUE(EnumerateProcesses(Record, reinterpret_cast<LPARAM>(&stopped), tasks));
        ASSERT_FALSE(stopped.entries.empty());
        EXPECT_EQ(stopped.entries.back(), expected[1]);

        // The system has no VDM here: a program of that name elsewhere runs no tasks.
        Listed listed;
        EXPECT_TRUE(EnumerateProcesses(Collect, reinterpret_cast<LPARAM>(&listed)));
        EXPECT_EQ(listed.paths[process.Id()], vdm.string());
        EXPECT_FALSE(listed.nonZeroTask);
    }
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

} // namespace
