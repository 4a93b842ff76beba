#include "host_link.h"

#include "framework/system/dde_client.h"
#include "resources/resource_ids.h"
#include "core/midi/template_format.h"

#include <vector>

namespace {

using Charset = CDdeInstance::Charset;

struct Attempt {
    bool connected = false;
    UINT error = 0;
};

// Opens a conversation with the host's service and topic and hands it to `talk`, which returns
// the DDE error of what it did there (0 when it went through).
template <class Talk> Attempt WithHostConversation(Charset charset, Talk&& talk) {
    CDdeInstance inst(charset);
    if (!inst.IsValid())
        return {false, DMLERR_DLL_NOT_INITIALIZED};
    CDdeString service(inst, kHostService);
    CDdeString topic(inst, kHostTopic);
    CDdeConversation conv(inst, service, topic);
    if (!conv)
        return {false, inst.LastError()};
    return {true, talk(inst, conv.Get())};
}

Attempt RequestOnce(Charset charset, std::string_view item, std::string& reply) {
    return WithHostConversation(charset, [&](const CDdeInstance& inst, HCONV conv) -> UINT {
        CDdeString itemName(inst, item);
        if (!itemName)
            return inst.LastError();
        CDdeData data(DdeClientTransaction(nullptr, 0, conv, itemName.Get(), CF_TEXT, XTYP_REQUEST,
                                           kHostRequestTimeoutMs, nullptr));
        if (!data)
            return inst.LastError();
        char first = '\0';
        if (DdeGetData(data.Get(), reinterpret_cast<LPBYTE>(&first), 1, 0) == 1 && first != '\0')
            reply.assign(1, first);
        return 0;
    });
}

// Starts the execute of `size` bytes at `bytes` on `conv` and returns at once.
UINT ExecuteOn(const CDdeInstance& inst, HCONV conv, const void* bytes, DWORD size) {
    CDdeData data(inst, bytes, size, CF_TEXT);
    if (!data)
        return inst.LastError();
    DWORD transaction = 0;
    // With the handle marker as the length the transaction takes the data handle itself, and
    // frees it once it is through.
    if (!DdeClientTransaction(reinterpret_cast<LPBYTE>(data.Get()), 0xFFFFFFFF, conv, nullptr,
                              CF_TEXT, XTYP_EXECUTE, TIMEOUT_ASYNC, &transaction)) {
        const UINT error = inst.LastError();
        return error ? error : UINT(DMLERR_SYS_ERROR);
    }
    data.Release();
    return 0;
}

Attempt ExecuteOnce(Charset charset, std::string_view program) {
    return WithHostConversation(charset, [&](const CDdeInstance& inst, HCONV conv) -> UINT {
        if (charset == Charset::Ansi) {
            const std::string text(program);
            return ExecuteOn(inst, conv, text.c_str(), DWORD(text.size() + 1));
        }
        // The Unicode conversation carries UTF-16 text: 2 bytes per ANSI byte at most, plus the
        // terminating zero, in a zero-filled buffer.
        const std::wstring wide = WidenAnsi(program);
        std::vector<wchar_t> buffer(program.size() + 1, L'\0');
        wide.copy(buffer.data(), wide.size());
        return ExecuteOn(inst, conv, buffer.data(), DWORD(2 * program.size() + 2));
    });
}

} // namespace

DdeRequestResult CHostLink::DdeRequestFirstChar(std::string_view item) const {
    DdeRequestResult result;
    Attempt attempt = RequestOnce(Charset::Ansi, item, result.reply);
    if (!attempt.connected && attempt.error != DMLERR_DLL_NOT_INITIALIZED) {
        const Attempt unicode = RequestOnce(Charset::Unicode, item, result.reply);
        // When the Unicode client cannot even start, the ANSI connection's failure stands.
        if (unicode.connected || unicode.error != DMLERR_DLL_NOT_INITIALIZED)
            attempt = unicode;
    }
    result.error = attempt.error;
    return result;
}

UINT CHostLink::DdeExecuteProgram(std::string_view program) const {
    Attempt attempt = ExecuteOnce(Charset::Ansi, program);
    if (!attempt.connected && attempt.error != DMLERR_DLL_NOT_INITIALIZED) {
        const Attempt unicode = ExecuteOnce(Charset::Unicode, program);
        if (unicode.connected || unicode.error != DMLERR_DLL_NOT_INITIALIZED)
            attempt = unicode;
    }
    if (attempt.error != 0)
        ShowFailure(attempt.error);
    return attempt.error;
}

void CHostLink::ShowFailure(UINT error) const {
    switch (error) {
    case DMLERR_DLL_NOT_INITIALIZED:
        m_prompt.Show(m_prompt.Text(IDS_DDE_NOT_INITIALIZED), MB_ICONERROR, 0);
        break;
    case DMLERR_INVALIDPARAMETER:
        m_prompt.Show(m_prompt.Text(IDS_DDE_INVALID_PARAMETER), MB_ICONERROR, 0);
        break;
    case DMLERR_NO_CONV_ESTABLISHED: {
        const std::string host = m_prompt.Text(IDS_HOST_NAME);
        m_prompt.Show(curvio::FormatTemplate(m_prompt.Text(IDS_HOST_NOT_RUNNING), {host}),
                      MB_ICONERROR | MB_HELP, kHelpHostNotRunning);
        break;
    }
    default:
        m_prompt.Show(m_prompt.Text(IDS_DDE_FAILED), MB_ICONERROR, 0);
        break;
    }
}
