#pragma once
// The one-line name dialog of the favorites window (new folder, rename): a caption, a prompt
// and a name. OK is offered while the name is not empty, and takes only a name the file system
// can hold as one entry of a folder; another name is refused with a message and the dialog
// stays open.
#include "framework/dialogs/dialog.h"

#include <string>

class FavNameDialog : public CDialogEx {
public:
    FavNameDialog(HWND parent, std::string title, std::string prompt, std::string name);

    // The confirmed name after IDOK.
    const std::string& Name() const { return m_strName; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;
    // The dialog has no help topic of its own.
    void OnHelpInfo(const HELPINFO&) override {}

private:
    void UpdateOk();

    std::string m_strTitle;
    std::string m_strPrompt;
    std::string m_strName;
};
