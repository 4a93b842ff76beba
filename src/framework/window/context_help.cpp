#include "framework/window/context_help.h"

#include "framework/window/mouse_buttons.h"

#include <windowsx.h>

namespace {

bool IsChildWindow(HWND wnd) {
    return (GetWindowLongA(wnd, GWL_STYLE) & WS_CHILD) != 0;
}

// The first answer to WM_HELPHITTEST from the window or its parents, else the default topic.
HelpChoice ClientHelp(HWND wnd, POINT screen) {
    for (; wnd; wnd = IsChildWindow(wnd) ? GetParent(wnd) : nullptr) {
        POINT client = screen;
        ScreenToClient(wnd, &client);
        const LRESULT id = SendMessageA(wnd, WM_HELPHITTEST, 0, MAKELPARAM(client.x, client.y));
        if (id != 0)
            return {HelpChoice::Kind::Topic, static_cast<DWORD>(id)};
    }
    return {HelpChoice::Kind::Default, 0};
}

HelpChoice SystemCommandHelp(UINT command) {
    return {HelpChoice::Kind::Topic, static_cast<DWORD>(kHelpIdCommandBase + command)};
}

} // namespace

CContextHelpMode::CContextHelpMode(HWND frame)
    : m_frame(frame), m_cursor(LoadCursorA(nullptr, MAKEINTRESOURCEA(32651))) {}

void CContextHelpMode::Choose(HelpChoice choice) {
    m_choice = choice;
    m_running = false;
}

void CContextHelpMode::TakeCapture() {
    SetCapture(m_frame);
    SetCursor(m_cursor);
}

HelpChoice CContextHelpMode::Run() {
    TakeCapture();
    MSG msg{};
    while (m_running) {
        const BOOL got = GetMessageA(&msg, nullptr, 0, 0);
        if (got == 0) {
            // The program is ending: the quit message belongs to the outer loop.
            PostQuitMessage(static_cast<int>(msg.wParam));
            Choose({});
        } else if (got == -1) {
            Choose({});
        } else {
            Handle(msg);
        }
        if (m_running && GetCapture() != m_frame) {
            // The mode ends when its frame goes or another program becomes active; anything
            // else that took the capture (a menu, a message) gives it back.
            if (!IsWindow(m_frame) || !GetActiveWindow())
                Choose({});
            else
                TakeCapture();
        }
    }
    if (GetCapture() == m_frame)
        ReleaseCapture();
    return m_choice;
}

void CContextHelpMode::Handle(MSG& msg) {
    switch (msg.message) {
    case WM_EXITHELPMODE:
        Choose({});
        return;
    case WM_KEYDOWN:
        if (msg.wParam == VK_ESCAPE)
            Choose({});
        return;
    case WM_KEYUP:
    case WM_CHAR:
    case WM_DEADCHAR:
        return;
    case WM_MOUSEMOVE:
    case WM_NCMOUSEMOVE:
        SetCursor(m_cursor);
        return;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
        OnClick(msg);
        return;
    default:
        // Other buttons do nothing in the mode; everything else (painting, timers, the Alt key
        // that opens the menu bar) goes on as usual.
        if (IsMouseButtonMessage(msg.message))
            return;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

void CContextHelpMode::OnClick(const MSG& msg) {
    POINT screen{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
    // Client messages carry client coordinates of the window they are for (the capture
    // window), non-client messages screen coordinates.
    if (msg.message == WM_LBUTTONDOWN || msg.message == WM_LBUTTONDBLCLK)
        ClientToScreen(msg.hwnd, &screen);
    HWND wnd = WindowFromPoint(screen);
    if (!wnd || GetWindowThreadProcessId(wnd, nullptr) != GetCurrentThreadId()) {
        Choose({});
        return;
    }
    LRESULT area = SendMessageA(wnd, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y));
    while (area == HTTRANSPARENT && IsChildWindow(wnd)) {
        wnd = GetParent(wnd);
        area = SendMessageA(wnd, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y));
    }
    switch (area) {
    case HTCLIENT:
        Choose(ClientHelp(wnd, screen));
        return;
    case HTMINBUTTON:
        Choose(SystemCommandHelp(SC_MINIMIZE));
        return;
    case HTMAXBUTTON:
        Choose(SystemCommandHelp(SC_MAXIMIZE));
        return;
    case HTCLOSE:
        Choose(SystemCommandHelp(SC_CLOSE));
        return;
    case HTMENU:
    case HTSYSMENU:
        ClickThrough(wnd, area, screen);
        return;
    default:
        Choose({HelpChoice::Kind::Default, 0});
        return;
    }
}

void CContextHelpMode::ClickThrough(HWND wnd, LRESULT area, POINT screen) {
    ReleaseCapture();
    // The default handling tracks the menu until it closes; a command chosen in it is posted.
    SendMessageA(wnd, WM_NCLBUTTONDOWN, static_cast<WPARAM>(area), MAKELPARAM(screen.x, screen.y));
    if (m_running && IsWindow(m_frame))
        TakeCapture();
}
