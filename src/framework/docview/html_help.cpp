#include "framework/docview/html_help.h"

#include "framework/docview/frame_wnd.h"
#include "framework/docview/win_app.h"

namespace {
using HtmlHelpEntry = HWND(WINAPI*)(HWND, LPCSTR, UINT, DWORD_PTR);

// The viewer's entry point; looked up once, null when the library or the function is missing.
// The library stays loaded: its windows live on after the call.
HtmlHelpEntry ViewerEntry(bool load) {
    static HMODULE library = nullptr;
    static HtmlHelpEntry entry = nullptr;
    if (!library && load) {
        library = LoadLibraryA("hhctrl.ocx");
        if (library)
            entry = reinterpret_cast<HtmlHelpEntry>(
                reinterpret_cast<void*>(GetProcAddress(library, "HtmlHelpA")));
    }
    return entry;
}

HtmlHelpViewer& Viewer() {
    static HtmlHelpViewer viewer;
    return viewer;
}
} // namespace

HWND CallHtmlHelpViewer(HWND caller, const std::string& file, UINT command, DWORD_PTR data) {
    HtmlHelpEntry entry = ViewerEntry(true);
    return entry ? entry(caller, file.c_str(), command, data) : nullptr;
}

HWND OpenHtmlHelp(HWND caller, const std::string& file, UINT command, DWORD_PTR data) {
    const HtmlHelpViewer& viewer = Viewer();
    return viewer ? viewer(caller, file, command, data)
                  : CallHtmlHelpViewer(caller, file, command, data);
}

void CloseHtmlHelp() {
    if (HtmlHelpEntry entry = ViewerEntry(false))
        entry(nullptr, nullptr, HH_CLOSE_ALL, 0);
}

HtmlHelpViewer SetHtmlHelpViewer(HtmlHelpViewer viewer) {
    HtmlHelpViewer previous = std::move(Viewer());
    Viewer() = std::move(viewer);
    return previous;
}

void ShowApplicationHelp(DWORD contextId) {
    CWinApp* app = GetApp();
    if (auto* frame = dynamic_cast<CFrameWnd*>(app ? app->m_pMainWnd : nullptr))
        frame->ShowHelp(contextId, HELP_CONTEXT);
}

bool ShowPromptHelp() {
    CWinApp* app = GetApp();
    if (!app || app->m_dwPromptContext == 0)
        return false;
    ShowApplicationHelp(app->m_dwPromptContext);
    return true;
}
