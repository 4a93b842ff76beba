/*
 * Takes the program from start to exit and shows its message boxes. InitInstance loads the
 * resource module first, because the strings used by the later steps come from it, then decides by
 * a named mutex whether to go on or to hand its file to the running instance. A first instance
 * sets up OLE, the registry key, the document template and the main frame before it carries out
 * the command line and shows the window. ExitInstance releases what was acquired, guided by the
 * members that InitInstance set, and frees the resource module last.
 */
#include "app/curvio_app.h"

#include "app/about_dialog.h"
#include "common/clipboard_format.h"
#include "app/curvio_command_line_info.h"
#include "common/shell_services.h"
#include "app/single_instance.h"
#include "core/app/startup_rules.h"
#include "core/path_parts.h"
#include "docframe/child_frame.h"
#include "document/curve_file_dialog.h"
#include "document/curvio_doc.h"
#include "editor/curvio_view.h"
#include "framework/docview/doc_template.h"
#include "framework/docview/document.h"
#include "framework/system/registry_key.h"
#include "framework/system/resource_module.h"
#include "framework/docview/shell_file_type.h"
#include "framework/system/version_info.h"
#include "framework/docview/view.h"
#include "framework/docview/app_prompt.h"
#include "framework/system/resource_format.h"
#include "mainframe/main_frame.h"
#include "resources/resource_ids.h"

#include <ole2.h>
#include <shlobj.h>

namespace {
// The one text of the program that cannot come from the resource module.
const char kMissingResourcesText[] =
    "Curvio could not find the file 'crvres.dll'.\r\nIt is required to run Curvio.";
const char kMissingResourcesCaption[] = "Error";
} // namespace

CCurvioApp* GetCurvioApp() {
    // The cast holds because the process's one application object is a CCurvioApp.
    return static_cast<CCurvioApp*>(GetApp());
}

CMainFrame* CCurvioApp::MainFrame() const {
    // InitInstance stores a CMainFrame here; before that the result is null.
    return static_cast<CMainFrame*>(m_pMainWnd);
}

// The application object is global, so this runs before WinMain, when no resource module is loaded
// yet.
CCurvioApp::CCurvioApp() : m_dwComCtlVersion(LibraryFileVersionMS("comctl32.dll")) {
    MapCommand(ID_APP_ABOUT, [this] { OnAppAbout(); });
}

bool CCurvioApp::LoadResourceModule() {
    // The full path ties the load to the program's own folder instead of the DLL search order.
    std::string path = std::string(curvio::SplitPath(m_strExePath).folder) + "\\crvres.dll";
    m_hResourceModule = LoadLibraryA(path.c_str());
    if (!m_hResourceModule) {
        MessageBoxA(nullptr, kMissingResourcesText, kMissingResourcesCaption, MB_ICONERROR);
        return false;
    }
    SetResourceHandle(m_hResourceModule);
    m_dwResourceVersion = ModuleFileVersionMS(m_hResourceModule);
    return true;
}

