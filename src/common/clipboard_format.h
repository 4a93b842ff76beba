#pragma once
// The program's private clipboard format "CF_CURVIO4", registered while the process starts.
#include <windows.h>

// 0 when the system refused to register it.
UINT CurvioClipboardFormat();
