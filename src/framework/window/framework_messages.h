#pragma once
// The framework's own window messages, in one range above WM_APP so that none of them can meet
// another: who sends each one and what it asks.
#include <windows.h>

// Sent to the frame: show the prompt of the command in wParam in the message pane (0: the
// idle prompt).
constexpr UINT WM_SETMESSAGESTRING = WM_APP + 0x362;

// Sent by the idle loop to the main frame and its descendants: update the command state of
// bars and other always-visible elements.
constexpr UINT WM_IDLEUPDATECMDUI = WM_APP + 0x363;

// Sent to the active page for its own help topic (the Help button, or a help request for a
// control of the sheet itself).
constexpr UINT WM_COMMANDHELP = WM_APP + 0x365;

// Sent in context-help mode to the window under the pointer, then to its parents until one
// answers; lParam holds the point in the window's client coordinates. The answer is a help id,
// or 0 to leave the answer to the parent.
constexpr UINT WM_HELPHITTEST = WM_APP + 0x366;

// Posted to a frame to leave context-help mode without help.
constexpr UINT WM_EXITHELPMODE = WM_APP + 0x367;

// The frame asks its site to lay out with this message (wParam, lParam unused); frames that
// keep a client window answer it by calling RecalcLayout.
constexpr UINT WM_RECALCPARENT = WM_APP + 0x368;

// Sent to the root owner of a dialog: the answer is the font every dialog sets on its controls
// (0 to keep the template's font).
constexpr UINT WM_QUERYDIALOGFONT = WM_APP + 0x370;
