/* Reads the hidden list box of a running Curvio through crvcal.dll, as a CAL program in the
 * host would: cal_reader <crvcal.dll>; prints each number on its own line until the end mark. */
#include <windows.h>
#include <stdio.h>

typedef LONG(WINAPI* GetLongFn)(LONG);
typedef LONG(WINAPI* GetCalListWndFn)(void);

int main(int argc, char** argv) {
    if (argc != 2)
        return 2;
    HMODULE library = LoadLibraryA(argv[1]);
    if (!library)
        return 3;
    GetLongFn getLong = (GetLongFn)(void (*)(void))GetProcAddress(library, "GetLong");
    GetCalListWndFn getList =
        (GetCalListWndFn)(void (*)(void))GetProcAddress(library, "GetCalListWnd");
    if (!getLong || !getList)
        return 4;
    LONG list = getList();
    if (!list)
        return 5;
    for (int i = 0; i < 1000; ++i) {
        LONG value = getLong(list);
        if (value == 2147483647L)
            break;
        printf("%ld\n", value);
    }
    fflush(stdout);
    return 0;
}
