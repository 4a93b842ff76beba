#pragma once
// The HTML help viewer. Its library (hhctrl.ocx) is loaded when help is first asked for, so the
// program also starts where the viewer is missing; help then cannot be started. Every help
// request of the framework goes through OpenHtmlHelp, whose viewer a test can replace to watch
// the calls.
#include <windows.h>

#include <htmlhelp.h>

#include <functional>
#include <string>

// Opens the viewer with an HtmlHelp command: HH_HELP_CONTEXT with a context id, or
// HH_DISPLAY_TOPIC with 0 for the file's default topic (the contents). Returns the viewer's
// window; null when the viewer is missing or the file or the context id is not in it.
HWND OpenHtmlHelp(HWND caller, const std::string& file, UINT command, DWORD_PTR data);
// Closes every help window the process opened; nothing when help was never opened.
void CloseHtmlHelp();

// What OpenHtmlHelp calls: by default the viewer itself (CallHtmlHelpViewer). Returns the
// previous one; an empty function puts the viewer back.
using HtmlHelpViewer = std::function<HWND(HWND, const std::string&, UINT, DWORD_PTR)>;
HtmlHelpViewer SetHtmlHelpViewer(HtmlHelpViewer viewer);
HWND CallHtmlHelpViewer(HWND caller, const std::string& file, UINT command, DWORD_PTR data);

// Help at a context id through the application's main frame, which folds the id into its topic
// and says so when help cannot be started. Dialogs and pages use it for their topics.
void ShowApplicationHelp(DWORD contextId);
// While a message box with a help context is up, opens that topic and returns true. The box is
// modal, so a help request that reaches its owner then comes from the box's Help button.
bool ShowPromptHelp();
