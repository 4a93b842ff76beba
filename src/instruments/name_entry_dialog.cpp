/*
 * Edits one entry of a names list. The fields start with the texts of the entry at m_editing, or
 * blank when there is none, and OK is enabled while both hold text. OnOK then checks in turn that
 * the number can be read, that it lies in the range of the kind and that no other entry has it; a
 * failed check keeps the dialog open with the focus on the number. m_entry is written after the
 * last check, so Entry() is meaningful once DoModal has returned IDOK.
 */
#include "instruments/name_entry_dialog.h"

#include "framework/docview/app_prompt.h"
#include "framework/system/resource_module.h"
#include "host/curve_sender.h"
#include "instruments/setup_texts.h"
#include "resources/resource_ids.h"

#include <string>

namespace {

constexpr DWORD kHelpNumberTaken = 0x40003;

} // namespace

// The entries are held by reference, so the caller's vector has to outlive the dialog.
CNameEntryDialog::CNameEntryDialog(HWND parent, curvio::ParameterKind kind,
                                   const std::vector<curvio::NameListEntry>& entries,
                                   std::optional<size_t> editing)
    : CDialogEx(IDD_NAME_ENTRY, parent), m_kind(kind), m_entries(entries), m_editing(editing) {}

bool CNameEntryDialog::OnInitDialog() {
    CDialogEx::OnInitDialog();
    const std::string subject = FormatResString(IDS_PARAMETER_TIP, KindDisplayName(m_kind).c_str());
    ::SetWindowTextA(m_hWnd,
                     FormatResString(m_editing ? IDS_USER_TOOL_EDIT_TITLE : IDS_USER_TOOL_ADD_TITLE,
                                     subject.c_str())
                         .c_str());
    if (m_editing && *m_editing < m_entries.size()) {
        SetDlgItemTextA(m_hWnd, IDC_NAME_ENTRY_NAME, m_entries[*m_editing].name.c_str());
        SetDlgItemTextA(m_hWnd, IDC_NAME_ENTRY_NUMBER, m_entries[*m_editing].number.c_str());
    }
    // When adding, no field is filled and no EN_CHANGE arrives, so the state of OK has to be set
    // here.
    UpdateOk();
    return true;
}

void CNameEntryDialog::UpdateOk() {
    EnableWindow(GetDlgItem(m_hWnd, IDOK),
                 !DialogItemText(m_hWnd, IDC_NAME_ENTRY_NAME).empty() &&
                     !DialogItemText(m_hWnd, IDC_NAME_ENTRY_NUMBER).empty());
}

bool CNameEntryDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    if (HIWORD(wParam) == EN_CHANGE && (id == IDC_NAME_ENTRY_NAME || id == IDC_NAME_ENTRY_NUMBER)) {
        UpdateOk();
        return true;
    }
    return CDialogEx::OnCommand(wParam, lParam);
}

void CNameEntryDialog::OnOK() {
    const std::string name = DialogItemText(m_hWnd, IDC_NAME_ENTRY_NAME);
    const std::string numberText = DialogItemText(m_hWnd, IDC_NAME_ENTRY_NUMBER);
    // Enter reaches OK while it is disabled too.
    if (name.empty() || numberText.empty())
        return;
    HWND numberEdit = GetDlgItem(m_hWnd, IDC_NAME_ENTRY_NUMBER);
    const std::optional<curvio::ParameterNumberResult> number =
        curvio::EntryNumber(m_kind, numberText);
    if (!number) {
        SetFocus(numberEdit);
        return;
    }
    if (const auto* range = std::get_if<curvio::ParameterRangeError>(&*number)) {
        ShowParameterRange(AppPrompt(), *range);
        SetFocus(numberEdit);
        return;
    }
    const std::int32_t value = std::get<std::int32_t>(*number);
    // Passing m_editing lets an edited entry keep its own number.
    if (curvio::NumberTaken(m_entries, value, m_editing)) {
        AppPrompt().Show(FormatResString(IDS_NUMBER_TAKEN, value), MB_ICONERROR | MB_HELP,
                         kHelpNumberTaken);
        SetFocus(numberEdit);
        return;
    }
    // Built from the parsed value and not from the typed text: a value of 7 is stored as "7".
    m_entry = {std::to_string(value), name};
    CDialogEx::OnOK();
}
