/*
 * Starts Explorer with the program's path in quotes, so that blanks in it do not split the
 * argument.
 */
#include "app/shell_services.h"

#include "framework/win_app.h"

#include <shellapi.h>
#include <string>

void SelectProgramInExplorer(HWND owner) {
    CWinApp* app = GetApp();
    if (!app)
        return;
    std::string parameters = "/e, /select, \"" + app->m_strExePath + "\"";
    ShellExecuteA(owner, nullptr, "Explorer", parameters.c_str(), nullptr, SW_SHOWNORMAL);
}
