#pragma once
// The application's own IUserPrompt: texts from the resource module, message boxes through the
// application object's DoMessageBox.
#include "framework/system/user_prompt.h"

class CAppPrompt : public IUserPrompt {
public:
    std::string Text(UINT id) const override;
    int Show(const std::string& text, UINT type, DWORD helpId) override;
};

// The one prompt of the process.
IUserPrompt& AppPrompt();
