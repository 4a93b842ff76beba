/*
 * Shows the output choices in the page's controls and stores them in CSettings when applied.
 * OnInitDialog and the restore button both pass a full set of Choices to Show, which fills every
 * control and then greys those that do not fit the chosen output. From then on the controls
 * themselves hold the edited state: clicks and edits only mark the page modified, and OnApply
 * reads the controls back. Until OnApply runs, the settings keep their former values.
 */
#include "options/prop_page_cal.h"

#include "core/midi/event_thinning.h"
#include "core/midi/parameter_number.h"
#include "framework/docview/win_app.h"
#include "settings/settings_store.h"
#include "resources/resource_ids.h"

#include <string>

namespace {
using curvio::DeliveryOptions;

struct HelpId {
    int id;
    DWORD helpId;
};
// A label carries the same help topic as the edit it belongs to, so a label added to a group needs
// its own entry here with the id of that edit.
constexpr HelpId kHelpIds[] = {
    {IDC_OUT_SMF, 331783},
    {IDC_OUT_CAL, 331785},
    {IDC_OUT_SMF_TEMP_FILE, 331784},
    {IDC_OUT_LENGTH_CHECK, 331786},
    {IDC_OUT_LENGTH_LIMIT, 331787},
    {IDC_OUT_LENGTH_LABEL_1, 331787},
    {IDC_OUT_LENGTH_LABEL_2, 331787},
    {IDC_OUT_LENGTH_LABEL_3, 331787},
    {IDC_OUT_FIXED_TARGET_CHECK, 331791},
    {IDC_OUT_FIXED_TARGET, 331790},
    {IDC_OUT_FIXED_TARGET_LABEL, 331790},
};
// The check box that turns the group on is left out on purpose: greyed along with the rest, it
// could not be ticked again.
constexpr int kLengthGroup[] = {IDC_OUT_LENGTH_LIMIT, IDC_OUT_LENGTH_SPIN, IDC_OUT_LENGTH_LABEL_1,
                                IDC_OUT_LENGTH_LABEL_2, IDC_OUT_LENGTH_LABEL_3};
constexpr int kTargetGroup[] = {IDC_OUT_FIXED_TARGET_LABEL, IDC_OUT_FIXED_TARGET,
                                IDC_OUT_FIXED_TARGET_SPIN};

} // namespace

CPropPageCal::CPropPageCal(CSettings& settings)
    : ttPropertyPageEx(IDD_OPTIONS_OUTPUT), m_settings(settings) {
    for (int id : {IDC_OUT_SMF, IDC_OUT_CAL})
        MapCommand(static_cast<UINT>(id), [this, id] { OnOutputChosen(id); });
    for (int id : {IDC_OUT_SMF_TEMP_FILE, IDC_OUT_LENGTH_CHECK, IDC_OUT_FIXED_TARGET_CHECK})
        MapCommand(static_cast<UINT>(id), [this] { OnClick(); });
    for (int id : {IDC_OUT_LENGTH_LIMIT, IDC_OUT_FIXED_TARGET, IDC_OUT_THIN_TOLERANCE})
        MapNotify(static_cast<UINT>(id), EN_CHANGE, [this] { OnEdit(); });
    // The defaults go to the controls only; the settings change on apply. The fixed target switch
    // is a literal false because it belongs to the general settings, not to DeliveryOptions.
    // SetModified is called outright since Show suppresses the change notices of the edits.
    MapCommand(IDC_OPT_RESTORE_DEFAULTS, [this] {
        const DeliveryOptions defaults;
        Show({defaults.m_bOutputSmf, defaults.m_bSmfTempFile, defaults.m_bCalLengthCheck,
              defaults.m_nCalLengthLimit, false, defaults.m_nFixedTarget, curvio::kThinningOff});
        SetModified();
    });
}

bool CPropPageCal::OnInitDialog() {
    for (const HelpId& entry : kHelpIds)
        SetWindowContextHelpId(GetDlgItem(m_hWnd, entry.id), entry.helpId);
    SendDlgItemMessageA(m_hWnd, IDC_OUT_LENGTH_SPIN, UDM_SETRANGE32, 0,
                        DeliveryOptions::kMaxCalLengthLimit);
    SendDlgItemMessageA(m_hWnd, IDC_OUT_FIXED_TARGET_SPIN, UDM_SETRANGE32,
                        static_cast<WPARAM>(DeliveryOptions::kMinFixedTarget),
                        DeliveryOptions::kMaxFixedTarget);
    const DeliveryOptions& delivery = m_settings.m_delivery;
    Show({delivery.m_bOutputSmf, delivery.m_bSmfTempFile, delivery.m_bCalLengthCheck,
          delivery.m_nCalLengthLimit, m_settings.m_general.m_bFixedTarget, delivery.m_nFixedTarget,
          m_settings.m_nThinTolerance});
    return true;
}

