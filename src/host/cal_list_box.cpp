/*
 * Finds or creates the main window's hidden list box and loads it with the numbers a list-form
 * program reads.
 */
#include "cal_list_box.h"

#include <string>

HWND EnsureCalListBox(HWND mainWnd, HINSTANCE resources) {
    char text[64] = {};
    LoadStringA(resources, IDS_CAL_LIST_WINDOW, text, sizeof text);
    if (HWND list = FindWindowExA(mainWnd, nullptr, "LISTBOX", text))
        return list;
    return CreateWindowExA(0, "LISTBOX", text, kCalListBoxStyle, 0, 0, 0, 0, mainWnd,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_CAL_LIST)),
                           reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(mainWnd, GWLP_HINSTANCE)),
                           nullptr);
}

void QueueCalNumbers(HWND list, const std::vector<std::int32_t>& numbers) {
    SendMessageA(list, LB_RESETCONTENT, 0, 0);
    // Owner-draw without LBS_HASSTRINGS makes LB_ADDSTRING store the LPARAM itself, so a number is
    // never taken for a string pointer.
    for (const std::int32_t number : numbers)
        SendMessageA(list, LB_ADDSTRING, 0, static_cast<LPARAM>(number));
}
