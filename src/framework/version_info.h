#pragma once
// The fixed file version of a loaded module.
#include <windows.h>

// The most significant half of the module's fixed file version (major in the high word, minor
// in the low word); 0 when the module has no valid version resource.
DWORD ModuleFileVersionMS(HMODULE module);

// The same for a system library by name ("comctl32.dll"), loaded for the look-up if needed.
DWORD LibraryFileVersionMS(const char* name);
