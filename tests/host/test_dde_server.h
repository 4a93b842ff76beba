#pragma once
// A DDE server for the host's service and topic, run on its own thread inside a test: it answers
// the text request of any item with a configured reply, records every execute, and can refuse
// the first connection attempts so that a client's fallback gets exercised.
#include <windows.h>
#include <ddeml.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace test {

class TestDdeServer {
public:
    struct Options {
        std::string reply = "N";
        int refuseConnects = 0; // this many first connection attempts are refused
    };

    explicit TestDdeServer(Options options);
    ~TestDdeServer();
    TestDdeServer(const TestDdeServer&) = delete;
    TestDdeServer& operator=(const TestDdeServer&) = delete;

    bool Started() const { return m_started; }
    // Waits (bounded) until `count` executes arrived; returns what arrived by then.
    std::vector<std::string> WaitForExecutes(size_t count, DWORD timeoutMs = 5000);
    // Waits (bounded) until every conversation that was set up has ended again.
    bool WaitAllDisconnected(DWORD timeoutMs = 5000);
    std::vector<std::string> RequestedItems();
    int ConnectAttempts() const { return m_connectAttempts; }
    int Conversations() const { return m_confirmed; }

private:
    static HDDEDATA CALLBACK Callback(UINT type, UINT format, HCONV conv, HSZ hsz1, HSZ hsz2,
                                      HDDEDATA data, ULONG_PTR data1, ULONG_PTR data2);
    HDDEDATA Handle(UINT type, UINT format, HSZ hsz1, HSZ hsz2, HDDEDATA data);
    void Run();
    std::string Name(HSZ hsz) const;

    Options m_options;
    std::thread m_thread;
    DWORD m_threadId = 0;
    DWORD m_inst = 0;
    HSZ m_service = nullptr;
    HSZ m_topic = nullptr;
    HANDLE m_ready;
    bool m_started = false;
    std::atomic<int> m_connectAttempts{0};
    std::atomic<int> m_confirmed{0};
    std::atomic<int> m_disconnected{0};
    std::mutex m_lock;
    std::vector<std::string> m_executes;
    std::vector<std::string> m_items;
};

} // namespace test
