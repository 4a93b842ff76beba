#pragma once
// The program's main window: the MDI frame of class "CurvioWindowClass" (string 138), by which
// a second instance and the CAL helper library find it. It owns the settings record.
#include "core/settings/general_options.h"
#include "core/settings/window_layout.h"
#include "framework/mdi_frame_wnd.h"

#include <string>

class CMainFrame : public CMDIFrameWnd {
public:
    CMainFrame();

    // Settings record (read at start-up and at window creation, written at close).
    curvio::GeneralOptions m_GeneralOptions;
    curvio::WindowLayout m_WindowLayout;

protected:
    const char* GetFrameClassName() const override;
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    // A second instance left a path in the shared hand-off block: open it.
    void OnHandoff();
    void OnCleanup();

    std::string m_strClassName;
};
