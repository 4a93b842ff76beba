#include "dde_client.h"

namespace {

HDDEDATA CALLBACK AnswerNothing(UINT, UINT, HCONV, HSZ, HSZ, HDDEDATA, ULONG_PTR, ULONG_PTR) {
    return nullptr;
}

constexpr DWORD kClientFlags = APPCMD_CLIENTONLY | CBF_SKIP_ALLNOTIFICATIONS;
static_assert(kClientFlags == 0x003C0010);

} // namespace

CDdeInstance::CDdeInstance(Charset charset) : m_charset(charset) {
    DWORD id = 0;
    const UINT rc = charset == Charset::Ansi ? DdeInitializeA(&id, AnswerNothing, kClientFlags, 0)
                                             : DdeInitializeW(&id, AnswerNothing, kClientFlags, 0);
    if (rc == DMLERR_NO_ERROR && id != 0)
        m_id = id;
    else
        m_initError = rc == DMLERR_NO_ERROR ? DMLERR_DLL_NOT_INITIALIZED : rc;
}

CDdeInstance::~CDdeInstance() {
    if (m_id)
        DdeUninitialize(m_id);
}

UINT CDdeInstance::LastError() const {
    return m_id ? DdeGetLastError(m_id) : m_initError;
}

CDdeString::CDdeString(const CDdeInstance& inst, std::string_view ansi, int codePage)
    : m_inst(inst.Id()) {
    if (!m_inst)
        return;
    if (inst.GetCharset() == CDdeInstance::Charset::Unicode) {
        const std::wstring wide = WidenAnsi(ansi);
        m_hsz = DdeCreateStringHandleW(m_inst, wide.c_str(), CP_WINUNICODE);
    } else {
        const std::string text(ansi);
        m_hsz = DdeCreateStringHandleA(m_inst, text.c_str(), codePage);
    }
}

CDdeString::CDdeString(const CDdeInstance& inst, std::wstring_view wide) : m_inst(inst.Id()) {
    if (!m_inst || inst.GetCharset() != CDdeInstance::Charset::Unicode)
        return;
    const std::wstring text(wide);
    m_hsz = DdeCreateStringHandleW(m_inst, text.c_str(), CP_WINUNICODE);
}

CDdeString::~CDdeString() {
    if (m_hsz)
        DdeFreeStringHandle(m_inst, m_hsz);
}

CDdeConversation::CDdeConversation(const CDdeInstance& inst, const CDdeString& service,
                                   const CDdeString& topic) {
    if (inst.IsValid() && service && topic)
        m_conv = DdeConnect(inst.Id(), service.Get(), topic.Get(), nullptr);
}

CDdeConversation::~CDdeConversation() {
    if (m_conv)
        DdeDisconnect(m_conv);
}

CDdeData::CDdeData(const CDdeInstance& inst, const void* bytes, DWORD size, UINT format) {
    if (inst.IsValid())
        m_data = DdeCreateDataHandle(inst.Id(), static_cast<LPBYTE>(const_cast<void*>(bytes)), size,
                                     0, nullptr, format, 0);
}

CDdeData::~CDdeData() {
    if (m_data)
        DdeFreeDataHandle(m_data);
}

HDDEDATA CDdeData::Release() {
    HDDEDATA data = m_data;
    m_data = nullptr;
    return data;
}

std::wstring WidenAnsi(std::string_view ansi) {
    if (ansi.empty())
        return {};
    const int size = static_cast<int>(ansi.size());
    const int count = MultiByteToWideChar(CP_ACP, 0, ansi.data(), size, nullptr, 0);
    std::wstring wide(static_cast<size_t>(count), L'\0');
    if (count > 0)
        MultiByteToWideChar(CP_ACP, 0, ansi.data(), size, wide.data(), count);
    return wide;
}
