/*
 * Edits the three values of the time base. The beats are text with a spin button, while unit and
 * ticks per quarter are picked from fixed lists whose entries carry their number as item data. The
 * lists are filled once when the dialog opens; later refreshes rewrite the beats alone.
 */
#include "document/time_base_dialog.h"

#include "core/document/document_values.h"
#include "resources/resource_ids.h"

#include <optional>
#include <string>

namespace {

constexpr int kSpinWidth = 17;

// Fills a drop-down list with the numbers ("%d", item data the number) and selects `current`
// (nothing when it is not among them).
template <class Numbers> void FillList(HWND list, const Numbers& numbers, int current) {
    for (int number : numbers) {
        // The index returned by the list is used for the item data and the selection, not the loop
        // position, because a sorted list may insert the entry elsewhere.
        const auto index = ::SendMessageA(list, CB_ADDSTRING, 0,
                                          reinterpret_cast<LPARAM>(std::to_string(number).c_str()));
        ::SendMessageA(list, CB_SETITEMDATA, static_cast<WPARAM>(index), number);
        if (number == current)
            ::SendMessageA(list, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    }
}

// The item data of the selected entry, or nothing without a selection.
std::optional<int> Selected(HWND list) {
    const auto index = ::SendMessageA(list, CB_GETCURSEL, 0, 0);
    // CB_ERR is the answer of a list without a selection. Passing it on as an index would read
    // item data of no entry.
    if (index == CB_ERR)
        return std::nullopt;
    return static_cast<int>(::SendMessageA(list, CB_GETITEMDATA, static_cast<WPARAM>(index), 0));
}

} // namespace

TimeBaseDialog::TimeBaseDialog(HWND parent, curvio::CCurvioDocData& data,
                               std::function<void()> applied)
    : CApplyDialog(IDD_TIME_BASE, parent, data, std::move(applied)),
      m_spin(curvio::kMinBeats, curvio::kMaxBeats, curvio::kBeatsSmallStep,
             curvio::kBeatsLargeStep) {}

bool TimeBaseDialog::OnInitDialog() {
    CDialogEx::OnInitDialog();
    m_spin.Create(kSpinWidth, m_hWnd, GetDlgItem(m_hWnd, IDC_TIME_BASE_BEATS), IDC_TIME_BASE_SPIN);
    ShowFields();
    // A stored value that is not among the choices leaves its list without a selection, and
    // StoreFields then keeps that value.
    FillList(GetDlgItem(m_hWnd, IDC_TIME_BASE_UNIT), curvio::kBeatUnits, m_data.m_beatUnit);
    FillList(GetDlgItem(m_hWnd, IDC_TIME_BASE_TPQN), curvio::kTicksPerQuarterChoices, m_data.m_tpqn);
    return true;
}

// The beats are written on every store, the other two only if their list has a selection. The
// numbers come from the fixed choices, which must fit the narrower field types they are cast to.
void TimeBaseDialog::StoreFields() {
    m_data.m_beatsPerMeasure = curvio::ParseBeatsText(FieldText(IDC_TIME_BASE_BEATS));
    if (const auto unit = Selected(GetDlgItem(m_hWnd, IDC_TIME_BASE_UNIT)))
        m_data.m_beatUnit = static_cast<std::uint8_t>(*unit);
    if (const auto tpqn = Selected(GetDlgItem(m_hWnd, IDC_TIME_BASE_TPQN)))
        m_data.m_tpqn = static_cast<std::uint16_t>(*tpqn);
}

// The lists keep the selections the user made.
void TimeBaseDialog::ShowFields() {
    SetDlgItemTextA(m_hWnd, IDC_TIME_BASE_BEATS, std::to_string(m_data.m_beatsPerMeasure).c_str());
}
