/*
 * Finds the running instance's window, brings it forward and passes it a path through a named
 * memory block. The receiver is told by a message that carries no data, so the block must be
 * filled before the message goes out.
 */
#include "app/single_instance.h"

#include "core/app/startup_rules.h"
#include "resources/window_messages.h"

#include <cstring>

namespace {
// 100 tries 50 ms apart make a wait of about five seconds.
constexpr int kFindAttempts = 100;
constexpr DWORD kFindInterval = 50;
constexpr DWORD kLockTimeout = 30000;
} // namespace

HWND FindFirstInstance(const std::string& windowClass) {
    for (int attempt = 0; attempt < kFindAttempts; ++attempt) {
        if (HWND window = FindWindowA(windowClass.c_str(), nullptr))
            return window;
        Sleep(kFindInterval);
    }
    return nullptr;
}

void BringToFront(HWND window) {
    if (IsIconic(window))
        OpenIcon(window);
    if (!IsWindowEnabled(window))
        window = GetLastActivePopup(window);
    SetForegroundWindow(window);
}

bool HandOffPath(HWND firstInstance, const std::string& blockName, const std::string& path) {
    HANDLE lock = CreateMutexA(nullptr, FALSE, (blockName + ".lock").c_str());
    if (!lock)
        return false;
    DWORD wait = WaitForSingleObject(lock, kLockTimeout);
    // An abandoned mutex is owned by the waiter too: its last holder ended without releasing it.
    if (wait != WAIT_OBJECT_0 && wait != WAIT_ABANDONED) {
        CloseHandle(lock);
        return false;
    }
    bool sent = false;
    HANDLE block = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                      curvio::kHandoffBlockSize, blockName.c_str());
    if (block) {
        if (void* view = MapViewOfFile(block, FILE_MAP_WRITE, 0, 0, curvio::kHandoffBlockSize)) {
            const auto image = curvio::WriteHandoffBlock(path);
            std::memcpy(view, image.data(), image.size());
            // SendMessageA returns only after the window has handled the message, so the block
            // stays mapped while it is read; posting would not ensure that.
            SendMessageA(firstInstance, WM_CURVIO_HANDOFF, 0, 0);
            UnmapViewOfFile(view);
            sent = true;
        }
        CloseHandle(block);
    }
    ReleaseMutex(lock);
    CloseHandle(lock);
    return sent;
}
