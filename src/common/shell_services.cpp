#include "common/shell_services.h"

#include "core/app/shell_launch.h"
#include "framework/docview/app_prompt.h"
#include "framework/system/system_error.h"
#include "framework/docview/win_app.h"

#include <shellapi.h>

namespace {
// Opens `file` with `parameters` (empty: none); on failure the system's error code, 0 when it
// gave none.
bool ShellOpen(HWND owner, const std::string& file, const std::string& parameters, DWORD& error) {
    SHELLEXECUTEINFOA info{};
    info.cbSize = sizeof info;
    // The failure is reported once, by the caller, not by the shell as well.
    info.fMask = SEE_MASK_FLAG_NO_UI;
    info.hwnd = owner;
    info.lpVerb = "open";
    info.lpFile = file.c_str();
    info.lpParameters = parameters.empty() ? nullptr : parameters.c_str();
    info.nShow = SW_SHOWNORMAL;
    SetLastError(ERROR_SUCCESS);
    if (ShellExecuteExA(&info) && reinterpret_cast<INT_PTR>(info.hInstApp) > 32)
        return true;
    error = GetLastError();
    return false;
}
} // namespace

bool OpenWithShell(const std::string& command, HWND owner) {
    DWORD error = ERROR_SUCCESS;
    if (ShellOpen(owner, command, {}, error))
        return true;
    const curvio::ShellCommand split = curvio::SplitShellCommand(command);
    if (!split.program.empty() && ShellOpen(owner, split.program, split.parameters, error))
        return true;
    IUserPrompt& prompt = AppPrompt();
    if (error != ERROR_SUCCESS)
        ShowSystemError(prompt, "", error, 0);
    else
        prompt.Show(prompt.Text(kIdsGenericFailure), MB_ICONERROR, 0);
    return false;
}

void SelectProgramInExplorer(HWND owner) {
    CWinApp* app = GetApp();
    if (!app)
        return;
    const std::string parameters = curvio::ExplorerSelectParameters(app->m_strExePath);
    ShellExecuteA(owner, "open", "Explorer", parameters.c_str(), nullptr, SW_SHOWNORMAL);
}
