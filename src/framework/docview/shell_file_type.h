#pragma once
// The registration of a document template's file type with the Windows shell under
// HKEY_CLASSES_ROOT, and its removal.
#include "core/app/shell_registration.h"

#include <windows.h>
#include <string>

class CDocTemplate;

// The window title, filter extension, file type id and name of the template's document string.
curvio::DocumentFileType DocumentFileTypeOf(const CDocTemplate& docTemplate);

// The short (8.3) form of `path`, or `path` itself when the system has none.
std::string ShortPathOrLong(const std::string& path);

// Writes the type's keys for the program `exe`, stopping silently at the first write that fails
// (the keys before it stay). The extension is rewritten only when it points elsewhere. Returns
// true when the type's icon key is new, which is when the shell is told that file associations
// changed.
bool RegisterShellFileType(const curvio::DocumentFileType& type, const std::string& exe);

// Removes the type's keys, and the extension's key while it still points at the type.
void UnregisterShellFileType(const curvio::DocumentFileType& type);
