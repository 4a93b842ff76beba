/* A user tool for the tests: writes the parameters it was started with (the command line after
 * its program) into "ran.txt" beside itself, so that a test sees that it ran and how. The text
 * is written to "ran.tmp" first and then renamed, so "ran.txt" appears only when complete. */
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
    char done[MAX_PATH];
    strcpy(slash + 1, "ran.txt");
    strcpy(done, path);
    strcpy(slash + 1, "ran.tmp");
    FILE* out = fopen(path, "wb");
    if (!out)
        return 4;
    const int written = fputs(parameters ? parameters : "", out) >= 0;
    if (fclose(out) != 0 || !written)
        return 5;
    return MoveFileExA(path, done, MOVEFILE_REPLACE_EXISTING) ? 0 : 6;
}
