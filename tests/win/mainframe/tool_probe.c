/* A user tool for the tests: writes the parameters it was started with (the command line after
 * its program) into "ran.txt" beside itself, so that a test sees that it ran and how. */
#include <windows.h>
#include <stdio.h>
#include <string.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR parameters, int show) {
    (void)instance;
    (void)previous;
    (void)show;
    char path[MAX_PATH];
    DWORD length = GetModuleFileNameA(NULL, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH - 8)
        return 2;
    char* slash = strrchr(path, '\\');
    if (!slash)
        return 3;
    strcpy(slash + 1, "ran.txt");
    FILE* out = fopen(path, "wb");
    if (!out)
        return 4;
    fputs(parameters ? parameters : "", out);
    fclose(out);
    return 0;
}
