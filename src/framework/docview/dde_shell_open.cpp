#include "framework/docview/dde_shell_open.h"

#include "core/app/shell_commands.h"
#include "framework/docview/win_app.h"

#include <dde.h>
#include <strings.h>

namespace {
const char kTopic[] = "system";

bool AtomMatches(ATOM atom, const std::string& name) {
    if (atom == 0)
        return true; // the client asks for any service or topic
    char text[256] = {};
    GlobalGetAtomNameA(atom, text, sizeof text);
    return strcasecmp(text, name.c_str()) == 0;
}

// The execute data, in UTF-16 or ANSI. DDEML clients convert it to the character set of the
// server's window, which is ANSI here, whatever their own window is; a plain Unicode client
// sends UTF-16. So the data decides: the commands begin with a bracket or a blank, whose UTF-16
// form has a zero as its second byte, which no ANSI text has.
std::string CommandText(HGLOBAL commands) {
    const void* data = GlobalLock(commands);
    if (!data)
        return {};
    SIZE_T size = GlobalSize(commands);
    const auto* bytes = static_cast<const unsigned char*>(data);
    std::string text;
    if (size >= 2 && bytes[0] != 0 && bytes[1] == 0) {
        const auto* wide = static_cast<const wchar_t*>(data);
        int length = 0;
        while (static_cast<SIZE_T>(length + 1) * sizeof(wchar_t) <= size && wide[length])
            ++length;
        int converted = WideCharToMultiByte(CP_ACP, 0, wide, length, nullptr, 0, nullptr, nullptr);
        text.resize(static_cast<size_t>(converted));
        WideCharToMultiByte(CP_ACP, 0, wide, length, text.data(), converted, nullptr, nullptr);
    } else {
        const auto* narrow = static_cast<const char*>(data);
        size_t length = 0;
        while (length < size && narrow[length])
            ++length;
        text.assign(narrow, length);
    }
    GlobalUnlock(commands);
    return text;
}
} // namespace

CDdeShellOpen::CDdeShellOpen(std::string application) : m_application(std::move(application)) {}

bool CDdeShellOpen::HandleMessage(HWND server, UINT msg, WPARAM wParam, LPARAM lParam,
                                  LRESULT& result) {
    result = 0;
    auto client = reinterpret_cast<HWND>(wParam);
    switch (msg) {
    case WM_DDE_INITIATE:
        OnInitiate(server, client, LOWORD(lParam), HIWORD(lParam));
        return true;
    case WM_DDE_EXECUTE:
        OnExecute(server, client, lParam);
        return true;
    case WM_DDE_TERMINATE:
        PostMessageA(client, WM_DDE_TERMINATE, reinterpret_cast<WPARAM>(server), 0);
        return true;
    default:
        return false;
    }
}

void CDdeShellOpen::OnInitiate(HWND server, HWND client, ATOM application, ATOM topic) {
    if (!AtomMatches(application, m_application) || !AtomMatches(topic, kTopic))
        return;
    // The atoms of the answer belong to the client, which deletes them.
    ATOM answerApplication = GlobalAddAtomA(m_application.c_str());
    ATOM answerTopic = GlobalAddAtomA(kTopic);
    SendMessageA(client, WM_DDE_ACK, reinterpret_cast<WPARAM>(server),
                 MAKELPARAM(answerApplication, answerTopic));
}

void CDdeShellOpen::OnExecute(HWND server, HWND client, LPARAM lParam) {
    UINT_PTR low = 0;
    UINT_PTR high = 0;
    UnpackDDElParam(WM_DDE_EXECUTE, lParam, &low, &high);
    auto commands = reinterpret_cast<HGLOBAL>(high);
    auto paths = curvio::ParseShellOpenCommands(CommandText(commands));
    bool done = paths.has_value();
    if (paths) {
        for (const std::string& path : *paths)
            done = GetApp() && GetApp()->OpenDocumentFile(path.c_str()) != nullptr && done;
    }
    // The client frees the command data when the acknowledgement arrives.
    LPARAM ack = ReuseDDElParam(lParam, WM_DDE_EXECUTE, WM_DDE_ACK, done ? 0x8000 : 0,
                                reinterpret_cast<UINT_PTR>(commands));
    if (!PostMessageA(client, WM_DDE_ACK, reinterpret_cast<WPARAM>(server), ack))
        FreeDDElParam(WM_DDE_ACK, ack);
}
