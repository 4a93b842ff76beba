/* Keeps a Wine test session alive and warm.
 *   session_helper keep          holds the session (desktop, clipboard) until it is killed
 *   session_helper warm          shows and destroys one window, so the desktop is up before
 *                                tests run
 *   session_helper shown CLASS   waits up to 60 s until a window of that class is visible;
 *                                exit code 0 when one is, 1 when none came */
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
    if (argc == 3 && strcmp(argv[1], "shown") == 0) {
        for (int i = 0; i < 1200; ++i) {
            HWND wnd = FindWindowA(argv[2], NULL);
            if (wnd && IsWindowVisible(wnd))
                return 0;
            Sleep(50);
        }
        return 1;
    }
    return 2;
}
