#pragma once
// Small services of the Windows shell that the application uses.
#include <windows.h>

// Opens an Explorer window on the program's folder with the program file selected.
void SelectProgramInExplorer(HWND owner);
