#include "test_dde_server.h"

#include "wait_until.h"

namespace test {

namespace {
// DDEML callbacks carry no context; a test runs one server at a time.
TestDdeServer* g_server = nullptr;

using curvio::test::WaitUntil;
} // namespace

TestDdeServer::TestDdeServer(Options options)
    : m_options(std::move(options)), m_ready(CreateEventA(nullptr, TRUE, FALSE, nullptr)) {
    g_server = this;
    m_thread = std::thread([this] { Run(); });
    WaitForSingleObject(m_ready, 10000);
}

TestDdeServer::~TestDdeServer() {
    if (m_threadId)
        PostThreadMessageA(m_threadId, WM_QUIT, 0, 0);
    if (m_thread.joinable())
        m_thread.join();
    CloseHandle(m_ready);
    g_server = nullptr;
}

void TestDdeServer::Run() {
    m_threadId = GetCurrentThreadId();
    MSG msg;
    PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE); // the thread's queue exists from here on
    if (DdeInitializeA(&m_inst, Callback, APPCLASS_STANDARD | CBF_SKIP_REGISTRATIONS, 0) !=
        DMLERR_NO_ERROR) {
        SetEvent(m_ready);
        return;
    }
    m_service = DdeCreateStringHandleA(m_inst, "wincake", CP_WINANSI);
    m_topic = DdeCreateStringHandleA(m_inst, "System", CP_WINANSI);
    m_started = DdeNameService(m_inst, m_service, nullptr, DNS_REGISTER) != nullptr;
    SetEvent(m_ready);
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    DdeNameService(m_inst, m_service, nullptr, DNS_UNREGISTER);
    DdeFreeStringHandle(m_inst, m_service);
    DdeFreeStringHandle(m_inst, m_topic);
    DdeUninitialize(m_inst);
}

HDDEDATA CALLBACK TestDdeServer::Callback(UINT type, UINT format, HCONV, HSZ hsz1, HSZ hsz2,
                                          HDDEDATA data, ULONG_PTR, ULONG_PTR) {
    return g_server ? g_server->Handle(type, format, hsz1, hsz2, data) : nullptr;
}

std::string TestDdeServer::Name(HSZ hsz) const {
    char buffer[256] = {};
    DdeQueryStringA(m_inst, hsz, buffer, sizeof buffer, CP_WINANSI);
    return buffer;
}

HDDEDATA TestDdeServer::Handle(UINT type, UINT format, HSZ hsz1, HSZ hsz2, HDDEDATA data) {
    switch (type) {
    case XTYP_CONNECT: {
        const int attempt = ++m_connectAttempts;
        if (attempt <= m_options.refuseConnects)
            return nullptr;
        return reinterpret_cast<HDDEDATA>(DdeCmpStringHandles(hsz1, m_topic) == 0 &&
                                          DdeCmpStringHandles(hsz2, m_service) == 0);
    }
    case XTYP_CONNECT_CONFIRM:
        ++m_confirmed;
        return nullptr;
    case XTYP_DISCONNECT:
        ++m_disconnected;
        return nullptr;
    case XTYP_REQUEST: {
        {
            std::lock_guard guard(m_lock);
            m_items.push_back(Name(hsz2));
        }
        if (format != CF_TEXT)
            return nullptr;
        const std::string& reply = m_options.reply;
        return DdeCreateDataHandle(m_inst,
                                   reinterpret_cast<LPBYTE>(const_cast<char*>(reply.c_str())),
                                   DWORD(reply.size() + 1), 0, hsz2, CF_TEXT, 0);
    }
    case XTYP_EXECUTE: {
        const DWORD size = DdeGetData(data, nullptr, 0, 0);
        std::string text(size, '\0');
        DdeGetData(data, reinterpret_cast<LPBYTE>(text.data()), size, 0);
        if (const size_t end = text.find('\0'); end != std::string::npos)
            text.resize(end);
        std::lock_guard guard(m_lock);
        m_executes.push_back(text);
        return reinterpret_cast<HDDEDATA>(DDE_FACK);
    }
    default:
        return nullptr;
    }
}

std::vector<std::string> TestDdeServer::WaitForExecutes(size_t count, DWORD timeoutMs) {
    WaitUntil(timeoutMs, [&] {
        std::lock_guard guard(m_lock);
        return m_executes.size() >= count;
    });
    std::lock_guard guard(m_lock);
    return m_executes;
}

bool TestDdeServer::WaitAllDisconnected(DWORD timeoutMs) {
    return WaitUntil(timeoutMs, [&] { return m_disconnected.load() == m_confirmed.load(); });
}

std::vector<std::string> TestDdeServer::RequestedItems() {
    std::lock_guard guard(m_lock);
    return m_items;
}

} // namespace test
