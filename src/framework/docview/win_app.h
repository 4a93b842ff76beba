#pragma once
// The application object: one per process. It runs start-up (InitInstance), the message loop
// with idle processing (Run) and shut-down (ExitInstance), owns the document templates, the
// registry profile and the recent-file list, and is the last target of command routing.
#include "framework/window/cmd_target.h"
#include "framework/docview/dde_shell_open.h"
#include "framework/docview/recent_file_list.h"
#include "framework/system/registry_profile.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class CCommandLineInfo;
class CDocTemplate;
class CDocument;
class CWnd;

class CWinApp : public CCmdTarget {
public:
    // Registers the object as the process's application; there is exactly one.
    CWinApp();
    ~CWinApp() override;

    virtual bool InitInstance();
    // The message loop; returns the exit code carried by WM_QUIT.
    virtual int Run();
    // Saves the recent-file list; returns the exit code of the loop (m_nExitCode).
    virtual int ExitInstance();
    // Called while the queue is empty, with 0 first and counting up; returns true to be called
    // again before waiting for the next message.
    virtual bool OnIdle(long count);
    // Offers a message to the window it is for and its parents up to the main window.
    virtual bool PreTranslateMessage(MSG* msg);
    // Every framework message box goes through here.
    virtual int DoMessageBox(const char* text, UINT type, UINT helpId);
    // Disables or enables the modeless windows around a modal box.
    virtual void EnableModeless(bool enable);

    bool OnCmdMsg(UINT id, CmdRequest request, CCmdUI* ui) override;

    // The per-user profile key HKEY_CURRENT_USER\Software\<registryKey>\<application name>.
    void SetRegistryKey(const std::string& registryKey);
    void SetRegistryKey(UINT stringId);
    bool HasProfile() const { return m_profile.has_value(); }
    CRegistryProfile& Profile();
    int GetProfileInt(const std::string& section, const std::string& entry, int fallback) const;
    bool WriteProfileInt(const std::string& section, const std::string& entry, int value);
    std::string GetProfileString(const std::string& section, const std::string& entry,
                                 const std::string& fallback = {}) const;
    bool WriteProfileString(const std::string& section, const std::string& entry,
                            const std::string& value);
    std::optional<std::vector<uint8_t>> GetProfileBinary(const std::string& section,
                                                         const std::string& entry) const;
    bool WriteProfileBinary(const std::string& section, const std::string& entry,
                            std::span<const uint8_t> data);
    // Removes the application's profile tree.
    LONG Unregister();

    // Creates the recent-file list and reads it from the profile.
    void LoadRecentFileList(UINT startIndex, const std::string& section,
                            const std::string& entryFormat, int size, int maxDisplayLength);
    CRecentFileList* GetRecentFileList() { return m_recentFiles ? &*m_recentFiles : nullptr; }
    virtual void AddToRecentFileList(const std::string& path);

    void AddDocTemplate(std::unique_ptr<CDocTemplate> docTemplate);
    CDocTemplate* GetFirstDocTemplate() const;
    const std::vector<std::unique_ptr<CDocTemplate>>& DocTemplates() const { return m_templates; }
    // Opens the file in the first template (or activates it when already open).
    virtual CDocument* OpenDocumentFile(const char* path);
    bool SaveAllModified();
    void CloseAllDocuments();

    // Lets the main frame answer the shell's DDE requests to open documents (service: the
    // application name, topic "system").
    void EnableShellOpen();
    CDdeShellOpen* GetShellOpen() { return m_shellOpen ? &*m_shellOpen : nullptr; }

    void ParseCommandLine(CCommandLineInfo& info) const;
    // Runs the shell command; false when it failed.
    virtual bool ProcessShellCommand(CCommandLineInfo& info);

    // Command handlers of the File menu.
    virtual void OnFileNew();
    virtual void OnFileOpen();
    void OnAppExit();
    void OnOpenRecentFile(UINT id);

    HINSTANCE m_hInstance = nullptr;
    // Base name of the program file, the application's name in captions and the profile.
    std::string m_strAppName;
    // Full path of the program file.
    std::string m_strExePath;
    // The application's help file: the program file's path with the extension ".chm".
    std::string m_strHelpFilePath;
    CWnd* m_pMainWnd = nullptr;
    // The show command the process was started with.
    int m_nCmdShow = SW_SHOWDEFAULT;
    // The exit code the message loop ended with.
    int m_nExitCode = 0;
    // Help context of the message box being shown.
    DWORD m_dwPromptContext = 0;

private:
    std::optional<CRegistryProfile> m_profile;
    std::optional<CRecentFileList> m_recentFiles;
    std::optional<CDdeShellOpen> m_shellOpen;
    std::vector<std::unique_ptr<CDocTemplate>> m_templates;
};

// The process's application object.
CWinApp* GetApp();

// Message boxes of the program: text or string id, box type, help context.
int AppMessageBox(const std::string& text, UINT type = MB_OK, UINT helpId = 0);
int AppMessageBox(UINT stringId, UINT type = MB_OK, UINT helpId = 0);

// Runs the application object: InitInstance, the message loop, ExitInstance. The program's
// WinMain calls this.
int RunApplication(HINSTANCE instance, int showCommand);
