#pragma once
// The host's DDE server: service "wincake", topic "System". A request of the busy item
// "CalBusy" in CF_TEXT answers "N", or "Y" when the host was started busy. An execute is
// acknowledged at once and its CAL program handed to the receiver, which runs it later from the
// message loop, so the sender never waits for the run.
#include <windows.h>

#include <ddeml.h>

#include <string>

namespace curvio::stub {

class ProgramReceiver {
public:
    virtual ~ProgramReceiver() = default;
    virtual bool IsBusy() const = 0;
    // A program arrived; senderFolder is the folder of the sending program, empty if unknown.
    virtual void Receive(std::string program, std::string senderFolder) = 0;
    // A program arrived while busy and was refused.
    virtual void Refused() = 0;
};

class DdeService {
public:
    explicit DdeService(ProgramReceiver& receiver);
    DdeService(const DdeService&) = delete;
    DdeService& operator=(const DdeService&) = delete;
    ~DdeService();

    // Registers the service. Returns an empty string, or the reason it failed.
    std::string Start();

private:
    static HDDEDATA CALLBACK Callback(UINT type, UINT format, HCONV conv, HSZ hsz1, HSZ hsz2,
                                      HDDEDATA data, ULONG_PTR, ULONG_PTR);
    HDDEDATA OnTransaction(UINT type, UINT format, HCONV conv, HSZ hsz1, HSZ hsz2, HDDEDATA data);

    ProgramReceiver& m_receiver;
    DWORD m_instance = 0;
    HSZ m_service = nullptr;
    HSZ m_topic = nullptr;
    HSZ m_busyItem = nullptr;
    bool m_registered = false;
};

} // namespace curvio::stub
