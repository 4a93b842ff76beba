#pragma once
// The question before the preset import replaces an existing curve document: Yes, No or Yes to
// all, with the question icon and beep.
#include "framework/dialogs/dialog.h"

#include <string>

class CReplaceQuestionDialog : public CDialogEx {
public:
    CReplaceQuestionDialog(HWND parent, std::string text);

protected:
    bool OnInitDialog() override;
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    std::string m_text;
};
