#pragma once
// The question before an imported names list replaces one of the program's: Yes, No, or Yes to
// all (for the rest of the instrument being merged). It has no Close item, so it always ends with
// one of its answers.
#include "core/instruments/instrument_merge.h"
#include "framework/dialogs/dialog.h"

#include <string>

class CReplaceListDialog : public CDialogEx {
public:
    CReplaceListDialog(HWND parent, std::string question);

protected:
    bool OnInitDialog() override;
    void OnCancel() override;
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    std::string m_question;
};

// The merge's question, asked with the dialog in front of `owner`.
curvio::ReplaceListQuestion ReplaceQuestionFor(HWND owner);
