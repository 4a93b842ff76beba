#include "e2e_process.h"

#include <fstream>
#include <iterator>

namespace e2e {

namespace {
std::string ReadFileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
} // namespace

std::string Quote(const std::string& arg) {
    return "\"" + arg + "\"";
}

CChildProcess::~CChildProcess() {
    Kill();
    if (m_info.hProcess) {
        CloseHandle(m_info.hProcess);
        CloseHandle(m_info.hThread);
    }
}

bool CChildProcess::Start(const std::string& commandLine) {
    STARTUPINFOA si{};
    si.cb = sizeof si;
    std::string line = commandLine;
    return CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si,
                          &m_info) != FALSE;
}

std::optional<DWORD> CChildProcess::WaitExit(DWORD timeoutMs) {
    if (!m_info.hProcess || WaitForSingleObject(m_info.hProcess, timeoutMs) != WAIT_OBJECT_0)
        return std::nullopt;
    DWORD code = 0;
    GetExitCodeProcess(m_info.hProcess, &code);
    return code;
}

bool CChildProcess::Running() const {
    return m_info.hProcess && WaitForSingleObject(m_info.hProcess, 0) == WAIT_TIMEOUT;
}

bool CChildProcess::WaitIdle(DWORD timeoutMs) {
    return m_info.hProcess && WaitForInputIdle(m_info.hProcess, timeoutMs) == 0;
}

void CChildProcess::Kill() {
    if (Running()) {
        TerminateProcess(m_info.hProcess, 1);
        WaitForSingleObject(m_info.hProcess, 5000);
    }
}

::testing::AssertionResult WaitForHostStub(CChildProcess& host) {
    bool shown = false;
    WaitUntil(kProcessStartMs, [&] {
        shown = FindProcessWindow(host.Id(), "CurvioHostStubWindow") != nullptr;
        return shown || !host.Running();
    });
    if (shown)
        return ::testing::AssertionSuccess();
    if (const std::optional<DWORD> code = host.WaitExit(0))
        return ::testing::AssertionFailure() << "the host ended with exit code " << *code;
    return ::testing::AssertionFailure()
           << "the host showed no window in " << kProcessStartMs << " ms";
}

std::optional<std::string> RunForOutput(const std::string& commandLine, DWORD timeoutMs) {
    SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
    HANDLE read = nullptr, write = nullptr;
    if (!CreatePipe(&read, &write, &sa, 0)) {
        ADD_FAILURE() << "no pipe for " << commandLine << ": error " << GetLastError();
        return std::nullopt;
    }
    SetHandleInformation(read, HANDLE_FLAG_INHERIT, 0);
    // The program's error output goes to a file of its own, so that a failure can say why.
    char folder[MAX_PATH] = {};
    char errorPath[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, folder);
    GetTempFileNameA(folder, "err", 0, errorPath);
    HANDLE errors = CreateFileA(errorPath, GENERIC_WRITE, FILE_SHARE_READ, &sa, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_TEMPORARY, nullptr);
    STARTUPINFOA si{};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdOutput = write;
    si.hStdError = errors != INVALID_HANDLE_VALUE ? errors : GetStdHandle(STD_ERROR_HANDLE);
    si.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    PROCESS_INFORMATION pi{};
    std::string line = commandLine;
    const BOOL started =
        CreateProcessA(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, &pi);
    const DWORD startError = GetLastError();
    CloseHandle(write);
    if (errors != INVALID_HANDLE_VALUE)
        CloseHandle(errors);
    std::string output;
    bool ended = false;
    DWORD code = 1;
    if (started) {
        char buffer[4096];
        DWORD n = 0;
        while (ReadFile(read, buffer, sizeof buffer, &n, nullptr) && n > 0)
            output.append(buffer, n);
        ended = WaitForSingleObject(pi.hProcess, timeoutMs) == WAIT_OBJECT_0;
        GetExitCodeProcess(pi.hProcess, &code);
        CloseHandle(pi.hProcess);
        CloseHandle(pi.hThread);
    }
    CloseHandle(read);
    const std::string errorText = ReadFileText(errorPath);
    DeleteFileA(errorPath);
    if (!started) {
        ADD_FAILURE() << "cannot start " << commandLine << ": error " << startError;
        return std::nullopt;
    }
    if (!ended || code != 0) {
        ADD_FAILURE() << commandLine << (ended ? " ended with exit code " : " did not end")
                      << (ended ? std::to_string(code) : std::string()) << "; error output:\n"
                      << errorText;
        return std::nullopt;
    }
    return output;
}

std::vector<std::string> ReadLines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

namespace {

struct WindowSearch {
    DWORD pid;
    const char* className;
    HWND found = nullptr;
};

BOOL CALLBACK MatchWindow(HWND wnd, LPARAM param) {
    auto* search = reinterpret_cast<WindowSearch*>(param);
    DWORD pid = 0;
    GetWindowThreadProcessId(wnd, &pid);
    char name[64] = {};
    GetClassNameA(wnd, name, sizeof name);
    if (pid == search->pid && IsWindowVisible(wnd) && lstrcmpiA(name, search->className) == 0) {
        search->found = wnd;
        return FALSE;
    }
    return TRUE;
}

} // namespace

HWND FindProcessWindow(DWORD pid, const char* className) {
    WindowSearch search{pid, className};
    EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::optional<MessageBoxSeen> WaitForMessageBox(DWORD pid, DWORD timeoutMs) {
    MessageBoxSeen seen;
    const bool found = WaitUntil(timeoutMs, [&] {
        seen.wnd = FindProcessWindow(pid, "#32770");
        // A message box's text is the static control with id 0xFFFF.
        return seen.wnd && GetDlgItem(seen.wnd, 0xFFFF);
    });
    if (!found)
        return std::nullopt;
    char text[2048] = {};
    GetDlgItemTextA(seen.wnd, 0xFFFF, text, sizeof text);
    seen.text = text;
    return seen;
}

void PressButton(HWND dialog, int id) {
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

} // namespace e2e
