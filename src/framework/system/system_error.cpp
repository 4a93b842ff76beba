#include "system_error.h"

std::optional<std::string> SystemMessageText(DWORD code) {
    char* buffer = nullptr;
    const DWORD length = FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<char*>(&buffer), 0, nullptr);
    if (length == 0 || !buffer)
        return std::nullopt;
    std::string text(buffer, length);
    LocalFree(buffer);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.pop_back();
    if (text.empty())
        return std::nullopt;
    return text;
}

void ShowSystemError(IUserPrompt& prompt, std::string_view prefix, DWORD code, DWORD helpId) {
    if (code == 0)
        return;
    const std::optional<std::string> system = SystemMessageText(code);
    std::string text;
    if (!prefix.empty()) {
        text.assign(prefix);
        text += "\r\n";
    }
    text += system ? *system : prompt.Text(kIdsGenericFailure);
    prompt.Show(text, MB_ICONERROR, helpId);
}
