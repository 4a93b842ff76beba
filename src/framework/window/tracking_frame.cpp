#include "framework/window/tracking_frame.h"

#include <windowsx.h>

#include <algorithm>

namespace {
constexpr int kThinFrame = 1;

int ThickFrame() {
    return std::max(3, GetSystemMetrics(SM_CXSIZEFRAME));
}

// The point of a mouse message in screen coordinates; the message may come from any window
// of the thread (normally the one holding the capture).
POINT ScreenPoint(const MSG& msg) {
    POINT point{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
    if (msg.hwnd)
        ClientToScreen(msg.hwnd, &point);
    return point;
}
} // namespace

void CTrackingFrame::Show(const RECT& rect, bool thick) {
    if (m_shown && EqualRect(&m_shown->rect, &rect) && m_shown->thick == thick)
        return;
    if (m_shown)
        Draw(*m_shown);
    else
        // Nothing else paints under the frame while it is up, so that drawing it again in XOR
        // takes it away cleanly. (Another program may hold the one lock; then it goes without.)
        m_bLocked = LockWindowUpdate(GetDesktopWindow()) != FALSE;
    m_shown = TrackedFrame{rect, thick};
    Draw(*m_shown);
}

void CTrackingFrame::Hide() {
    if (!m_shown)
        return;
    Draw(*m_shown);
    m_shown.reset();
    if (m_bLocked)
        LockWindowUpdate(nullptr);
    m_bLocked = false;
}

void CTrackingFrame::Draw(const TrackedFrame& frame) {
    HWND desktop = GetDesktopWindow();
    HDC dc = GetDCEx(desktop, nullptr, DCX_WINDOW | DCX_CACHE | DCX_LOCKWINDOWUPDATE);
    if (!dc)
        return;
    RECT origin{};
    GetWindowRect(desktop, &origin);
    RECT rect = frame.rect;
    OffsetRect(&rect, -origin.left, -origin.top);
    // A grey checkerboard inverted on the screen shows on any background.
    static const WORD kHalftone[8] = {0x5555, 0xAAAA, 0x5555, 0xAAAA,
                                      0x5555, 0xAAAA, 0x5555, 0xAAAA};
    HBITMAP pattern = CreateBitmap(8, 8, 1, 1, kHalftone);
    HBRUSH brush = pattern ? CreatePatternBrush(pattern) : nullptr;
    HGDIOBJ old = brush ? SelectObject(dc, brush) : nullptr;
    int width = rect.right - rect.left;
    int height = rect.bottom - rect.top;
    int size = std::min({frame.thick ? ThickFrame() : kThinFrame, width / 2, height / 2});
    if (brush && size > 0) {
        PatBlt(dc, rect.left, rect.top, width, size, PATINVERT);
        PatBlt(dc, rect.left, rect.bottom - size, width, size, PATINVERT);
        PatBlt(dc, rect.left, rect.top + size, size, height - 2 * size, PATINVERT);
        PatBlt(dc, rect.right - size, rect.top + size, size, height - 2 * size, PATINVERT);
    }
    if (old)
        SelectObject(dc, old);
    if (brush)
        DeleteObject(brush);
    if (pattern)
        DeleteObject(pattern);
    ReleaseDC(desktop, dc);
}

bool TrackMouse(HWND wnd, POINT start, const std::function<void(POINT, bool)>& moved) {
    SetCapture(wnd);
    if (GetCapture() != wnd)
        return false;
    POINT pointer = start;
    bool ctrl = GetKeyState(VK_CONTROL) < 0;
    while (GetCapture() == wnd) {
        MSG msg;
        BOOL got = GetMessageA(&msg, nullptr, 0, 0);
        if (got == 0 || got == -1) {
            if (got == 0)
                PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        switch (msg.message) {
        case WM_MOUSEMOVE:
        case WM_LBUTTONUP:
            pointer = ScreenPoint(msg);
            ctrl = (msg.wParam & MK_CONTROL) != 0;
            moved(pointer, ctrl);
            if (msg.message == WM_LBUTTONUP) {
                ReleaseCapture();
                return true;
            }
            break;
        case WM_KEYDOWN:
        case WM_KEYUP:
            if (msg.wParam == VK_ESCAPE && msg.message == WM_KEYDOWN) {
                ReleaseCapture();
                return false;
            }
            if (msg.wParam == VK_CONTROL) {
                ctrl = msg.message == WM_KEYDOWN;
                moved(pointer, ctrl);
            }
            break;
        case WM_SYSKEYDOWN:
        case WM_SYSKEYUP:
        case WM_CHAR:
        case WM_SYSCHAR:
            break;
        case WM_RBUTTONDOWN:
            ReleaseCapture();
            return false;
        default:
            DispatchMessageA(&msg);
            break;
        }
    }
    return false;
}
