#include "host/process_list.h"

#include <tlhelp32.h>
#include <vdmdbg.h>

#include <string>
#include <string_view>
#include <vector>

// The processes come from the tool-help snapshot, and each path from the process itself with
// limited query rights. The program needs Windows 7 or later, where the snapshot and the
// process-status library's EnumProcesses read the same list of the system's processes. The
// limited rights open more processes than the reading rights GetModuleFileNameEx needs, and a
// 32-bit program gets the paths of 64-bit processes too, whose modules it cannot read. Only the
// 16-bit Windows programs are not in the snapshot: on 32-bit Windows they run as tasks inside
// the NTVDM process, which the VDM debugging library lists.

namespace {

// The longest path the system gives, so a program in a deep folder still has its path.
constexpr DWORD kLongestPath = 32768;

constexpr std::string_view kVdmProgram = "NTVDM.EXE";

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

// The system's VDM: its NTVDM program in the system folder. Only 32-bit Windows has one, so a
// 64-bit program, or a 32-bit one on 64-bit Windows, never looks for 16-bit tasks (and never
// loads the VDM debugging library).
std::string SystemVdmProgram() {
#ifdef _WIN64
    return {};
#else
    BOOL wow64 = FALSE;
    if (!IsWow64Process(GetCurrentProcess(), &wow64) || wow64)
        return {};
    char folder[MAX_PATH] = {};
    const UINT length = GetSystemDirectoryA(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return {};
    return std::string(folder, length) + "\\" + std::string(kVdmProgram);
#endif
}

bool SamePath(const std::string& a, const std::string& b) {
    return !a.empty() &&
           CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, a.data(), static_cast<int>(a.size()),
                          b.data(), static_cast<int>(b.size())) == CSTR_EQUAL;
}

using TaskVisitor = std::function<bool(WORD task, const char* path)>;

BOOL WINAPI VisitTask(DWORD, WORD, WORD task, PSZ, PSZ fileName, LPARAM visitor) {
    // The library goes on while the callback answers FALSE.
    return (*reinterpret_cast<const TaskVisitor*>(visitor))(task, fileName ? fileName : "") ? FALSE
                                                                                            : TRUE;
}

// The 16-bit tasks the system's VDM debugging library lists, loaded from the system folder only
// and only while there is a VDM to ask about.
class CSystemVdmTasks {
public:
    CSystemVdmTasks() : m_vdmProgram(SystemVdmProgram()) {}
    CSystemVdmTasks(const CSystemVdmTasks&) = delete;
    CSystemVdmTasks& operator=(const CSystemVdmTasks&) = delete;
    ~CSystemVdmTasks() {
        if (m_library)
            FreeLibrary(m_library);
    }

    bool List(DWORD processId, const std::string& path, const TaskVisitor& visit) {
        if (!SamePath(m_vdmProgram, path) || !Load())
            return true;
        bool stopped = false;
        const TaskVisitor watch = [&](WORD task, const char* taskPath) {
            stopped = !visit(task, taskPath);
            return !stopped;
        };
        m_enumTasks(processId, VisitTask, reinterpret_cast<LPARAM>(&watch));
        return !stopped;
    }

private:
    bool Load() {
        if (!m_library) {
            const std::string folder = m_vdmProgram.substr(0, m_vdmProgram.rfind('\\'));
            m_library = LoadLibraryA((folder + "\\VDMDBG.DLL").c_str());
            if (m_library)
                m_enumTasks = reinterpret_cast<VDMENUMTASKWOWEXPROC>(
                    reinterpret_cast<void*>(GetProcAddress(m_library, "VDMEnumTaskWOWEx")));
        }
        return m_enumTasks != nullptr;
    }

    std::string m_vdmProgram;
    HMODULE m_library = nullptr;
    VDMENUMTASKWOWEXPROC m_enumTasks = nullptr;
};

} // namespace

bool EnumerateProcesses(ProcessCallback callback, LPARAM context) {
    CSystemVdmTasks system;
    return EnumerateProcesses(
        callback, context,
        [&system](DWORD processId, const std::string& path, const TaskVisitor& visit) {
            return system.List(processId, path, visit);
        });
}

bool EnumerateProcesses(ProcessCallback callback, LPARAM context, const VdmTaskList& tasks) {
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return false;
    std::vector<char> buffer(kLongestPath);
    PROCESSENTRY32 entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32First(snapshot, &entry); more;
         entry.dwSize = sizeof entry, more = Process32Next(snapshot, &entry)) {
        const DWORD processId = entry.th32ProcessID;
        const std::string path = ExecutablePath(processId, buffer);
        if (!callback(processId, 0, path.c_str(), context))
            break;
        if (tasks && !tasks(processId, path, [&](WORD task, const char* taskPath) {
                return callback(processId, task, taskPath, context) != FALSE;
            }))
            break;
    }
    CloseHandle(snapshot);
    return true;
}
