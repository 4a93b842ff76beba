#pragma once
// Modal dialogs from templates of the resource module. CDialogEx, the base of the program's
// dialogs, gives every control the program's dialog font and sends IDHELP to the dialog's help
// command. F1 in a dialog opens the help of the message box in front, else the control's help
// context id, else the dialog's own topic.
#include "framework/window/framework_messages.h"
#include "framework/window/wnd.h"

// Gives every descendant window of the dialog (or property page) the font its root owner answers to
// WM_QUERYDIALOGFONT; nothing when the answer is 0.
void ApplyDialogFont(HWND dialog);

class CDialog : public CWnd {
public:
    CDialog(UINT templateId, HWND parent) : m_nIDTemplate(templateId), m_hParent(parent) {}
    // Runs the dialog; the result is the EndDialog value, or -1 when it could not be created.
    INT_PTR DoModal();
    void EndDialog(INT_PTR result);

protected:
    // Returns true to give the focus to the first control.
    virtual bool OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    // The dialog's own topic; by default the one of its template.
    virtual void OnCommandHelp();
    // A help request (WM_HELP) for the dialog or one of its controls.
    virtual void OnHelpInfo(const HELPINFO& info);
    // Messages of the dialog other than WM_INITDIALOG and WM_COMMAND; false leaves them to the
    // dialog manager. `result` is the message's answer (for WM_CTLCOLOR* the brush).
    virtual bool OnDialogMessage(UINT msg, WPARAM wParam, LPARAM lParam, INT_PTR& result);
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;

    UINT m_nIDTemplate;
    HWND m_hParent;

private:
    static INT_PTR CALLBACK DialogProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam);
};

class CDialogEx : public CDialog {
public:
    using CDialog::CDialog;

protected:
    bool OnInitDialog() override;
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;
};
