#pragma once
// The About box: the program's icon, the product name, version and legal notice of the resource
// module's version resource, the program's path, and buttons for the program's web address and
// for the program file in Explorer.
#include "framework/dialogs/dialog.h"

class CAboutDlg : public CDialogEx {
public:
    explicit CAboutDlg(HWND parent);
    CAboutDlg(const CAboutDlg&) = delete;
    CAboutDlg& operator=(const CAboutDlg&) = delete;
    ~CAboutDlg() override;

protected:
    bool OnInitDialog() override;
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void ShowVersionValues();
    void MakeProductNameBold();
    void OnVisitAddress();

    HFONT m_hBoldFont = nullptr;
};
