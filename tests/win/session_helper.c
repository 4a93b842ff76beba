/* Keeps a Wine test session alive and warm.
 *   session_helper keep   holds the session (desktop, clipboard) until it is killed
 *   session_helper warm   shows and destroys one window, so the desktop is up before tests run */
#include <windows.h>
#include <string.h>

int main(int argc, char** argv) {
    if (argc == 2 && strcmp(argv[1], "keep") == 0) {
        for (;;)
            Sleep(INFINITE);
    }
    if (argc == 2 && strcmp(argv[1], "warm") == 0) {
        HWND wnd = CreateWindowExA(0, "STATIC", "warm", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, NULL,
                                   NULL, GetModuleHandleA(NULL), NULL);
        if (!wnd)
            return 1;
        ShowWindow(wnd, SW_SHOW);
        UpdateWindow(wnd);
        DestroyWindow(wnd);
        return 0;
    }
    return 2;
}
