#include "framework/docview/win_app.h"

#include "core/path_parts.h"
#include "framework/docview/command_line_info.h"
#include "framework/docview/doc_template.h"
#include "framework/docview/document.h"
#include "framework/docview/file_dialog.h"
#include "framework/docview/frame_wnd.h"
#include "framework/system/resource_module.h"
#include "framework/window/wnd.h"
#include "resources/resource_ids.h"

namespace {
CWinApp* g_app = nullptr;

std::string ModulePath() {
    std::string path(MAX_PATH, '\0');
    for (;;) {
        DWORD length = GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}
} // namespace

CWinApp::CWinApp() {
    g_app = this;
    m_hInstance = GetModuleHandleA(nullptr);
    m_strExePath = ModulePath();
    const curvio::PathParts exe = curvio::SplitPath(m_strExePath);
    m_strAppName = exe.stem;
    m_strHelpFilePath = std::string(exe.location) + m_strAppName + ".chm";

    MapCommand(ID_FILE_NEW, [this] { OnFileNew(); });
    MapCommand(ID_FILE_OPEN, [this] { OnFileOpen(); });
    MapCommand(ID_APP_EXIT, [this] { OnAppExit(); });
    MapCommandRange(ID_FILE_MRU_FILE1, ID_FILE_MRU_LAST, [this](UINT id) { OnOpenRecentFile(id); });
    MapUpdate(ID_FILE_MRU_FILE1, [this](CCmdUI& ui) {
        if (m_recentFiles)
            m_recentFiles->UpdateMenu(ui, ID_FILE_MRU_FILE1);
        else
            ui.Enable(false);
    });
}

CWinApp::~CWinApp() {
    if (g_app == this)
        g_app = nullptr;
}

CWinApp* GetApp() {
    return g_app;
}

bool CWinApp::InitInstance() {
    return true;
}

int CWinApp::Run() {
    MSG msg;
    long idleCount = 0;
    bool idle = true;
    for (;;) {
        while (idle && !PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
            if (!OnIdle(idleCount++))
                idle = false;
        }
        BOOL got = GetMessageA(&msg, nullptr, 0, 0);
        if (got == 0) {
            m_nExitCode = static_cast<int>(msg.wParam);
            return m_nExitCode;
        }
        if (got == -1) {
            m_nExitCode = -1;
            return m_nExitCode;
        }
        if (!PreTranslateMessage(&msg)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        // Input and painting start a new idle round; timers and the like do not.
        if (msg.message != WM_TIMER && msg.message != WM_PAINT) {
            idle = true;
            idleCount = 0;
        }
    }
}

bool CWinApp::OnIdle(long count) {
    if (count == 0 && m_pMainWnd && m_pMainWnd->m_hWnd) {
        m_pMainWnd->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
        m_pMainWnd->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE);
    }
    return false;
}

bool CWinApp::PreTranslateMessage(MSG* msg) {
    HWND stop = m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr;
    for (HWND wnd = msg->hwnd; wnd; wnd = GetParent(wnd)) {
        if (CWnd* target = CWnd::FromHandle(wnd))
            if (target->PreTranslateMessage(msg))
                return true;
        if (wnd == stop)
            return false;
    }
    // Messages of windows outside the main frame (modeless popups) still get its accelerators.
    return m_pMainWnd && m_pMainWnd->m_hWnd && msg->hwnd && !IsChild(stop, msg->hwnd) &&
           GetAncestor(msg->hwnd, GA_ROOTOWNER) == stop && m_pMainWnd->PreTranslateMessage(msg);
}

int CWinApp::ExitInstance() {
    if (m_recentFiles && m_profile)
        m_recentFiles->WriteList(*m_profile);
    return m_nExitCode;
}

void CWinApp::EnableModeless(bool enable) {
    if (auto* frame = dynamic_cast<CFrameWnd*>(m_pMainWnd))
        frame->EnableModelessWindows(enable);
}

int CWinApp::DoMessageBox(const char* text, UINT type, UINT helpId) {
    EnableModeless(false);
    HWND owner = m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr;
    if (owner)
        owner = GetLastActivePopup(owner);
    DWORD previousContext = m_dwPromptContext;
    if (helpId != 0)
        m_dwPromptContext = helpId;
    int result = MessageBoxA(owner, text, m_strAppName.c_str(), type);
    m_dwPromptContext = previousContext;
    EnableModeless(true);
    return result;
}

bool CWinApp::OnCmdMsg(UINT id, CmdRequest request, CCmdUI* ui) {
    if (CCmdTarget::OnCmdMsg(id, request, ui))
        return true;
    for (const auto& docTemplate : m_templates)
        if (docTemplate->OnCmdMsg(id, request, ui))
            return true;
    return false;
}

void CWinApp::SetRegistryKey(const std::string& registryKey) {
    m_profile.emplace(registryKey, m_strAppName);
}

void CWinApp::SetRegistryKey(UINT stringId) {
    SetRegistryKey(LoadResString(stringId));
}

CRegistryProfile& CWinApp::Profile() {
    if (!m_profile)
        throw std::logic_error("the registry key was not set");
    return *m_profile;
}

int CWinApp::GetProfileInt(const std::string& section, const std::string& entry,
                           int fallback) const {
    return m_profile ? m_profile->GetProfileInt(section, entry, fallback) : fallback;
}

bool CWinApp::WriteProfileInt(const std::string& section, const std::string& entry, int value) {
    return m_profile && m_profile->WriteProfileInt(section, entry, value);
}

std::string CWinApp::GetProfileString(const std::string& section, const std::string& entry,
                                      const std::string& fallback) const {
    return m_profile ? m_profile->GetProfileString(section, entry, fallback) : fallback;
}

bool CWinApp::WriteProfileString(const std::string& section, const std::string& entry,
                                 const std::string& value) {
    return m_profile && m_profile->WriteProfileString(section, entry, value);
}

std::optional<std::vector<uint8_t>> CWinApp::GetProfileBinary(const std::string& section,
                                                              const std::string& entry) const {
    return m_profile ? m_profile->GetProfileBinary(section, entry) : std::nullopt;
}

bool CWinApp::WriteProfileBinary(const std::string& section, const std::string& entry,
                                 std::span<const uint8_t> data) {
    return m_profile && m_profile->WriteProfileBinary(section, entry, data);
}

LONG CWinApp::Unregister() {
    return m_profile ? m_profile->Unregister() : ERROR_FILE_NOT_FOUND;
}

void CWinApp::LoadRecentFileList(UINT startIndex, const std::string& section,
                                 const std::string& entryFormat, int size, int maxDisplayLength) {
    m_recentFiles.emplace(startIndex, section, entryFormat, size, maxDisplayLength);
    if (m_profile)
        m_recentFiles->ReadList(*m_profile);
}

void CWinApp::AddToRecentFileList(const std::string& path) {
    if (m_recentFiles)
        m_recentFiles->Add(path);
}

void CWinApp::AddDocTemplate(std::unique_ptr<CDocTemplate> docTemplate) {
    docTemplate->LoadTemplate();
    m_templates.push_back(std::move(docTemplate));
}

CDocTemplate* CWinApp::GetFirstDocTemplate() const {
    return m_templates.empty() ? nullptr : m_templates.front().get();
}

CDocument* CWinApp::OpenDocumentFile(const char* path) {
    CDocTemplate* docTemplate = GetFirstDocTemplate();
    return docTemplate ? docTemplate->OpenDocumentFile(path) : nullptr;
}

bool CWinApp::SaveAllModified() {
    for (const auto& docTemplate : m_templates)
        if (!docTemplate->SaveAllModified())
            return false;
    return true;
}

void CWinApp::CloseAllDocuments() {
    for (const auto& docTemplate : m_templates)
        docTemplate->CloseAllDocuments();
}

void CWinApp::EnableShellOpen() {
    m_shellOpen.emplace(m_strAppName);
}

void CWinApp::ParseCommandLine(CCommandLineInfo& info) const {
    info.ParseCommandLine(GetCommandLineA());
}

bool CWinApp::ProcessShellCommand(CCommandLineInfo& info) {
    switch (info.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
        OnFileNew();
        return true;
    case CCommandLineInfo::FileOpen:
        return OpenDocumentFile(info.m_strFileName.c_str()) != nullptr;
    case CCommandLineInfo::FileNothing:
    case CCommandLineInfo::FileDDE:
        return true;
    }
    return false;
}

void CWinApp::OnFileNew() {
    if (CDocTemplate* docTemplate = GetFirstDocTemplate())
        docTemplate->OpenDocumentFile(nullptr);
}

void CWinApp::OnFileOpen() {
    CDocTemplate* docTemplate = GetFirstDocTemplate();
    if (!docTemplate)
        return;
    std::string filterName, filterExt;
    docTemplate->GetDocString(filterName, CDocTemplate::filterName);
    docTemplate->GetDocString(filterExt, CDocTemplate::filterExt);
    auto path =
        PromptFileName(m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr, true, filterName, filterExt, {});
    if (path)
        OpenDocumentFile(path->c_str());
}

void CWinApp::OnAppExit() {
    if (m_pMainWnd && m_pMainWnd->m_hWnd)
        m_pMainWnd->SendMessage(WM_CLOSE);
}

void CWinApp::OnOpenRecentFile(UINT id) {
    if (!m_recentFiles)
        return;
    int index = static_cast<int>(id - ID_FILE_MRU_FILE1);
    if (index < 0 || index >= m_recentFiles->GetSize() || (*m_recentFiles)[index].empty())
        return;
    std::string path = (*m_recentFiles)[index];
    // A file that can no longer be opened leaves the list.
    if (!OpenDocumentFile(path.c_str()))
        m_recentFiles->Remove(index);
}

int AppMessageBox(const std::string& text, UINT type, UINT helpId) {
    CWinApp* app = GetApp();
    if (app)
        return app->DoMessageBox(text.c_str(), type, helpId);
    return MessageBoxA(nullptr, text.c_str(), "", type);
}

int AppMessageBox(UINT stringId, UINT type, UINT helpId) {
    return AppMessageBox(LoadResString(stringId), type, helpId);
}

int RunApplication(HINSTANCE instance, int showCommand) {
    CWinApp* app = GetApp();
    if (!app)
        return -1;
    app->m_hInstance = instance;
    app->m_nCmdShow = showCommand;
    if (!app->InitInstance())
        return app->ExitInstance();
    app->Run();
    return app->ExitInstance();
}
