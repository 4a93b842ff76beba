/*
 * Turns a Windows error code into a single line of text, falling back to "system error" and the
 * number when the system has no message.
 */
#include "system_text.h"

namespace curvio::stub {

std::string SystemText(DWORD code) {
    char* buffer = nullptr;
    // With the allocate flag the call stores a LocalAlloc pointer in buffer, hence the cast and
    // the LocalFree.
    const DWORD length = FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<char*>(&buffer), 0, nullptr);
    std::string text = length ? std::string(buffer, length) : std::string();
    if (buffer)
        LocalFree(buffer);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.pop_back();
    for (char& c : text)
        if (c == '\r' || c == '\n')
            c = ' ';
    if (text.empty())
        text = "system error " + std::to_string(code);
    return text;
}

} // namespace curvio::stub
