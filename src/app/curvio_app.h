#pragma once
// The application object of Curvio: start-up with its resource module and single instance,
// exit with the removal of the temporary merge file and, when asked, of every setting.
#include "services/program_services.h"

#include <string>

class CMainFrame;

class CCurvioApp : public CProgramApp {
public:
    CCurvioApp();

    bool InitInstance() override;
    int ExitInstance() override;
    // Captions follow the icon; plain boxes get the application name and an exclamation.
    int DoMessageBox(const char* text, UINT type, UINT helpId) override;
    // File Open: the curve document filter (string 131), "cvd" as the default extension.
    void OnFileOpen() override;
    // Registers the curve document type with the shell for this program file, so that opening
    // a document from the shell reaches the running instance over DDE.
    void RegisterDocumentFileType();
    void OnAppAbout();

    // crvres.dll, the current resource module while the program runs.
    HINSTANCE m_hResourceModule = nullptr;
    // Fixed file version of the common controls (major in the high word, minor in the low
    // word); 0 when unknown.
    DWORD m_dwComCtlVersion = 0;
    HCURSOR m_hHandCursor = nullptr;
    // The main window.
    CMainFrame* MainFrame() const;
    // The curve document template's shared menu and its second submenu.
    HMENU m_hDocMenu = nullptr;
    HMENU m_hDocSubMenu = nullptr;
    int m_nPreviewPages = 0;

private:
    bool LoadResourceModule();
    // Second instance: hand the command line's file to the first instance.
    void HandOffToFirstInstance();
    void ShowMainWindow(bool startSwitch);
    void RemoveSettings();
    void UnregisterShellFileTypes();

    HANDLE m_hMutex = nullptr;
    // Only the first instance owns the temporary merge file.
    bool m_bFirstInstance = false;
    bool m_bOleInitialized = false;
};

// The process's application object.
CCurvioApp* GetCurvioApp();