// Setting the text of an edit sends EN_CHANGE before the call returns, so the flag has to span all
// three SetDlgItemInt calls. UpdateEnabling comes last because it reads the button states set
// here.
void CPropPageCal::Show(const Choices& choices) {
    m_bShowing = true;
    CheckRadioButton(m_hWnd, IDC_OUT_SMF, IDC_OUT_CAL,
                     choices.outputSmf ? IDC_OUT_SMF : IDC_OUT_CAL);
    CheckDlgButton(m_hWnd, IDC_OUT_SMF_TEMP_FILE,
                   choices.smfTempFile ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(m_hWnd, IDC_OUT_LENGTH_CHECK, choices.lengthCheck ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(m_hWnd, IDC_OUT_FIXED_TARGET_CHECK,
                   choices.fixedTarget ? BST_CHECKED : BST_UNCHECKED);
    SetDlgItemInt(m_hWnd, IDC_OUT_LENGTH_LIMIT, choices.lengthLimit, FALSE);
    // The target is signed: -1 turns into 4294967295 as a UINT, and the final TRUE makes the
    // control show it as "-1" again.
    SetDlgItemInt(m_hWnd, IDC_OUT_FIXED_TARGET, static_cast<UINT>(choices.target), TRUE);
    SetDlgItemInt(m_hWnd, IDC_OUT_THIN_TOLERANCE, choices.thinTolerance, FALSE);
    m_bShowing = false;
    UpdateEnabling();
}

bool CPropPageCal::Checked(int id) const {
    return IsDlgButtonChecked(m_hWnd, id) == BST_CHECKED;
}

// Derives the enabling from the buttons alone, so it can run after any change. With the CAL output
// chosen and the length check off, the check box is enabled but the limit, its spin and its labels
// are grey. Greyed boxes keep their tick, and OnApply stores it.
void CPropPageCal::UpdateEnabling() {
    const bool file = Checked(IDC_OUT_SMF);
    EnableWindow(GetDlgItem(m_hWnd, IDC_OUT_SMF_TEMP_FILE), file);
    EnableWindow(GetDlgItem(m_hWnd, IDC_OUT_LENGTH_CHECK), !file);
    const bool limit = !file && Checked(IDC_OUT_LENGTH_CHECK);
    for (int id : kLengthGroup)
        EnableWindow(GetDlgItem(m_hWnd, id), limit);
    const bool target = Checked(IDC_OUT_FIXED_TARGET_CHECK);
    for (int id : kTargetGroup)
        EnableWindow(GetDlgItem(m_hWnd, id), target);
}

// The radio pair is set first because OnClick reads it through UpdateEnabling.
void CPropPageCal::OnOutputChosen(int id) {
    CheckRadioButton(m_hWnd, IDC_OUT_SMF, IDC_OUT_CAL, id);
    OnClick();
}

void CPropPageCal::OnClick() {
    UpdateEnabling();
    SetModified();
}

void CPropPageCal::OnEdit() {
    if (!m_bShowing)
        SetModified();
}

bool CPropPageCal::OnApply() {
    // The tolerance is parsed before anything is stored, so a refusal leaves all settings as they
    // were.
    const auto tolerance = curvio::ParseThinTolerance(DialogItemText(m_hWnd, IDC_OUT_THIN_TOLERANCE));
    if (!std::holds_alternative<std::uint32_t>(tolerance)) {
        AppMessageBox(IDS_THIN_TOLERANCE_INVALID, MB_OK | MB_ICONEXCLAMATION);
        HWND edit = GetDlgItem(m_hWnd, IDC_OUT_THIN_TOLERANCE);
        // Focus and a full selection let the next typed character replace the refused text.
        SetFocus(edit);
        ::SendMessageA(edit, EM_SETSEL, 0, -1);
        return false;
    }
    m_settings.m_nThinTolerance = std::get<std::uint32_t>(tolerance);
    DeliveryOptions& delivery = m_settings.m_delivery;
    delivery.m_bOutputSmf = Checked(IDC_OUT_SMF);
    delivery.m_bCalLengthCheck = Checked(IDC_OUT_LENGTH_CHECK);
    delivery.m_bSmfTempFile = Checked(IDC_OUT_SMF_TEMP_FILE);
    delivery.m_nCalLengthLimit = curvio::ClampCalLengthLimit(
        curvio::ParseDecimalPrefix(DialogItemText(m_hWnd, IDC_OUT_LENGTH_LIMIT)));
    m_settings.m_general.m_bFixedTarget = Checked(IDC_OUT_FIXED_TARGET_CHECK);
    delivery.m_nFixedTarget = curvio::ClampFixedTarget(
        curvio::ParseDecimalPrefix(DialogItemText(m_hWnd, IDC_OUT_FIXED_TARGET)));
    // Clamping may have changed the typed numbers, so the edits are rewritten with the stored
    // ones; the flag keeps this from marking the page modified again.
    m_bShowing = true;
    SetDlgItemInt(m_hWnd, IDC_OUT_LENGTH_LIMIT, delivery.m_nCalLengthLimit, FALSE);
    SetDlgItemInt(m_hWnd, IDC_OUT_FIXED_TARGET, static_cast<UINT>(delivery.m_nFixedTarget), TRUE);
    m_bShowing = false;
    return true;
}
