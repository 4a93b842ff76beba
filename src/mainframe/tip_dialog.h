#pragma once
// The tip dialog: one usage tip at a time from the tips file in the program's folder, with
// previous and next buttons, a list of every tip's title and the check box that decides whether
// the dialog opens at start-up. The tip shown is the general options' next-tip index, changed
// in place; closing keeps the check box there and moves the index on, so that the next opening
// starts with the following tip.
#include "core/settings/general_options.h"
#include "core/tips/tips.h"
#include "framework/dialogs/dialog.h"

#include <string>
#include <vector>

class CTipDialog : public CDialogEx {
public:
    CTipDialog(HWND parent, curvio::GeneralOptions& options, const std::string& programFolder);
    ~CTipDialog() override;
    CTipDialog(const CTipDialog&) = delete;
    CTipDialog& operator=(const CTipDialog&) = delete;

protected:
    bool OnInitDialog() override;
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;
    bool OnDialogMessage(UINT msg, WPARAM wParam, LPARAM lParam, INT_PTR& result) override;

private:
    // The frame and the title and text boxes in the space above the template's controls.
    void CreateTipWindows();
    void ReadTips();
    // Makes the tip `index` stands for (wrapped round the tips) the current one and shows it,
    // or the no-tip texts when there is none.
    void ShowTip(int index);
    void RepaintTip();
    // The answer to WM_CTLCOLORSTATIC: the tip's windows are painted in the window colour.
    INT_PTR TipColors(HWND control, HDC dc) const;

    curvio::GeneralOptions& m_options;
    std::string m_strPath;
    std::vector<curvio::Tip> m_tips;
    HFONT m_hTitleFont = nullptr;
    HFONT m_hTextFont = nullptr;
    HBRUSH m_hWindowBrush = nullptr;
    HWND m_hFrame = nullptr;
    HWND m_hTitle = nullptr;
    HWND m_hText = nullptr;
};
