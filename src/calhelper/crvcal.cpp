// crvcal.dll: lets a CAL program running inside the host read the numbers that Curvio queues
// in the hidden list box of its main window, one at a time, first in first out.
//
// The library has no runtime of its own (linked without the C runtime) and an entry point that
// does nothing, so loading it into the host never runs any code of ours.
#include <windows.h>

namespace {

// The queue's end: returned when the list is empty or cannot be reached.
constexpr LONG kEndOfList = 2147483647;

// Handles travel through CAL as 32-bit numbers. Window handles are 32-bit significant on 64-bit
// Windows too, and a 32-bit number is widened by sign extension, as the system does itself.
HWND WidenHandle(LONG handle) {
    return static_cast<HWND>(LongToHandle(handle));
}
LONG NarrowHandle(HWND wnd) {
    return HandleToLong(wnd);
}

// Only a real list box is sent list box messages: the same message numbers mean something else
// to other window classes, and a stale handle may by now belong to any window.
bool IsListBox(HWND wnd) {
    char name[16];
    return GetClassNameA(wnd, name, sizeof name) > 0 && lstrcmpiA(name, "ListBox") == 0;
}

} // namespace

extern "C" {

BOOL WINAPI CrvCalEntry(HINSTANCE, DWORD, LPVOID) {
    return TRUE;
}

LONG WINAPI GetLong(LONG listHandle) {
    const HWND list = WidenHandle(listHandle);
    if (!IsListBox(list))
        return kEndOfList;
    const LRESULT count = SendMessageA(list, LB_GETCOUNT, 0, 0);
    if (count < 1)
        return kEndOfList;
    const LONG value = static_cast<LONG>(SendMessageA(list, LB_GETITEMDATA, 0, 0));
    SendMessageA(list, LB_DELETESTRING, 0, 0);
    return value;
}

LONG WINAPI GetCalListWnd() {
    const HWND main = FindWindowA("CurvioWindowClass", nullptr);
    if (!main)
        return 0;
    return NarrowHandle(FindWindowExA(main, nullptr, "LISTBOX", "CrvCalListWnd"));
}

} // extern "C"
