#pragma once
// Drives a mouse drag on a window as the system delivers one: the moves and the release are
// queued for the window holding the capture, then the press is sent, and the window's own
// tracking loop takes the queued messages in order before the press returns.
#include <windows.h>

#include <vector>

namespace test {

// Screen coordinates made into `wnd`'s client coordinates, packed as a mouse message's lParam.
inline LPARAM ClientPoint(HWND wnd, POINT screen) {
    ScreenToClient(wnd, &screen);
    return MAKELPARAM(screen.x, screen.y);
}

inline void QueueMove(HWND capture, POINT screen, WPARAM keys = 0) {
    PostMessageA(capture, WM_MOUSEMOVE, MK_LBUTTON | keys, ClientPoint(capture, screen));
}

inline void QueueRelease(HWND capture, POINT screen, WPARAM keys = 0) {
    PostMessageA(capture, WM_LBUTTONUP, keys, ClientPoint(capture, screen));
}

inline void QueueKey(HWND wnd, UINT key) {
    PostMessageA(wnd, WM_KEYDOWN, key, 1);
}

// A press at `from` on `wnd` (its client area), with the drag queued through `path` and the
// release at the path's end. The capture goes to `capture` (the window dragged).
inline void Drag(HWND wnd, HWND capture, POINT from, const std::vector<POINT>& path,
                 WPARAM keys = 0) {
    for (POINT point : path)
        QueueMove(capture, point, keys);
    QueueRelease(capture, path.empty() ? from : path.back(), keys);
    SendMessageA(wnd, WM_LBUTTONDOWN, MK_LBUTTON | keys, ClientPoint(wnd, from));
}

// The same from the non-client area of a tool window (its caption or a border, `hitTest`).
inline void DragFrame(HWND frame, UINT hitTest, HWND capture, POINT from,
                      const std::vector<POINT>& path) {
    for (POINT point : path)
        QueueMove(capture, point);
    QueueRelease(capture, path.empty() ? from : path.back());
    SendMessageA(frame, WM_NCLBUTTONDOWN, hitTest, MAKELPARAM(from.x, from.y));
}

} // namespace test