bool CCurvioApp::InitInstance() {
    m_bRemoveSettings = false;
    if (!LoadResourceModule())
        return false;

    char temp[MAX_PATH + 1] = {};
    DWORD length = GetTempPathA(sizeof temp, temp);
    // GetTempPathA returns the size it needs when the buffer is too small, so a length that does
    // not fit is replaced by 0 and never used to read past the buffer.
    m_strTempMergePath =
        curvio::TempMergePath(std::string(temp, length < sizeof temp ? length : 0));

    // The mutex is never owned; its existence alone marks a running instance. CreateMutexA
    // succeeds for an existing name too, so GetLastError must be asked before any other call can
    // change it.
    m_hMutex = CreateMutexA(nullptr, FALSE, LoadResString(IDS_WINDOW_CLASS).c_str());
    if (m_hMutex && GetLastError() == ERROR_ALREADY_EXISTS) {
        HandOffToFirstInstance();
        CloseHandle(m_hMutex);
        m_hMutex = nullptr;
        return false;
    }
    // If the mutex could not be made, the program still starts but does not count as the first
    // instance, so ExitInstance leaves the merge file alone.
    m_bFirstInstance = m_hMutex != nullptr;

    if (CurvioClipboardFormat() == 0)
        return false;
    if (FAILED(OleInitialize(nullptr)))
        return false;
    // S_FALSE also counts as success and needs its OleUninitialize, so the flag is set for both.
    m_bOleInitialized = true;

    // The key must be set before the recent files and the profile values are read.
    SetRegistryKey(IDS_REGISTRY_KEY);
    LoadRecentFileList(0, "Recent File List", "File%d", 4, 30);
    m_nPreviewPages = GetProfileInt("Settings", "PreviewPages", 0);

    // Curve documents open in the child frame with its rulers and the editor view.
    AddDocTemplate(MakeDocTemplate<CCurvioDoc, CChildFrame, CCurvioView>(IDR_CURVETYPE));
    m_hDocMenu = GetFirstDocTemplate()->m_hMenuShared;
    m_hDocSubMenu = m_hDocMenu ? GetSubMenu(m_hDocMenu, 1) : nullptr;

    auto* frame = new CMainFrame;
    // Read before the window is made; the start-up choices further down depend on these options.
    frame->m_settings.ReadGeneralOptions();
    if (!frame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, nullptr)) {
        delete frame;
        return false;
    }
    m_pMainWnd = frame;
    EnableShellOpen();
    RegisterDocumentFileType();

    CCurvioCommandLineInfo commandLine;
    ParseCommandLine(commandLine);
    // Remembered before the command may be changed: with new documents at start-up turned off,
    // FileNew becomes FileNothing, yet the tips below are still shown.
    bool askedForNew = commandLine.m_nShellCommand == CCommandLineInfo::FileNew;
    if (askedForNew && !MainFrame()->m_settings.m_general.m_bNewDocAtStartup)
        commandLine.m_nShellCommand = CCommandLineInfo::FileNothing;
    if (!ProcessShellCommand(commandLine))
        return false;

    m_hHandCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32649));
    // The resource module's cursor stands in when the system one cannot be loaded.
    if (!m_hHandCursor)
        m_hHandCursor = LoadCursorA(m_hResourceModule, MAKEINTRESOURCEA(IDC_HAND_FALLBACK));

    // Shown only after the command line is carried out, so a document it opens is already in
    // place.
    ShowMainWindow(commandLine.m_bStartSwitch);

    if (MainFrame()->m_settings.m_general.m_bTipsAtStartup && askedForNew)
        MainFrame()->SendMessage(WM_COMMAND, ID_HELP_TIPS);
    return true;
}

void CCurvioApp::HandOffToFirstInstance() {
    HWND first = FindFirstInstance(LoadResString(IDS_WINDOW_CLASS));
    if (!first)
        return;
    // The running window comes forward even when there is no file to pass on.
    BringToFront(first);
    CCurvioCommandLineInfo commandLine;
    ParseCommandLine(commandLine);
    if (commandLine.m_nShellCommand != CCommandLineInfo::FileOpen)
        return;
    // The first instance has its own working folder: a relative name must travel as a full path.
    std::string path = commandLine.m_strFileName;
    char full[MAX_PATH];
    DWORD length = GetFullPathNameA(path.c_str(), sizeof full, full, nullptr);
    // The call returns 0 on failure and the needed size when the buffer is too small; in both
    // cases the name is sent as it was given.
    if (length > 0 && length < sizeof full)
        path.assign(full, length);
    HandOffPath(first, LoadResString(IDS_HANDOFF_BLOCK), path);
}

void CCurvioApp::ShowMainWindow(bool startSwitch) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    GetStartupInfoA(&startup);
    // The launcher's show command has meaning only when STARTF_USESHOWWINDOW is set, so the flag
    // is passed along with it.
    bool maximized =
        curvio::ShowMaximized(MainFrame()->m_settings.m_layout.m_bMaximized, startSwitch,
                              (startup.dwFlags & STARTF_USESHOWWINDOW) != 0, startup.wShowWindow);
    ShowWindow(MainFrame()->m_hWnd, maximized ? SW_SHOWMAXIMIZED : SW_SHOWDEFAULT);
    UpdateWindow(MainFrame()->m_hWnd);
}

