#include "common/list_row_drag.h"

#include "framework/system/resource_module.h"
#include "resources/resource_ids.h"

#include <commctrl.h>
#include <windowsx.h>

namespace {

constexpr UINT_PTR kScrollTimer = 1;
constexpr UINT kScrollInterval = 100;
constexpr int kDragCursorId = 2;

// The row at a point of the list's client area, or -1.
int RowAt(HWND list, POINT client) {
    LVHITTESTINFO hit{};
    hit.pt = client;
    return static_cast<int>(SendMessageA(list, LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
}

void Highlight(HWND list, int row) {
    LVITEMA item{};
    item.stateMask = LVIS_DROPHILITED;
    item.state = 0;
    SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&item));
    if (row >= 0) {
        item.state = LVIS_DROPHILITED;
        SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(row),
                     reinterpret_cast<LPARAM>(&item));
    }
}

// The drag cursor of the module the resource module names, loaded as data; the arrow without.
class CDragCursor {
public:
    CDragCursor() {
        const std::string name = LoadResString(IDS_DRAG_CURSOR_MODULE);
        m_module = name.empty() ? nullptr
                                : LoadLibraryExA(name.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        m_cursor = m_module ? LoadCursorA(m_module, MAKEINTRESOURCEA(kDragCursorId)) : nullptr;
        if (!m_cursor)
            m_cursor = LoadCursorA(nullptr, IDC_ARROW);
    }
    CDragCursor(const CDragCursor&) = delete;
    CDragCursor& operator=(const CDragCursor&) = delete;
    ~CDragCursor() {
        if (m_module)
            FreeLibrary(m_module);
    }
    HCURSOR Get() const { return m_cursor; }

private:
    HMODULE m_module = nullptr;
    HCURSOR m_cursor = nullptr;
};

void ScrollOutside(HWND list, DragScrollFirst first) {
    POINT point;
    GetCursorPos(&point);
    ScreenToClient(list, &point);
    RECT client;
    GetClientRect(list, &client);
    const int horizontal =
        point.x < client.left ? SB_LINELEFT : (point.x >= client.right ? SB_LINERIGHT : -1);
    const int vertical =
        point.y < client.top ? SB_LINEUP : (point.y >= client.bottom ? SB_LINEDOWN : -1);
    const bool vertically = vertical >= 0 && (horizontal < 0 || first == DragScrollFirst::Vertical);
    if (vertically)
        SendMessageA(list, WM_VSCROLL, static_cast<WPARAM>(vertical), 0);
    else if (horizontal >= 0)
        SendMessageA(list, WM_HSCROLL, static_cast<WPARAM>(horizontal), 0);
}

} // namespace

std::optional<int> TrackListRowDrag(HWND list, DragScrollFirst first) {
    const CDragCursor dragCursor;
    const HCURSOR noDrop = LoadCursorA(nullptr, IDC_NO);
    SetCapture(list);
    SetTimer(list, kScrollTimer, kScrollInterval, nullptr);
    std::optional<int> dropped;
    MSG msg{};
    while (GetCapture() == list && GetMessageA(&msg, nullptr, 0, 0) > 0) {
        POINT point{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
        if (msg.message == WM_MOUSEMOVE || msg.message == WM_LBUTTONUP)
            MapWindowPoints(msg.hwnd, list, &point, 1);
        if (msg.message == WM_TIMER && msg.hwnd == list && msg.wParam == kScrollTimer) {
            ScrollOutside(list, first);
        } else if (msg.message == WM_MOUSEMOVE) {
            const int row = RowAt(list, point);
            Highlight(list, row);
            SetCursor(row >= 0 ? dragCursor.Get() : noDrop);
        } else if (msg.message == WM_LBUTTONUP) {
            if (const int row = RowAt(list, point); row >= 0)
                dropped = row;
            break;
        } else if ((msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE) ||
                   msg.message == WM_RBUTTONDOWN) {
            break;
        } else {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }
    if (msg.message == WM_QUIT)
        PostQuitMessage(static_cast<int>(msg.wParam));
    KillTimer(list, kScrollTimer);
    Highlight(list, -1);
    if (GetCapture() == list)
        ReleaseCapture();
    SetCursor(LoadCursorA(nullptr, IDC_ARROW));
    return dropped;
}
