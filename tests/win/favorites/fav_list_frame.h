#pragma once
// A plain window holding the favorites document list box as its owner: it measures, draws and
// deletes the entries with the favorites functions, as the list view does.
#include "core/favorites/list_layout.h"
#include "favorites/fav_list_draw.h"

#include <windows.h>

namespace curvio::test {

class FavListFrame {
public:
    explicit FavListFrame(RECT listRect = {0, 0, 600, 400});
    ~FavListFrame();
    FavListFrame(const FavListFrame&) = delete;
    FavListFrame& operator=(const FavListFrame&) = delete;

    HWND Frame() const { return m_frame; }
    HWND List() const { return m_list; }
    int Count() const { return static_cast<int>(SendMessageA(m_list, LB_GETCOUNT, 0, 0)); }
    // The factor entries are measured with, as the favorites window's size setting.
    double factor = 1.0;
    int measured = 0; // entries measured so far
    FavListLook look;

private:
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    HWND m_frame;
    HWND m_list;
};

} // namespace curvio::test
