#pragma once
// The module every resource lookup goes to. Start-up loads the resource module and makes it
// current; until then lookups go to the program file itself.
#include <windows.h>
#include <string>

void SetResourceHandle(HINSTANCE module);
HINSTANCE GetResourceHandle();

// The string with this id, or an empty text when the module has none.
std::string LoadResString(UINT id);

// printf-style formatting of a format string from the resource module. The format strings are
// part of the program, so their arguments are the ones each caller documents.
std::string FormatText(const char* format, ...);
std::string FormatResString(UINT id, ...);
