#pragma once
// The fixed file version of a loaded module.
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

// The most significant half of the module's fixed file version (major in the high word, minor
// in the low word); 0 when the module has no valid version resource.
DWORD ModuleFileVersionMS(HMODULE module);

// The same for a system library by name ("comctl32.dll"), loaded for the look-up if needed.
DWORD LibraryFileVersionMS(const char* name);

// The string values `names` of the module's version resource in its first translation (the
// first language and code page of "\VarFileInfo\Translation"), one entry per name; an entry is
// empty when the value is missing, and all are when the module has no version resource.
std::vector<std::optional<std::string>> ModuleVersionStrings(HMODULE module,
                                                             const std::vector<std::string>& names);
