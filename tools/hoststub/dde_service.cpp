/*
 * Answers DDE transactions for the host and passes programs on to a ProgramReceiver. Start must
 * succeed before clients can connect. From then on DDEML calls Callback, which finds the object
 * through g_service and forwards to OnTransaction. DDEML delivers these calls through the message
 * queue of the thread that called Start, so that thread must pump messages.
 */
#include "dde_service.h"

#include "machine_outside.h"

namespace curvio::stub {

namespace {

// DDEML calls back without a context pointer; one server per process is all the host has.
DdeService* g_service = nullptr;

// The folder of the program at the other end of the conversation, found through the window
// the client's DDEML uses for it.
std::string SenderFolder(HCONV conv) {
    CONVINFO info{};
    info.cb = sizeof info;
    if (!DdeQueryConvInfo(conv, QID_SYNC, &info) || !info.hwndPartner)
        return {};
    DWORD pid = 0;
    GetWindowThreadProcessId(info.hwndPartner, &pid);
    // The limited right is enough to ask for the image path and is granted in more cases than full
    // query access.
    const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
    if (!process)
        return {};
    char path[MAX_PATH];
    DWORD length = MAX_PATH;
    // length goes in as the buffer size and comes back as the number of characters without the
    // ending null. A path that does not fit makes the call fail, and the folder is then reported
    // as unknown.
    const bool ok = QueryFullProcessImageNameA(process, 0, path, &length);
    CloseHandle(process);
    return ok ? FolderOf(std::string(path, length)) : std::string();
}

} // namespace

DdeService::DdeService(ProgramReceiver& receiver) : m_receiver(receiver) {}

DdeService::~DdeService() {
    if (!m_instance)
        return;
    if (m_registered)
        DdeNameService(m_instance, m_service, nullptr, DNS_UNREGISTER);
    for (HSZ hsz : {m_service, m_topic, m_busyItem})
        if (hsz)
            DdeFreeStringHandle(m_instance, hsz);
    DdeUninitialize(m_instance);
    g_service = nullptr;
}

std::string DdeService::Start() {
    // Set before DdeInitializeA so that Callback can already find the object when DDEML first
    // calls it.
    g_service = this;
    // The flags make DDEML itself turn down advise and poke transactions and leave out
    // registration notices, so OnTransaction has no cases for them.
    const UINT result = DdeInitializeA(&m_instance, Callback,
                                       APPCLASS_STANDARD | CBF_FAIL_ADVISES | CBF_FAIL_POKES |
                                           CBF_SKIP_REGISTRATIONS | CBF_SKIP_UNREGISTRATIONS,
                                       0);
    if (result != DMLERR_NO_ERROR) {
        m_instance = 0;
        return "DDE could not be started (error " + std::to_string(result) + ")";
    }
    m_service = DdeCreateStringHandleA(m_instance, "wincake", CP_WINANSI);
    m_topic = DdeCreateStringHandleA(m_instance, "System", CP_WINANSI);
    m_busyItem = DdeCreateStringHandleA(m_instance, "CalBusy", CP_WINANSI);
    // On this and the next failure the instance stays open; the destructor frees whatever was
    // created.
    if (!m_service || !m_topic || !m_busyItem)
        return "DDE string handles could not be created";
    m_registered = DdeNameService(m_instance, m_service, nullptr, DNS_REGISTER) != nullptr;
    if (!m_registered)
        return "the DDE service \"wincake\" could not be registered (error " +
               std::to_string(DdeGetLastError(m_instance)) + ")";
    return {};
}

HDDEDATA CALLBACK DdeService::Callback(UINT type, UINT format, HCONV conv, HSZ hsz1, HSZ hsz2,
                                       HDDEDATA data, ULONG_PTR, ULONG_PTR) {
    return g_service ? g_service->OnTransaction(type, format, conv, hsz1, hsz2, data) : nullptr;
}

HDDEDATA DdeService::OnTransaction(UINT type, UINT format, HCONV conv, HSZ hsz1, HSZ hsz2,
                                   HDDEDATA data) {
    switch (type) {
    // The result is a truth value dressed as a handle: nonzero accepts the conversation, and both
    // names must match.
    case XTYP_CONNECT:
        // hsz1 is the topic, hsz2 the service; names compare without regard to case.
        return reinterpret_cast<HDDEDATA>(static_cast<INT_PTR>(
            DdeCmpStringHandles(hsz1, m_topic) == 0 && DdeCmpStringHandles(hsz2, m_service) == 0));
    case XTYP_REQUEST: {
        if (format != CF_TEXT || DdeCmpStringHandles(hsz2, m_busyItem) != 0)
            return nullptr;
        // The length of 2 passed below covers the letter and its ending null. The handle is
        // created without HDATA_APPOWNED, so DDEML frees it after it is returned.
        const char* reply = m_receiver.IsBusy() ? "Y" : "N";
        return DdeCreateDataHandle(m_instance, reinterpret_cast<BYTE*>(const_cast<char*>(reply)), 2,
                                   0, m_busyItem, CF_TEXT, 0);
    }
    case XTYP_EXECUTE: {
        // Busy is tested again here because a client may execute without asking for the busy item
        // first. DdeClient::Execute turns this status into DMLERR_BUSY.
        if (m_receiver.IsBusy()) {
            m_receiver.Refused();
            return reinterpret_cast<HDDEDATA>(DDE_FBUSY);
        }
        const DWORD size = DdeGetData(data, nullptr, 0, 0);
        std::string program(size, '\0');
        if (size)
            DdeGetData(data, reinterpret_cast<BYTE*>(program.data()), size, 0);
        // The sender may include the ending null in the data; the program text stops before it.
        program.resize(program.find('\0') == std::string::npos ? program.size()
                                                               : program.find('\0'));
        // The sender's folder is looked up now, while the conversation is sure to exist; by the
        // time the program runs the client may have gone.
        m_receiver.Receive(std::move(program), SenderFolder(conv));
        return reinterpret_cast<HDDEDATA>(DDE_FACK);
    }
    default:
        return nullptr;
    }
}

} // namespace curvio::stub
