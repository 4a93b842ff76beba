#pragma once
// The module every resource lookup goes to. Start-up loads the resource module and makes it
// current; until then lookups go to the program file itself.
#include <windows.h>
#include <string>

void SetResourceHandle(HINSTANCE module);
HINSTANCE GetResourceHandle();

// The string with this id, or an empty text when the module has none.
std::string LoadResString(UINT id);
