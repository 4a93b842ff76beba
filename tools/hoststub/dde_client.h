#pragma once
// A small ANSI DDE client of the host's service "wincake", topic "System": what calsend and the
// host's tests use to talk to a running host.
#include <windows.h>

#include <ddeml.h>

#include <string>

namespace curvio::stub {

class DdeClient {
public:
    DdeClient();
    DdeClient(const DdeClient&) = delete;
    DdeClient& operator=(const DdeClient&) = delete;
    ~DdeClient();

    // Connects, trying again until waitMs have passed. Returns 0 or the DDE error code.
    UINT Connect(DWORD waitMs);
    // Requests an item as text. Returns 0 and the reply, or the DDE error code.
    UINT Request(const std::string& item, std::string& reply);
    // Executes a CAL program; returns 0 when the host acknowledged it, else the DDE error code.
    UINT Execute(const std::string& program);

private:
    void Disconnect();

    DWORD m_instance = 0;
    HSZ m_service = nullptr;
    HSZ m_topic = nullptr;
    HCONV m_conv = nullptr;
};

} // namespace curvio::stub
