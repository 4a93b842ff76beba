#include "instruments/ins_import_dialog.h"

#include "common/list_view.h"
#include "core/instruments/ins_import.h"
#include "core/instruments/instrument_merge.h"
#include "framework/docview/app_prompt.h"
#include "framework/docview/file_dialog.h"
#include "framework/system/resource_module.h"
#include "framework/system/safe_file.h"
#include "framework/system/system_error.h"
#include "framework/system/wait_cursor.h"
#include "instruments/replace_list_dialog.h"
#include "instruments/setup_texts.h"
#include "resources/resource_ids.h"

#include <algorithm>

namespace {

constexpr DWORD kHelpNoInstruments = 0x40004;
// Instrument definition files are texts of some hundred kilobytes; a larger file is not one.
constexpr size_t kInsFileLimit = 64u * 1024u * 1024u;

} // namespace

CInsImportDialog::CInsImportDialog(HWND parent, curvio::InstrumentModels& program,
                                   const curvio::InstrumentSetupTexts& texts)
    : CDialogEx(IDD_INS_IMPORT, parent), m_program(program), m_texts(texts) {}

bool CInsImportDialog::ReadChosenFile() {
    FileDialogOptions options;
    options.filter = FilterFromLines(LoadResString(IDS_INS_FILTER));
    options.defaultExtension = "ins";
    options.flags = OFN_FILEMUSTEXIST;
    const std::optional<std::string> path = RunFileDialog(m_hParent, options);
    // The file dialog enables its owner as it closes, while this dialog keeps it disabled.
    EnableWindow(m_hParent, FALSE);
    if (!path)
        return false;
    CWaitCursor wait;
    std::vector<uint8_t> bytes;
    if (const DWORD error = ReadWholeFile(*path, kInsFileLimit, bytes); error != ERROR_SUCCESS) {
        ShowSystemError(AppPrompt(), *path + "\r\n", error, 0);
        return false;
    }
    m_imported = curvio::ImportInsFile(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
        {LoadResString(IDS_INS_GROUP_INSTRUMENTS), LoadResString(IDS_INS_GROUP_CONTROLLERS),
         LoadResString(IDS_INS_GROUP_RPNS), LoadResString(IDS_INS_GROUP_NRPNS)});
    // An instrument defined twice is offered once: the merge takes its first definition.
    for (const curvio::Section& section : m_imported.instruments.Sections())
        if (std::none_of(m_names.begin(), m_names.end(), [&](const std::string& name) {
                return curvio::EqualsNoCase(name, section.name);
            }))
            m_names.push_back(section.name);
    if (m_names.empty()) {
        ShowInstrumentMessage(IDS_INS_NO_INSTRUMENTS, {}, MB_ICONINFORMATION | MB_HELP,
                              kHelpNoInstruments);
        return false;
    }
    return true;
}

bool CInsImportDialog::OnInitDialog() {
    CDialogEx::OnInitDialog();
    if (!ReadChosenFile()) {
        EndDialog(IDCANCEL);
        return false;
    }
    FillListBox(GetDlgItem(m_hWnd, IDC_INS_IMPORT_LIST), m_names);
    UpdateOk();
    return true;
}

void CInsImportDialog::UpdateOk() {
    EnableWindow(GetDlgItem(m_hWnd, IDOK),
                 ::SendDlgItemMessageA(m_hWnd, IDC_INS_IMPORT_LIST, LB_GETSELCOUNT, 0, 0) > 0);
}

bool CInsImportDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == IDC_INS_IMPORT_LIST && HIWORD(wParam) == LBN_SELCHANGE) {
        UpdateOk();
        return true;
    }
    return CDialogEx::OnCommand(wParam, lParam);
}

void CInsImportDialog::OnOK() {
    HWND list = GetDlgItem(m_hWnd, IDC_INS_IMPORT_LIST);
    std::vector<std::string> chosen;
    for (size_t i = 0; i < m_names.size(); ++i)
        if (::SendMessageA(list, LB_GETSEL, i, 0) > 0)
            chosen.push_back(m_names[i]);
    if (chosen.empty())
        return;
    CWaitCursor wait;
    // The merge works on a copy, so that the setup's models change all at once.
    curvio::InstrumentModels merged = m_program;
    curvio::MergeInstruments(chosen, m_imported, merged, m_texts.keys, ReplaceQuestionFor(m_hWnd));
    m_program = std::move(merged);
    CDialogEx::OnOK();
}
