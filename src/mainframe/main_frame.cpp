#include "mainframe/main_frame.h"

#include "app/curvio_app.h"
#include "core/app/startup_rules.h"
#include "framework/app_prompt.h"
#include "framework/resource_module.h"
#include "mainframe/settings/launch_entry.h"
#include "resources/resource_ids.h"
#include "resources/window_messages.h"

#include <cstring>
#include <vector>

namespace {
// Help context of the question before removing the settings.
constexpr DWORD kCleanupHelpContext = 0x40008;

curvio::AcceleratorTable EntriesOf(HACCEL table) {
    const int count = table ? CopyAcceleratorTableA(table, nullptr, 0) : 0;
    std::vector<ACCEL> accels(static_cast<size_t>(count));
    if (count > 0)
        CopyAcceleratorTableA(table, accels.data(), count);
    curvio::AcceleratorTable entries;
    for (const ACCEL& a : accels)
        entries.push_back({a.fVirt, 0, a.key, a.cmd});
    return entries;
}

// Nothing for an empty table: the program then translates no keys.
HACCEL CreateTable(const curvio::AcceleratorTable& entries) {
    std::vector<ACCEL> accels;
    for (const curvio::AcceleratorEntry& e : entries)
        accels.push_back({e.m_fVirt, e.m_key, e.m_cmd});
    return accels.empty() ? nullptr
                          : CreateAcceleratorTableA(accels.data(), static_cast<int>(accels.size()));
}
} // namespace

CMainFrame::CMainFrame()
    : m_settings(GetApp()->Profile()), m_hostLink(AppPrompt()),
      m_strClassName(LoadResString(IDS_WINDOW_CLASS)) {
    MapCommand(ID_APP_CLEANUP, [this] { OnCleanup(); });
    m_settings.ReadAtConstruction();
}

CMainFrame::~CMainFrame() {
    if (m_hAccelTable)
        DestroyAcceleratorTable(m_hAccelTable);
    m_settings.WriteAtDestruction();
}

bool CMainFrame::LoadFrame(UINT resourceId, DWORD style, HWND parent, CCreateContext* context) {
    if (!CMDIFrameWnd::LoadFrame(resourceId, style, parent, context))
        return false;
    // The frame's table from here on is always one the frame created and destroys.
    const HACCEL builtIn = m_hAccelTable;
    const std::optional<curvio::AcceleratorTable> stored = m_settings.ReadAccelerators();
    HACCEL table = stored ? CreateTable(*stored) : nullptr;
    if (stored && (table || stored->empty())) {
        m_settings.m_accelerators = *stored;
    } else {
        m_settings.m_accelerators = EntriesOf(builtIn);
        table = CreateTable(m_settings.m_accelerators);
    }
    m_hAccelTable = table;
    return true;
}

int CMainFrame::OnCreate(CREATESTRUCTA* create) {
    if (CMDIFrameWnd::OnCreate(create) == -1)
        return -1;
    ApplyLaunchEntry();
    m_settings.ReadAtWindowCreation();
    m_settings.PlaceMainWindow(m_hWnd);
    ComputeCanvas();
    return 0;
}

void CMainFrame::ApplyLaunchEntry() {
    const CCurvioApp* app = GetCurvioApp();
    UpdateLaunchEntry(
        m_settings.m_general.m_bLaunchEntry,
        BuildLaunchEntryTexts(app->m_strExePath, app->m_strHelpFilePath, app->m_dwResourceVersion));
}

void CMainFrame::ComputeCanvas() {
    m_canvas =
        m_settings.CanvasGeometry(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    m_canvasBitmapInfo =
        curvio::BuildCanvasBitmapInfo(m_canvas, curvio::PaletteOf(m_settings.m_ResolvedColors));
}

void CMainFrame::OnSize(UINT type, int cx, int cy) {
    CMDIFrameWnd::OnSize(type, cx, cy);
    m_settings.RememberMainWindowRect(m_hWnd);
}

void CMainFrame::OnClose() {
    // The settings are written before the documents are asked to close, so they are kept
    // even when the user then cancels the close.
    m_settings.WriteAtClose(IsZoomed(m_hWnd) != FALSE, GetCurvioApp()->m_dwResourceVersion);
    CMDIFrameWnd::OnClose();
}

const char* CMainFrame::GetFrameClassName() const {
    return m_strClassName.c_str();
}

LRESULT CMainFrame::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_CURVIO_HANDOFF:
        OnHandoff();
        return 0;
    case WM_MOVE:
        m_settings.RememberMainWindowRect(m_hWnd);
        break;
    case WM_SYSCOLORCHANGE:
        m_settings.ResolveColors();
        ComputeCanvas();
        break;
    case WM_DISPLAYCHANGE:
        ComputeCanvas();
        break;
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
