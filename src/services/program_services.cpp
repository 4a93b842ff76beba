#include "services/program_services.h"

#include "framework/window/wnd.h"

CProgramApp::CProgramApp()
    : m_canvas(curvio::ComputeCanvasGeometry(GetSystemMetrics(SM_CXSCREEN),
                                             GetSystemMetrics(SM_CYSCREEN), 1, 1)) {}

CProgramApp* GetProgramApp() {
    return dynamic_cast<CProgramApp*>(GetApp());
}

CProgramServices* ProgramServices() {
    const CWinApp* app = GetApp();
    return app ? dynamic_cast<CProgramServices*>(app->m_pMainWnd) : nullptr;
}
