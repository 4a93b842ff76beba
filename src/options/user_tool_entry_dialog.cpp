#include "options/user_tool_entry_dialog.h"

#include "framework/system/resource_module.h"
#include "resources/resource_ids.h"

#include <utility>

UserToolEntryDialog::UserToolEntryDialog(HWND parent, Mode mode, curvio::UserTool tool)
    : CDialogEx(IDD_USER_TOOL_ENTRY, parent), m_mode(mode), m_tool(std::move(tool)) {}

bool UserToolEntryDialog::OnInitDialog() {
    CDialogEx::OnInitDialog();
    SendDlgItemMessageA(m_hWnd, IDC_TOOL_TITLE, EM_LIMITTEXT, curvio::kMaxUserToolTitle, 0);
    SendDlgItemMessageA(m_hWnd, IDC_TOOL_COMMAND_LINE, EM_LIMITTEXT,
                        curvio::kMaxUserToolCommandLine, 0);
    const UINT titleId = m_mode == Mode::Add ? IDS_USER_TOOL_ADD_TITLE : IDS_USER_TOOL_EDIT_TITLE;
    ::SetWindowTextA(m_hWnd,
                     FormatResString(titleId, LoadResString(IDS_USER_TOOL).c_str()).c_str());
    SetDlgItemTextA(m_hWnd, IDC_TOOL_TITLE, m_tool.title.c_str());
    SetDlgItemTextA(m_hWnd, IDC_TOOL_COMMAND_LINE, m_tool.commandLine.c_str());
    UpdateOk();
    return true;
}

curvio::UserTool UserToolEntryDialog::Entered() const {
    return {DialogItemText(m_hWnd, IDC_TOOL_TITLE), DialogItemText(m_hWnd, IDC_TOOL_COMMAND_LINE)};
}

void UserToolEntryDialog::UpdateOk() {
    EnableWindow(GetDlgItem(m_hWnd, IDOK), curvio::IsConfirmableUserTool(Entered()));
}

bool UserToolEntryDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    if (HIWORD(wParam) == EN_CHANGE && (id == IDC_TOOL_TITLE || id == IDC_TOOL_COMMAND_LINE)) {
        UpdateOk();
        return true;
    }
    return CDialogEx::OnCommand(wParam, lParam);
}

void UserToolEntryDialog::OnOK() {
    // Enter reaches OK even while it is disabled: an entry the menu cannot use keeps the dialog
    // open.
    curvio::UserTool entered = Entered();
    if (!curvio::IsConfirmableUserTool(entered))
        return;
    m_tool = std::move(entered);
    CDialogEx::OnOK();
}
