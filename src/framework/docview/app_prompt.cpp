#include "framework/docview/app_prompt.h"

#include "framework/system/resource_module.h"
#include "framework/docview/win_app.h"

std::string CAppPrompt::Text(UINT id) const {
    return LoadResString(id);
}

int CAppPrompt::Show(const std::string& text, UINT type, DWORD helpId) {
    return AppMessageBox(text, type, helpId);
}

IUserPrompt& AppPrompt() {
    static CAppPrompt prompt;
    return prompt;
}
