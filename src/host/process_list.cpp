#include "host/process_list.h"

#include <tlhelp32.h>

#include <string>
#include <vector>

namespace {

// The longest path the system gives, so a program in a deep folder still has its path.
constexpr DWORD kLongestPath = 32768;

// Empty when the process cannot be opened (access denied, or it has ended since the snapshot).
std::string ExecutablePath(DWORD processId, std::vector<char>& buffer) {
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
    if (!process)
        return {};
    DWORD length = static_cast<DWORD>(buffer.size());
    std::string path;
    if (QueryFullProcessImageNameA(process, 0, buffer.data(), &length))
        path.assign(buffer.data(), length);
    CloseHandle(process);
    return path;
}

} // namespace

bool EnumerateProcesses(ProcessCallback callback, LPARAM context) {
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return false;
    std::vector<char> buffer(kLongestPath);
    PROCESSENTRY32 entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32First(snapshot, &entry); more;
         entry.dwSize = sizeof entry, more = Process32Next(snapshot, &entry)) {
        const std::string path = ExecutablePath(entry.th32ProcessID, buffer);
        if (!callback(entry.th32ProcessID, 0, path.c_str(), context))
            break;
    }
    CloseHandle(snapshot);
    return true;
}
