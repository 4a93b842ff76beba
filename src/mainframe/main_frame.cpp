#include "mainframe/main_frame.h"

#include "app/curvio_app.h"
#include "core/app/startup_rules.h"
#include "framework/resource_module.h"
#include "resources/resource_ids.h"
#include "resources/window_messages.h"

#include <cstring>

namespace {
// Help context of the question before removing the settings.
constexpr DWORD kCleanupHelpContext = 0x40008;
} // namespace

CMainFrame::CMainFrame()
    : m_settings(GetApp()->Profile()), m_strClassName(LoadResString(IDS_WINDOW_CLASS)) {
    MapCommand(ID_APP_CLEANUP, [this] { OnCleanup(); });
}

const char* CMainFrame::GetFrameClassName() const {
    return m_strClassName.c_str();
}

LRESULT CMainFrame::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_CURVIO_HANDOFF) {
        OnHandoff();
        return 0;
    }
    return CMDIFrameWnd::WindowProc(msg, wParam, lParam);
}

void CMainFrame::OnHandoff() {
    HANDLE block = OpenFileMappingA(FILE_MAP_READ, FALSE, LoadResString(IDS_HANDOFF_BLOCK).c_str());
    if (!block)
        return; // no block: nothing was handed over
    std::string path;
    if (const void* view = MapViewOfFile(block, FILE_MAP_READ, 0, 0, curvio::kHandoffBlockSize)) {
        // The other process wrote the block; never read past it, even without a terminator.
        const char* text = static_cast<const char*>(view);
        path.assign(text, strnlen(text, curvio::kHandoffBlockSize - 1));
        UnmapViewOfFile(view);
    }
    CloseHandle(block);
    if (!path.empty())
        GetApp()->OpenDocumentFile(path.c_str());
}

void CMainFrame::OnCleanup() {
    CCurvioApp* app = GetCurvioApp();
    std::string question =
        FormatResString(IDS_CONFIRM_CLEANUP, app->m_strAppName.c_str(), app->m_strAppName.c_str());
    if (AppMessageBox(question, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2 | MB_HELP,
                      kCleanupHelpContext) != IDYES)
        return;
    app->m_bRemoveSettings = true;
    SendMessage(WM_COMMAND, ID_APP_EXIT);
}
