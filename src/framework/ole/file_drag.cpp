#include "framework/ole/file_drag.h"

#include "framework/ole/file_drop.h"
#include "framework/window/mouse_buttons.h"

#include <windowsx.h>

HRESULT CDropSource::QueryInterface(REFIID iid, void** out) {
    if (!out)
        return E_POINTER;
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDropSource)) {
        *out = static_cast<IDropSource*>(this);
        AddRef();
        return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
}

ULONG CDropSource::AddRef() {
    return static_cast<ULONG>(InterlockedIncrement(&m_references));
}

ULONG CDropSource::Release() {
    LONG left = InterlockedDecrement(&m_references);
    if (left == 0)
        delete this;
    return static_cast<ULONG>(left);
}

HRESULT CDropSource::QueryContinueDrag(BOOL escapePressed, DWORD keys) {
    if (escapePressed || (keys & (MK_LBUTTON | MK_RBUTTON)) == (MK_LBUTTON | MK_RBUTTON))
        return DRAGDROP_S_CANCEL;
    if (!(keys & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)))
        return DRAGDROP_S_DROP;
    return S_OK;
}

HRESULT CDropSource::GiveFeedback(DWORD) {
    return DRAGDROP_S_USEDEFAULTCURSORS;
}

bool WaitForDragStart(HWND window, bool leaveRect) {
    POINT start{};
    GetCursorPos(&start);
    const int cx = GetSystemMetrics(SM_CXDRAG);
    const int cy = GetSystemMetrics(SM_CYDRAG);
    const RECT still{start.x - cx, start.y - cy, start.x + cx, start.y + cy};
    SetCapture(window);
    bool started = false;
    bool waiting = true;
    MSG msg{};
    while (waiting && GetCapture() == window) {
        const BOOL got = GetMessageA(&msg, nullptr, 0, 0);
        if (got == 0) {
            // The program is ending: the quit message belongs to the outer loop.
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (got == -1)
            break;
        if (msg.message == WM_MOUSEMOVE) {
            POINT point{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
            ClientToScreen(msg.hwnd, &point);
            started = !leaveRect || !PtInRect(&still, point);
            waiting = !started;
        } else if (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) {
            started = msg.wParam != VK_ESCAPE && !leaveRect;
            waiting = msg.wParam != VK_ESCAPE && leaveRect;
        } else if (IsMouseButtonMessage(msg.message)) {
            waiting = false;
        } else if (msg.message < WM_KEYFIRST || msg.message > WM_KEYLAST) {
            // Keys are the wait's own; the window under the drag does not see them.
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }
    if (GetCapture() == window)
        ReleaseCapture();
    return started;
}

DWORD DragFile(HWND window, const std::string& path, bool leaveRect) {
    if (path.empty() || GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES)
        return DROPEFFECT_NONE;
    if (!WaitForDragStart(window, leaveRect))
        return DROPEFFECT_NONE;
    auto* data = new CFileListDataObject({path});
    auto* source = new CDropSource;
    DWORD effect = DROPEFFECT_NONE;
    const HRESULT result = DoDragDrop(data, source, DROPEFFECT_COPY | DROPEFFECT_MOVE, &effect);
    source->Release();
    data->Release();
    return result == DRAGDROP_S_DROP ? effect : DROPEFFECT_NONE;
}
