#include "host/switch_hot_key.h"

#include "host/host_window.h"
#include "resources/window_messages.h"

static_assert(curvio::HotKey::kRegisterAlt == MOD_ALT);
static_assert(curvio::HotKey::kRegisterControl == MOD_CONTROL);
static_assert(curvio::HotKey::kRegisterShift == MOD_SHIFT);

namespace {

// Restores a minimised window without activating it first, so that the window that comes to the
// front is the one the user last worked in: its open modal dialog, or the window itself.
void BringToFront(HWND window) {
    if (IsIconic(window))
        ShowWindow(window, SW_SHOWNOACTIVATE);
    HWND popup = GetLastActivePopup(window);
    SetForegroundWindow(popup ? popup : window);
}

} // namespace

bool RegisterSwitchHotKey(HWND mainWindow, const curvio::HotKey& key) {
    // Registering the same identifier again would keep the old key as well.
    UnregisterHotKey(mainWindow, kSwitchHotKeyId);
    return RegisterHotKey(mainWindow, kSwitchHotKeyId, key.RegisterModifiers(), key.m_nVirtualKey);
}

void UnregisterSwitchHotKey(HWND mainWindow) {
    UnregisterHotKey(mainWindow, kSwitchHotKeyId);
}

void OnSwitchHotKey(HWND mainWindow, WPARAM id, const std::string& hostProgram) {
    if (id != static_cast<WPARAM>(kSwitchHotKeyId))
        return;
    HWND programFront = GetLastActivePopup(mainWindow);
    if (GetForegroundWindow() != programFront) {
        BringToFront(mainWindow);
        return;
    }
    if (HWND host = FindHostWindow(hostProgram))
        BringToFront(host);
}
