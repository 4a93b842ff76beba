#pragma once
// The running processes, each with the full path of its executable, for finding the host
// sequencer's process by its program file. On systems that run 16-bit Windows programs inside
// an NTVDM process, each such program follows its NTVDM process as a task of its own.
#include <windows.h>

#include <functional>
#include <string>

// Called once per process with its id, 0 and the full path of its executable (empty when the
// process cannot be opened), and once per 16-bit task with the id of the NTVDM process that
// runs it, the task's handle and the task's program file; then the caller's context. Returns
// FALSE to stop the enumeration.
using ProcessCallback = BOOL(CALLBACK*)(DWORD processId, WORD task, const char* path,
                                        LPARAM context);

// Calls `visit` with each 16-bit task (handle, program file) that the process `processId`,
// whose program file is `path`, runs as the system's VDM, until `visit` returns false; false
// when it was stopped so. A process that is no VDM has no tasks.
using VdmTaskList = std::function<bool(DWORD processId, const std::string& path,
                                       const std::function<bool(WORD task, const char* path)>&)>;

// Calls back for every process of one snapshot of the system's process list, each NTVDM
// process followed by its 16-bit tasks, until the callback stops it. True when an enumeration
// was made, stopped early or not; false, with nothing enumerated, when the system gives no
// process list.
bool EnumerateProcesses(ProcessCallback callback, LPARAM context);
// The same with the 16-bit tasks taken from `tasks`.
bool EnumerateProcesses(ProcessCallback callback, LPARAM context, const VdmTaskList& tasks);
