#pragma once
// The program's main window: the MDI frame of class "CurvioWindowClass" (string 138), by which
// a second instance and the CAL helper library find it. It owns the settings record.
#include "framework/mdi_frame_wnd.h"
#include "mainframe/settings/settings_store.h"

#include <string>

class CMainFrame : public CMDIFrameWnd {
public:
    // The application's profile must be selected before the main frame is made.
    CMainFrame();

    // The user settings, stored in the application's profile.
    CSettings m_settings;

protected:
    const char* GetFrameClassName() const override;
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    // A second instance left a path in the shared hand-off block: open it.
    void OnHandoff();
    void OnCleanup();

    std::string m_strClassName;
};
