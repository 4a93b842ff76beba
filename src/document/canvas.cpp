/*
 * Returns the application's canvas, or one computed from the primary screen's size while there is
 * no application object.
 */
#include "document/canvas.h"

#include "services/program_services.h"

#include <windows.h>

curvio::CanvasGeometry CurrentCanvas() {
    if (const CProgramApp* app = GetProgramApp())
        return app->m_canvas;
    return curvio::ComputeCanvasGeometry(GetSystemMetrics(SM_CXSCREEN),
                                         GetSystemMetrics(SM_CYSCREEN), 1, 1);
}
