// The process list: every running process with the full path of its program file.
#include "host/process_list.h"

#include "win_test_support.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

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

} // namespace
