#pragma once
// The host sequencer's window, found by the full path of the host's program file among the
// running processes and remembered for the rest of the process until it is destroyed or
// forgotten, so that each switch does not search again.
#include <windows.h>

#include <string>

// The remembered window while it exists. Otherwise searches afresh for the window that stands
// for the first running process whose executable is `hostProgram` (the paths compared without
// regard to case), and remembers it. Null when the host is not running, `hostProgram` is empty
// or the system gives no process list.
HWND FindHostWindow(const std::string& hostProgram);

// Forgets the remembered window: the next search looks again (after the host program changed).
void ForgetHostWindow();
