/*
 * Appends text to a log file through one Windows handle, which the destructor closes. The log is
 * optional: while it is closed, Append does nothing and reports success.
 */
#include "log_file.h"

#include <algorithm>

namespace curvio::stub {

LogFile::~LogFile() {
    if (IsOpen())
        CloseHandle(m_file);
}

DWORD LogFile::Open(const std::string& path) {
    m_file = CreateFileA(path.c_str(), FILE_APPEND_DATA,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    return IsOpen() ? 0 : GetLastError();
}

bool LogFile::Append(const std::string& text) {
    if (!IsOpen() || text.empty())
        return true;
    size_t done = 0;
    while (done < text.size()) {
        DWORD written = 0;
        // Pieces of at most 1 MiB fit a DWORD whatever the text's size; a partial write continues
        // from done.
        const DWORD chunk = static_cast<DWORD>(std::min<size_t>(text.size() - done, 1 << 20));
        if (!WriteFile(m_file, text.data() + done, chunk, &written, nullptr) || written == 0)
            return false;
        done += written;
    }
    return true;
}

} // namespace curvio::stub
