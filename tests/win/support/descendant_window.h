#pragma once
// Finds a window below a parent, at any depth, by its control id.
#include <windows.h>

namespace test {

namespace descendant {
struct Search {
    int id;
    HWND found = nullptr;
};

inline BOOL CALLBACK Match(HWND wnd, LPARAM param) {
    auto* search = reinterpret_cast<Search*>(param);
    if (GetDlgCtrlID(wnd) != search->id)
        return TRUE;
    search->found = wnd;
    return FALSE;
}
} // namespace descendant

// The first descendant window of `parent` with control id `id`, or null.
inline HWND FindDescendant(HWND parent, int id) {
    descendant::Search search{id};
    EnumChildWindows(parent, descendant::Match, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

} // namespace test
