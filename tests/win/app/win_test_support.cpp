/*
 * Starts the program as a child process, finds its windows from outside and reads texts, resource
 * strings and screen pictures. The window searches run through one callback, Collect, which fills
 * a Search record; the finders for main, dialog and document windows build on those lists. Windows
 * of another process appear in their own time, so WaitForWindow repeats a finder until it succeeds
 * or time runs out. A test has to keep its ChildProcess alive while it looks at the windows,
 * because the destructor ends the program.
 */
#include "win_test_support.h"

#include "core/settings/general_options.h"

#include <cstdio>

// "/tmp/a.exe" becomes "Z:\tmp\a.exe", as Wine by default maps drive Z: to the Linux root. The
// path must be absolute.
std::string WinePath(const std::string& linuxPath) {
    std::string path = "Z:" + linuxPath;
    for (char& c : path)
        if (c == '/')
            c = '\\';
    return path;
}

ChildProcess::ChildProcess(const std::string& exe, const std::string& arguments, int showCommand,
                           const std::string& folder) {
    // The quotes keep a program path with blanks in one piece. The arguments are added as they
    // are, so callers quote them where needed.
    std::string commandLine = "\"" + exe + "\"" + (arguments.empty() ? "" : " " + arguments);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    // SW_HIDE is 0 and a valid command, so a negative number stands for "none".
    if (showCommand >= 0) {
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = static_cast<WORD>(showCommand);
    }
    // CreateProcessA may write to the command line, hence the modifiable buffer. On failure m_info
    // is cleared, which makes Started false and lets the destructor return early.
    if (!CreateProcessA(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        folder.empty() ? nullptr : folder.c_str(), &startup, &m_info))
        m_info = {};
}

ChildProcess::~ChildProcess() {
    if (!m_info.hProcess)
        return;
    // A timeout of 0 merely asks whether the process is still running.
    if (WaitForSingleObject(m_info.hProcess, 0) == WAIT_TIMEOUT) {
        TerminateProcess(m_info.hProcess, 99);
        // TerminateProcess does not wait for the end, so this gives the process up to five seconds
        // to be gone.
        WaitForSingleObject(m_info.hProcess, 5000);
    }
    CloseHandle(m_info.hThread);
    CloseHandle(m_info.hProcess);
}

DWORD ChildProcess::Wait(DWORD timeoutMs) {
    if (WaitForSingleObject(m_info.hProcess, timeoutMs) != WAIT_OBJECT_0)
        return STILL_ACTIVE;
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(m_info.hProcess, &code);
    return code;
}

std::vector<std::uint8_t> GeneralOptionsWithoutStartupTips() {
    curvio::GeneralOptions options;
    options.m_bTipsAtStartup = false;
    const auto bytes = options.ToBytes();
    return {bytes.begin(), bytes.end()};
}

HWND WaitForWindow(const std::function<HWND()>& find, DWORD timeoutMs) {
    DWORD start = GetTickCount();
    for (;;) {
        if (HWND window = find())
            return window;
        // Unsigned subtraction survives the wrap of the tick count: from 0xFFFFFFF0 to 0x10 gives
        // 32 ms. As find runs before this check, a timeout of 0 still makes one attempt.
        if (GetTickCount() - start > timeoutMs)
            return nullptr;
        Sleep(50);
    }
}

namespace {
struct Search {
    // 0 accepts windows of any process, as ChildWindows uses it.
    DWORD processId;
    const char* className;
    std::vector<HWND> found;
};

BOOL CALLBACK Collect(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<Search*>(data);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    char name[256] = {};
    GetClassNameA(window, name, sizeof name);
    if ((search->processId == 0 || process == search->processId) &&
        lstrcmpiA(name, search->className) == 0)
        search->found.push_back(window);
    return TRUE;
}
} // namespace

std::vector<HWND> TopLevelWindows(DWORD processId, const char* className) {
    Search search{processId, className, {}};
    EnumWindows(Collect, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::vector<HWND> ChildWindows(HWND parent, const char* className) {
    Search search{0, className, {}};
    // EnumChildWindows also goes down into children of children, so the result holds deeper
    // descendants too.
    EnumChildWindows(parent, Collect, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::string WindowText(HWND window) {
    char text[2048] = {};
    // WM_GETTEXT is sent because GetWindowText does not fetch a control's text from another
    // process. A hung window gives an empty string instead of blocking the test.
    SendMessageTimeoutA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text),
                        SMTO_ABORTIFHUNG, 5000, nullptr);
    return text;
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

std::string ResourceText(const std::string& module, UINT id) {
    char text[1024] = {};
    if (HMODULE resources = LoadLibraryExA(module.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE)) {
        LoadStringA(resources, id, text, sizeof text);
        FreeLibrary(resources);
    }
    return text;
}

HWND MainWindowOf(DWORD processId) {
    auto windows = TopLevelWindows(processId, "CurvioWindowClass");
    return windows.empty() ? nullptr : windows.front();
}

HWND WaitForShownMainWindow(DWORD processId, DWORD timeoutMs) {
    return WaitForWindow(
        [processId] {
            // Looked up afresh at each poll, so a window that is created hidden and shown later is
            // still found.
            HWND main = MainWindowOf(processId);
            return main && IsWindowVisible(main) ? main : nullptr;
        },
        timeoutMs);
}

HWND VisibleDialogOf(DWORD processId) {
    for (HWND box : TopLevelWindows(processId, "#32770"))
        if (IsWindowVisible(box))
            return box;
    return nullptr;
}

std::vector<HWND> DocumentWindows(HWND main) {
    std::vector<HWND> documents;
    for (HWND client : ChildWindows(main, "MDIClient"))
        for (HWND child : ChildWindows(client, "CurvioMDIChild"))
            documents.push_back(child);
    return documents;
}

bool SaveScreenshot(HWND wnd, const std::string& path) {
    RECT rect{};
    GetWindowRect(wnd, &rect);
    int width = rect.right - rect.left;
    int height = rect.bottom - rect.top;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A positive height makes the rows run bottom-up, which is the order in a BMP file.
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    // Copied from the screen, so a window lying in front shows up in the picture.
    BitBlt(memory, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY);
    // GDI may batch its drawing; the flush completes it before the bits are read directly.
    GdiFlush();
    // Rows are padded to four bytes: a width of 5 needs 15 bytes and takes 16.
    int stride = (width * 3 + 3) & ~3;
    BITMAPFILEHEADER file{};
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof file + sizeof info.bmiHeader;
    file.bfSize = file.bfOffBits + static_cast<DWORD>(stride * height);
    bool written = false;
    if (FILE* out = std::fopen(path.c_str(), "wb")) {
        written = std::fwrite(&file, sizeof file, 1, out) == 1 &&
                  std::fwrite(&info.bmiHeader, sizeof info.bmiHeader, 1, out) == 1 &&
                  std::fwrite(bits, static_cast<size_t>(stride) * height, 1, out) == 1;
        // The file is closed whatever happened before, and a failure to flush its last data counts
        // as a failed write.
        written = std::fclose(out) == 0 && written;
    }
    // A bitmap cannot be deleted while it is selected into a device context, so the old one goes
    // back first.
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return written;
}
