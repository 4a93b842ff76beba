#pragma once
// The system's message text for an error code, on one line.
#include <windows.h>

#include <string>

namespace curvio::stub {

std::string SystemText(DWORD code);

} // namespace curvio::stub
