#pragma once
// The link to the host sequencer: one DDE request or one DDE execute on the host's service
// "wincake", topic "System". The object keeps no state; each call sets up its own DDEML
// instance and conversation and tears them down before it returns.
#include "framework/system/user_prompt.h"
#include "resources/help_ids.h"

#include <windows.h>
#include <string>
#include <string_view>

inline constexpr char kHostService[] = "wincake";
inline constexpr char kHostTopic[] = "System";
inline constexpr DWORD kHostRequestTimeoutMs = 10000;

// Help context of the "host is not running" message.
inline constexpr DWORD kHelpHostNotRunning = IDH_HOST_NOT_RUNNING;

struct DdeRequestResult {
    UINT error = 0;    // 0 when the request went through, else a DMLERR_ code
    std::string reply; // the first character of the host's reply, empty when none
};

class CHostLink {
public:
    explicit CHostLink(IUserPrompt& prompt) : m_prompt(prompt) {}

    // Requests `item` as text and keeps the first character of the reply. Tries an ANSI
    // conversation first and a Unicode one when the ANSI one cannot be established.
    DdeRequestResult DdeRequestFirstChar(std::string_view item) const;

    // Hands `program` to the host as an execute transaction without waiting for the host to
    // run it, with the same ANSI-then-Unicode fallback. On failure it shows the failure message
    // and returns the DMLERR_ code; 0 on success.
    UINT DdeExecuteProgram(std::string_view program) const;

private:
    void ShowFailure(UINT error) const;

    IUserPrompt& m_prompt;
};
