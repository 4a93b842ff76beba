// Plays the main program's side of the list box queue in its own process: a top-level window of
// the main window class with the hidden list box, filled with the numbers given on the command
// line. It signals the named event once the list is full and runs until its window is closed.
//   list_owner <ready-event-name> [number ...]
#include <windows.h>

#include <cstdlib>

namespace {

LRESULT CALLBACK OwnerProc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(wnd, msg, wp, lp);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return 2;
    const HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSA wc{};
    wc.lpfnWndProc = OwnerProc;
    wc.hInstance = instance;
    wc.lpszClassName = "CurvioWindowClass";
    if (!RegisterClassA(&wc))
        return 3;
    const HWND main = CreateWindowExA(0, wc.lpszClassName, "list owner", WS_OVERLAPPEDWINDOW, 0, 0,
                                      200, 100, nullptr, nullptr, instance, nullptr);
    const HWND list = CreateWindowExA(
        0, "LISTBOX", "CrvCalListWnd", WS_CHILD | WS_DISABLED | LBS_NOREDRAW | LBS_OWNERDRAWFIXED,
        0, 0, 0, 0, main, reinterpret_cast<HMENU>(static_cast<INT_PTR>(126)), instance, nullptr);
    if (!main || !list)
        return 4;
    for (int i = 2; i < argc; ++i) {
        const LONG value = static_cast<LONG>(std::strtoll(argv[i], nullptr, 10));
        SendMessageA(list, LB_ADDSTRING, 0, static_cast<LPARAM>(value));
    }
    const HANDLE ready = OpenEventA(EVENT_MODIFY_STATE, FALSE, argv[1]);
    if (!ready)
        return 5;
    SetEvent(ready);
    CloseHandle(ready);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0)
        DispatchMessageA(&msg);
    return 0;
}
