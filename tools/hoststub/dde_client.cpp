/*
 * Wraps DDEML's client side in synchronous calls. The constructor sets up the instance and the two
 * names, Connect opens the conversation, and Request and Execute then use it, failing with
 * DMLERR_NO_CONV_ESTABLISHED when there is none. DDEML ties an instance to the thread that
 * initialized it, so one thread must make all the calls.
 */
#include "dde_client.h"

namespace curvio::stub {

namespace {

constexpr DWORD kTransactionTimeoutMs = 10000;

// DDEML demands a callback even from a client that waits for each transaction and has nothing to
// answer.
HDDEDATA CALLBACK IgnoreAll(UINT, UINT, HCONV, HSZ, HSZ, HDDEDATA, ULONG_PTR, ULONG_PTR) {
    return nullptr;
}

} // namespace

DdeClient::DdeClient() {
    if (DdeInitializeA(&m_instance, IgnoreAll, APPCMD_CLIENTONLY | CBF_SKIP_ALLNOTIFICATIONS, 0) !=
        DMLERR_NO_ERROR) {
        // Zero marks the object as unusable: Connect then returns an error and the destructor does
        // nothing.
        m_instance = 0;
        return;
    }
    m_service = DdeCreateStringHandleA(m_instance, "wincake", CP_WINANSI);
    m_topic = DdeCreateStringHandleA(m_instance, "System", CP_WINANSI);
}

DdeClient::~DdeClient() {
    if (!m_instance)
        return;
    // The conversation and string handles belong to the instance, so they go before
    // DdeUninitialize.
    Disconnect();
    for (HSZ hsz : {m_service, m_topic})
        if (hsz)
            DdeFreeStringHandle(m_instance, hsz);
    DdeUninitialize(m_instance);
}

void DdeClient::Disconnect() {
    if (m_conv)
        DdeDisconnect(m_conv);
    m_conv = nullptr;
}

UINT DdeClient::Connect(DWORD waitMs) {
    if (!m_instance)
        return DMLERR_DLL_NOT_INITIALIZED;
    Disconnect();
    const DWORD start = GetTickCount();
    for (;;) {
        m_conv = DdeConnect(m_instance, m_service, m_topic, nullptr);
        if (m_conv)
            return 0;
        // Tested after an attempt, so waitMs 0 still tries once. The unsigned difference survives
        // the tick counter's wrap: from 0xFFFFFFF0 to 0x10 gives 32 ms.
        if (GetTickCount() - start >= waitMs)
            return DdeGetLastError(m_instance);
        Sleep(50);
    }
}

UINT DdeClient::Request(const std::string& item, std::string& reply) {
    reply.clear();
    if (!m_conv)
        return DMLERR_NO_CONV_ESTABLISHED;
    const HSZ hsz = DdeCreateStringHandleA(m_instance, item.c_str(), CP_WINANSI);
    if (!hsz)
        return DdeGetLastError(m_instance);
    const HDDEDATA data = DdeClientTransaction(nullptr, 0, m_conv, hsz, CF_TEXT, XTYP_REQUEST,
                                               kTransactionTimeoutMs, nullptr);
    DdeFreeStringHandle(m_instance, hsz);
    if (!data)
        return DdeGetLastError(m_instance);
    // The first call only asks for the size; the second copies the bytes.
    const DWORD size = DdeGetData(data, nullptr, 0, 0);
    reply.assign(size, '\0');
    DdeGetData(data, reinterpret_cast<BYTE*>(reply.data()), size, 0);
    DdeFreeDataHandle(data);
    // CF_TEXT ends at its first null, so the two bytes of "Y" and null become a one-character
    // reply.
    reply.resize(reply.find('\0') == std::string::npos ? reply.size() : reply.find('\0'));
    return 0;
}

UINT DdeClient::Execute(const std::string& program) {
    if (!m_conv)
        return DMLERR_NO_CONV_ESTABLISHED;
    DWORD result = 0;
    const HDDEDATA done =
        DdeClientTransaction(reinterpret_cast<BYTE*>(const_cast<char*>(program.c_str())),
                             static_cast<DWORD>(program.size() + 1), m_conv, nullptr, CF_TEXT,
                             XTYP_EXECUTE, kTransactionTimeoutMs, &result);
    if (!done)
        return DdeGetLastError(m_instance);
    // Some DDEML implementations report a refusal only in the transaction's status flags.
    if (result & DDE_FBUSY)
        return DMLERR_BUSY;
    return (result & DDE_FACK) ? 0 : DMLERR_NOTPROCESSED;
}

} // namespace curvio::stub
