#include "instruments/instrument_entry_dialog.h"

#include "core/instruments/name_list.h"
#include "instruments/setup_texts.h"
#include "resources/resource_ids.h"

#include <array>

namespace {

constexpr DWORD kHelpNameTaken = 0x4000C;
constexpr std::array<int, curvio::kParameterKinds> kListBoxes{
    IDC_ENTRY_CONTROLLER_LIST, IDC_ENTRY_RPN_LIST, IDC_ENTRY_NRPN_LIST};

curvio::ParameterKind KindAt(size_t index) {
    return static_cast<curvio::ParameterKind>(index);
}

} // namespace

CInstrumentEntryDialog::CInstrumentEntryDialog(HWND parent, curvio::InstrumentModels& models,
                                               std::string instrument)
    : CDialogEx(IDD_INSTRUMENT_ENTRY, parent), m_models(models),
      m_instrument(std::move(instrument)), m_texts(LoadSetupTexts()) {}

bool CInstrumentEntryDialog::OnInitDialog() {
    CDialogEx::OnInitDialog();
    SetDlgItemTextA(m_hWnd, IDC_ENTRY_INSTRUMENT_NAME, m_instrument.c_str());
    for (size_t index = 0; index < curvio::kParameterKinds; ++index) {
        const curvio::ParameterKind kind = KindAt(index);
        HWND box = GetDlgItem(m_hWnd, kListBoxes[index]);
        for (const std::string& choice :
             curvio::ListChoices(kind, m_models.Names(kind), m_texts.fixed))
            ::SendMessageA(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(choice.c_str()));
        std::string current = m_models.instruments.GetValue(m_instrument, m_texts.keys[index], "");
        if (current.empty())
            current = m_texts.ListForEmpty(kind);
        // A list the names file lacks is still the instrument's; it stays chosen.
        if (::SendMessageA(box, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                           reinterpret_cast<LPARAM>(current.c_str())) == CB_ERR) {
            const auto at =
                ::SendMessageA(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(current.c_str()));
            ::SendMessageA(box, CB_SETCURSEL, static_cast<WPARAM>(at), 0);
        }
    }
    return true;
}

bool CInstrumentEntryDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == IDC_ENTRY_INSTRUMENT_NAME && HIWORD(wParam) == EN_CHANGE) {
        EnableWindow(GetDlgItem(m_hWnd, IDOK),
                     !DialogItemText(m_hWnd, IDC_ENTRY_INSTRUMENT_NAME).empty());
        return true;
    }
    return CDialogEx::OnCommand(wParam, lParam);
}

void CInstrumentEntryDialog::OnOK() {
    const std::string name = DialogItemText(m_hWnd, IDC_ENTRY_INSTRUMENT_NAME);
    if (name.empty())
        return;
    if (name != m_instrument && m_models.instruments.RenameSection(name, m_instrument) < 0) {
        ShowInstrumentMessage(IDS_INSTRUMENT_NAME_TAKEN, {name}, MB_ICONEXCLAMATION | MB_HELP,
                              kHelpNameTaken);
        SetFocus(GetDlgItem(m_hWnd, IDC_ENTRY_INSTRUMENT_NAME));
        return;
    }
    for (size_t index = 0; index < curvio::kParameterKinds; ++index)
        m_models.instruments.SetValue(
            name, m_texts.keys[index],
            curvio::StoredListValue(KindAt(index), DialogItemText(m_hWnd, kListBoxes[index]),
                                    m_texts));
    CDialogEx::OnOK();
}
