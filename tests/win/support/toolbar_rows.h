#pragma once
// The number of button rows a toolbar shows: one more than the visible items that end a row
// before its last item.
#include <windows.h>

#include <commctrl.h>

namespace test {

inline int ToolbarRows(HWND toolbar) {
    int count = static_cast<int>(SendMessageA(toolbar, TB_BUTTONCOUNT, 0, 0));
    int rows = 1;
    for (int i = 0; i + 1 < count; ++i) {
        TBBUTTON button{};
        SendMessageA(toolbar, TB_GETBUTTON, i, reinterpret_cast<LPARAM>(&button));
        if ((button.fsState & TBSTATE_WRAP) && !(button.fsState & TBSTATE_HIDDEN))
            ++rows;
    }
    return rows;
}

} // namespace test
