#include "options/prop_page_hot_key.h"

#include "framework/docview/file_dialog.h"
#include "framework/system/resource_module.h"
#include "framework/docview/win_app.h"
#include "host/host_window.h"
#include "settings/settings_store.h"
#include "host/switch_hot_key.h"
#include "resources/resource_ids.h"
#include "resources/help_ids.h"

#include <commctrl.h>

#include <string>
#include <vector>

namespace {
// Every control of the page opens the page's own topic.
constexpr DWORD kPageHelpId = 131257;
constexpr UINT kHelpHotKeyTaken = IDH_HOT_KEY_TAKEN;

static_assert(curvio::HotKey::kModShift == HOTKEYF_SHIFT);
static_assert(curvio::HotKey::kModControl == HOTKEYF_CONTROL);
static_assert(curvio::HotKey::kModAlt == HOTKEYF_ALT);

} // namespace

CPropPageHotKey::CPropPageHotKey(CSettings& settings, HWND mainWindow)
    : ttPropertyPageEx(IDD_OPTIONS_HOT_KEY), m_settings(settings), m_hMainWindow(mainWindow) {
    MapNotify(IDC_HOTKEY_KEY, EN_CHANGE, [this] { OnKeyChange(); });
    MapNotify(IDC_HOTKEY_HOST_PROGRAM, EN_CHANGE, [this] { OnHostProgramChange(); });
    MapCommand(IDC_HOTKEY_BROWSE, [this] { OnBrowse(); });
}

bool CPropPageHotKey::OnInitDialog() {
    for (HWND child = GetWindow(m_hWnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        SetWindowContextHelpId(child, kPageHelpId);
    // A key pressed without a modifier becomes Ctrl + key.
    SendDlgItemMessageA(m_hWnd, IDC_HOTKEY_KEY, HKM_SETRULES, HKCOMB_NONE,
                        MAKELPARAM(HOTKEYF_CONTROL, 0));
    m_registered = m_settings.ReadHotKey().value_or(curvio::HotKey{});
    m_edited = m_registered;
    Show(m_registered);
    m_bShowing = true;
    SetDlgItemTextA(m_hWnd, IDC_HOTKEY_HOST_PROGRAM, m_settings.m_strHostProgram.c_str());
    m_bShowing = false;
    return true;
}

void CPropPageHotKey::Show(const curvio::HotKey& key) {
    m_bShowing = true;
    SendDlgItemMessageA(m_hWnd, IDC_HOTKEY_KEY, HKM_SETHOTKEY,
                        MAKEWORD(key.m_nVirtualKey, key.m_nModifiers), 0);
    m_bShowing = false;
}

void CPropPageHotKey::OnKeyChange() {
    if (m_bShowing)
        return;
    const auto shown =
        static_cast<WORD>(SendDlgItemMessageA(m_hWnd, IDC_HOTKEY_KEY, HKM_GETHOTKEY, 0, 0));
    m_edited = {LOBYTE(shown), HIBYTE(shown)};
    SetModified();
}

void CPropPageHotKey::OnHostProgramChange() {
    if (!m_bShowing)
        SetModified();
}

void CPropPageHotKey::OnBrowse() {
    FileDialogOptions options;
    options.filter = FilterFromLines(LoadResString(IDS_HOST_PROGRAM_FILTER));
    options.defaultExtension = "exe";
    options.flags = OFN_FILEMUSTEXIST;
    if (std::optional<std::string> path = RunFileDialog(m_hWnd, options))
        SetDlgItemTextA(m_hWnd, IDC_HOTKEY_HOST_PROGRAM, path->c_str());
}

bool CPropPageHotKey::RegisterEdited() {
    // A cleared control means no switch hot key at all.
    if (m_edited.m_nVirtualKey == 0) {
        UnregisterSwitchHotKey(m_hMainWindow);
        return true;
    }
    return RegisterSwitchHotKey(m_hMainWindow, m_edited);
}

bool CPropPageHotKey::OnApply() {
    m_settings.m_strHostProgram = DialogItemText(m_hWnd, IDC_HOTKEY_HOST_PROGRAM);
    // The host may be another program now: the next switch looks for its window again.
    ForgetHostWindow();
    // The key is stored even when the system then refuses it.
    m_settings.WriteHotKey(m_edited);
    m_settings.m_hotKey = m_settings.ReadHotKey();
    if (RegisterEdited() || m_edited == m_registered) {
        m_registered = m_edited;
        return true;
    }
    // Registering took the previous key away first: give it back, so that the key the page
    // shows again is the one that works.
    if (m_registered.m_nVirtualKey != 0)
        RegisterSwitchHotKey(m_hMainWindow, m_registered);
    AppMessageBox(IDS_HOTKEY_TAKEN, MB_OK | MB_ICONWARNING | MB_HELP, kHelpHotKeyTaken);
    m_edited = m_registered;
    Show(m_registered);
    return true;
}
