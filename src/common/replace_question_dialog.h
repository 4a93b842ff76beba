#pragma once
// The question before something of the user's is replaced by an import (a curve document by a
// preset, a names list by an imported instrument's): Yes, No or Yes to all, with the question
// icon and beep. It has no Close item; Escape answers No, which keeps what is there.
#include "framework/dialogs/dialog.h"

#include <string>

class CReplaceQuestionDialog : public CDialogEx {
public:
    // `caption` names the import the question comes from.
    CReplaceQuestionDialog(HWND parent, std::string caption, std::string question);

protected:
    bool OnInitDialog() override;
    void OnCancel() override;
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    std::string m_caption;
    std::string m_question;
};
