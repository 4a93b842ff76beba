#pragma once
// Help ids and context-help mode. A help id names a help topic: a command has its own at
// kHelpIdCommandBase + the command id, a frame at kHelpIdResourceBase + its resource id, and a
// window or point without a command of its own answers kHelpIdNone.
//
// In context-help mode the pointer is the help cursor and the frame holds the capture until a
// click says what help is wanted for: in a client area, the help id that the window under the
// pointer or one of its parents answers to WM_HELPHITTEST, else the default topic; on a
// minimize, maximize or close button, that system command's help id; on any other non-client
// area, the default topic. Clicks on a system menu or the menu bar open those menus as usual
// (the frame turns a command chosen there into help for it). Escape, WM_EXITHELPMODE, a click
// outside the program or another program becoming active end the mode without help.
#include "framework/window/framework_messages.h"
#include <windows.h>

constexpr LRESULT kHelpIdCommandBase = 0x10000;
constexpr LRESULT kHelpIdResourceBase = 0x20000;
constexpr LRESULT kHelpIdNone = 0x50000;

// What a help request asks for: nothing, one topic, or the default topic (the frame's
// ID_DEFAULT_HELP command).
struct HelpChoice {
    enum class Kind { None, Topic, Default };
    Kind kind = Kind::None;
    DWORD id = 0;
    bool operator==(const HelpChoice&) const = default;
};

class CContextHelpMode {
public:
    explicit CContextHelpMode(HWND frame);
    CContextHelpMode(const CContextHelpMode&) = delete;
    CContextHelpMode& operator=(const CContextHelpMode&) = delete;

    // Runs the mode's message loop until something is chosen or the mode is left.
    HelpChoice Run();
    // Ends the mode with `choice`.
    void Choose(HelpChoice choice);

private:
    void Handle(MSG& msg);
    void OnClick(const MSG& msg);
    // Opens a menu as a click outside the mode would; the capture comes back afterwards.
    void ClickThrough(HWND wnd, LRESULT area, POINT screen);
    void TakeCapture();

    HWND m_frame;
    HCURSOR m_cursor;
    bool m_running = true;
    HelpChoice m_choice;
};
