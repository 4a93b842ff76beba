#include "framework/system/resource_format.h"

std::optional<std::string> TryFormatResString(const IUserPrompt& prompt, UINT id,
                                              ResStringArgs args) {
    try {
        return curvio::FormatTemplate(prompt.Text(id), args);
    } catch (const curvio::CoreError&) {
        return std::nullopt;
    }
}

std::optional<std::string> FormatResString(IUserPrompt& prompt, UINT id, ResStringArgs args) {
    try {
        return curvio::FormatTemplate(prompt.Text(id), args);
    } catch (const curvio::CoreError& error) {
        ShowFormatFailure(prompt, error);
        return std::nullopt;
    }
}

int ShowResMessage(IUserPrompt& prompt, UINT id, ResStringArgs args, UINT type, DWORD helpId) {
    const std::optional<std::string> text = FormatResString(prompt, id, args);
    return text ? prompt.Show(*text, type, helpId) : IDCANCEL;
}

void ShowFormatFailure(IUserPrompt& prompt, const curvio::CoreError& error) {
    prompt.Show(error.what(), MB_ICONERROR, 0);
}
