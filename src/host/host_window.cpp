/*
 * Finds the host's window in two passes. EnumWindows first offers each top-level window to a
 * HostSearchMap; EnumerateProcesses then goes through the running processes until one has the
 * host's path and a window in that map. The result stays in one process-wide variable, which
 * FindHostWindow reuses while the handle still names a window and ForgetHostWindow clears.
 */
#include "host/host_window.h"

#include "core/hostswitch/host_search_map.h"
#include "host/process_list.h"

#include <cstdint>

namespace {

// The host's window for the whole process, as every main-frame instance switches to the same.
HWND g_hostWindow = nullptr;

curvio::WindowFacts FactsOf(HWND window) {
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    return {reinterpret_cast<std::uintptr_t>(window), processId, IsWindowVisible(window) != FALSE,
            GetParent(window) != nullptr, IsWindowEnabled(window) != FALSE};
}

BOOL CALLBACK OfferWindow(HWND window, LPARAM map) {
    HWND popup = GetLastActivePopup(window);
    reinterpret_cast<curvio::HostSearchMap*>(map)->Offer(FactsOf(window),
                                                         FactsOf(popup ? popup : window));
    // TRUE keeps the enumeration going, so the map sees the windows of all processes before any
    // path is compared.
    return TRUE;
}

std::wstring Wide(const std::string& text) {
    // The explicit length leaves out a terminating zero; an empty text gives length 0 and an empty
    // result.
    const int length =
        MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
    return wide;
}

// File names compare as the file system does: case-insensitive, character by character (not by
// the user's collation, which would take "a-b" near "ab"). An empty path names no program.
bool SameProgram(const std::string& path, const std::wstring& hostProgram) {
    if (path.empty() || hostProgram.empty())
        return false;
    const std::wstring wide = Wide(path);
    return CompareStringOrdinal(wide.data(), static_cast<int>(wide.size()), hostProgram.data(),
                                static_cast<int>(hostProgram.size()), TRUE) == CSTR_EQUAL;
}

struct ProcessSearch {
    const curvio::HostSearchMap& windows;
    std::wstring hostProgram;
    HWND found = nullptr;
};

BOOL CALLBACK MatchProcess(DWORD processId, WORD, const char* path, LPARAM context) {
    auto& search = *reinterpret_cast<ProcessSearch*>(context);
    if (!SameProgram(path, search.hostProgram))
        return TRUE;
    // A matching process without a window in the map does not end the search, as another instance
    // of the same program may have one.
    const std::optional<std::uintptr_t> window = search.windows.WindowOf(processId);
    if (!window)
        return TRUE;
    search.found = reinterpret_cast<HWND>(*window);
    return FALSE;
}

} // namespace

HWND FindHostWindow(const std::string& hostProgram) {
    if (g_hostWindow && IsWindow(g_hostWindow))
        return g_hostWindow;
    g_hostWindow = nullptr;
    curvio::HostSearchMap windows;
    EnumWindows(OfferWindow, reinterpret_cast<LPARAM>(&windows));
    // The host path is widened once here, while SameProgram widens each process's path as it
    // comes.
    ProcessSearch search{windows, Wide(hostProgram)};
    EnumerateProcesses(MatchProcess, reinterpret_cast<LPARAM>(&search));
    g_hostWindow = search.found;
    return g_hostWindow;
}

void ForgetHostWindow() {
    g_hostWindow = nullptr;
}