int CCurvioApp::ExitInstance() {
    int exitCode = CWinApp::ExitInstance();
    if (m_hMutex) {
        // Once the last handle is closed the name is free, and the next start counts as a first
        // instance.
        CloseHandle(m_hMutex);
        m_hMutex = nullptr;
    }
    // A second instance must not take away a merge file the first one has just handed over.
    if (m_bFirstInstance && !m_strTempMergePath.empty() &&
        GetFileAttributesA(m_strTempMergePath.c_str()) != INVALID_FILE_ATTRIBUTES)
        DeleteFileA(m_strTempMergePath.c_str());
    // Must come before the resource module is freed, since the removal loads strings from it.
    if (m_bRemoveSettings)
        RemoveSettings();
    if (m_bOleInitialized) {
        OleUninitialize();
        m_bOleInitialized = false;
    }
    if (m_hResourceModule) {
        // Cleared before FreeLibrary so that no later lookup uses an unloaded module.
        SetResourceHandle(nullptr);
        FreeLibrary(m_hResourceModule);
        m_hResourceModule = nullptr;
    }
    return exitCode;
}

void CCurvioApp::RemoveSettings() {
    UnregisterShellFileTypes();
    Unregister();
    DelRegTree(HKEY_LOCAL_MACHINE, LoadResString(IDS_LAUNCH_ENTRY_KEY));
    // Tells the shell to drop its cached file associations, so it follows the removal of the file
    // types above.
    SHChangeNotify(SHCNE_ASSOCCHANGED, SHCNF_FLUSHNOWAIT, nullptr, nullptr);
    if (ShowResMessage(AppPrompt(), IDS_CLEANUP_DONE,
                       {m_strAppName, m_strAppName, curvio::SplitPath(m_strExePath).folder},
                       MB_YESNO | MB_ICONINFORMATION) == IDYES)
        SelectProgramInExplorer(nullptr);
}

void CCurvioApp::RegisterDocumentFileType() {
    // The short form keeps blanks out of the open command the shell runs.
    if (CDocTemplate* docTemplate = GetFirstDocTemplate())
        RegisterShellFileType(DocumentFileTypeOf(*docTemplate), ShortPathOrLong(m_strExePath));
}

void CCurvioApp::UnregisterShellFileTypes() {
    for (const auto& docTemplate : DocTemplates())
        UnregisterShellFileType(DocumentFileTypeOf(*docTemplate));
}

int CCurvioApp::DoMessageBox(const char* text, UINT type, UINT helpId) {
    EnableModeless(false);
    HWND owner = m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr;
    // With a dialog open, the box must belong to that dialog and not to the main window behind it.
    if (owner)
        owner = GetLastActivePopup(owner);
    curvio::MessageBoxStyle style = curvio::ChooseMessageBoxStyle(type);
    std::string caption;
    switch (style.caption) {
    case curvio::MessageCaption::Error:
        caption = LoadResString(IDS_CAPTION_ERROR);
        break;
    case curvio::MessageCaption::Question:
        caption = LoadResString(IDS_CAPTION_QUESTION);
        break;
    case curvio::MessageCaption::Warning:
        caption = LoadResString(IDS_CAPTION_WARNING);
        break;
    case curvio::MessageCaption::Information:
        caption = LoadResString(IDS_CAPTION_INFORMATION);
        break;
    case curvio::MessageCaption::ApplicationName:
        caption = m_strAppName;
        break;
    }
    // MessageBoxA runs its own message loop, so another box can open meanwhile; saving and
    // restoring the context gives the outer box its own help topic back. A helpId of 0 keeps the
    // current context.
    DWORD previousContext = m_dwPromptContext;
    if (helpId != 0)
        m_dwPromptContext = helpId;
    int result = MessageBoxA(owner, text, caption.c_str(), style.type);
    m_dwPromptContext = previousContext;
    EnableModeless(true);
    return result;
}

void CCurvioApp::OnFileOpen() {
    const std::optional<std::string> path =
        PromptCurveFile(m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr, true, {});
    // Without a chosen path nothing is opened.
    if (path)
        OpenDocumentFile(path->c_str());
}

void CCurvioApp::OnAppAbout() {
    CAboutDlg(m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr).DoModal();
}
