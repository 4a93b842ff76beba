#pragma once
// Watches the document area for a new menu bar (the main frame's own or a document window's)
// and has the main frame write its command texts and shortcuts into it at once.
#include <windows.h>

class CMenuBarWatch {
public:
    CMenuBarWatch() = default;
    CMenuBarWatch(const CMenuBarWatch&) = delete;
    CMenuBarWatch& operator=(const CMenuBarWatch&) = delete;
    ~CMenuBarWatch() { Detach(); }

    // `mdiClient` is the frame's document area; the frame is its parent.
    void Attach(HWND mdiClient);
    void Detach();

private:
    static LRESULT CALLBACK ClientProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam,
                                       UINT_PTR id, DWORD_PTR data);

    HWND m_hClient = nullptr;
};
