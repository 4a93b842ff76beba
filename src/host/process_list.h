#pragma once
// The running processes, each with the full path of its executable, for finding the host
// sequencer's process by its program file.
#include <windows.h>

// Called once per process with its id, its 16-bit task handle (0 for an ordinary process; 16-bit
// tasks are not listed, so always 0), the full path of its executable (empty when the process
// cannot be opened) and the caller's context. Returns FALSE to stop the enumeration.
using ProcessCallback = BOOL(CALLBACK*)(DWORD processId, WORD task, const char* path,
                                        LPARAM context);

// Calls back for every process of one snapshot of the system's process list until the callback
// stops it. True when an enumeration was made, stopped early or not; false, with nothing
// enumerated, when the system gives no process list.
bool EnumerateProcesses(ProcessCallback callback, LPARAM context);
