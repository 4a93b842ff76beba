#pragma once
// Small services of the Windows shell that the application uses: opening a command text or
// address, and showing the program file in Explorer.
#include <windows.h>

#include <string>

// Asks the shell to open `command` as it stands and, when that fails, split into the program
// (its first token, quoted or not) and the program's parameters. When both fail, the user is
// shown the system's reason (string 154 when the system has none). True when it opened.
bool OpenWithShell(const std::string& command, HWND owner);

// Opens an Explorer window on the program's folder with the program file selected.
void SelectProgramInExplorer(HWND owner);
