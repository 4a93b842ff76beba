#pragma once
// The host's log: lines appended to a file that other processes may read at any time.
#include <windows.h>

#include <string>

namespace curvio::stub {

class LogFile {
public:
    LogFile() = default;
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;
    ~LogFile();

    // Opens (creating if needed) the file for appending. On failure returns the system's error
    // code and the log stays closed.
    DWORD Open(const std::string& path);
    bool IsOpen() const { return m_file != INVALID_HANDLE_VALUE; }
    // Appends text (whole lines, each ending in '\n'). Returns false when the write failed.
    bool Append(const std::string& text);

private:
    HANDLE m_file = INVALID_HANDLE_VALUE;
};

} // namespace curvio::stub
