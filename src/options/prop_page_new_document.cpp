/*
 * Edits the defaults for new documents through curvio::NewDocumentEntries, a form in which a list
 * may have no selection and the two edits are plain text. EntriesOf turns stored defaults into
 * entries for Show, and on apply Entries collects the controls for ApplyEntries, which yields the
 * defaults to store. Three lists are matched by position and two by item data, so FillLists has to
 * run before Show and in the order the indexes expect.
 */
#include "options/prop_page_new_document.h"

#include "core/document/document_values.h"
#include "framework/system/resource_module.h"
#include "settings/settings_store.h"
#include "resources/event_kind_names.h"
#include "resources/resource_ids.h"

#include <string>

namespace {
constexpr int kSpinWidth = 17;
// Every control of the page opens the page's own topic.
constexpr DWORD kPageHelpId = 131256;
constexpr int kLists[] = {IDC_NEWDOC_ZOOM, IDC_NEWDOC_KIND, IDC_NEWDOC_CHANNEL,
                          IDC_NEWDOC_BEAT_UNIT, IDC_NEWDOC_TPQN};

// The data is attached at the index the list returns, so text and data stay paired wherever the
// item was inserted.
void AddItem(HWND list, const std::string& text, LPARAM data) {
    const auto index = SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    SendMessageA(list, CB_SETITEMDATA, static_cast<WPARAM>(index), data);
}

// Turns CB_ERR, the answer when nothing is selected, into an empty optional, so that no caller
// takes -1 for an index.
std::optional<int> Selection(HWND list) {
    const auto index = SendMessageA(list, CB_GETCURSEL, 0, 0);
    if (index == CB_ERR)
        return std::nullopt;
    return static_cast<int>(index);
}

std::optional<LPARAM> SelectedData(HWND list) {
    const std::optional<int> index = Selection(list);
    if (!index)
        return std::nullopt;
    return SendMessageA(list, CB_GETITEMDATA, static_cast<WPARAM>(*index), 0);
}

// An index of -1 clears the selection. CB_SETCURSEL sends no CBN_SELCHANGE, so this never reaches
// OnChange.
void Select(HWND list, std::optional<int> index) {
    SendMessageA(list, CB_SETCURSEL, index ? static_cast<WPARAM>(*index) : static_cast<WPARAM>(-1),
                 0);
}

// Selects the item holding `data`, or none.
void SelectData(HWND list, std::optional<LPARAM> data) {
    // The first match ends the search. With no data, or a value that is not among the choices,
    // found stays empty and the list ends up without a selection.
    std::optional<int> found;
    const auto count = SendMessageA(list, CB_GETCOUNT, 0, 0);
    for (int i = 0; data && !found && i < count; ++i)
        if (SendMessageA(list, CB_GETITEMDATA, static_cast<WPARAM>(i), 0) == *data)
            found = i;
    Select(list, found);
}

} // namespace

CPropPageNewDocument::CPropPageNewDocument(CSettings& settings)
    : ttPropertyPageEx(IDD_OPTIONS_NEW_DOCUMENT), m_settings(settings),
      m_stepSpin([this](int direction, bool large) {
          // The callback uses m_stepSpin only when a step is made, by which time the member is
          // constructed. The step works on the text of the edit, whereas the beats spin is given a
          // numeric range and two step sizes.
          m_stepSpin.SetBuddyText(curvio::SpinStepText(m_stepSpin.BuddyText(), direction, large));
      }),
      m_beatsSpin(curvio::kMinBeats, curvio::kMaxBeats, curvio::kBeatsSmallStep,
                  curvio::kBeatsLargeStep) {
    for (int id : kLists)
        MapNotify(static_cast<UINT>(id), CBN_SELCHANGE, [this] { OnChange(); });
    for (int id : {IDC_NEWDOC_STEP, IDC_NEWDOC_BEATS})
        MapNotify(static_cast<UINT>(id), EN_CHANGE, [this] { OnChange(); });
    MapCommand(IDC_OPT_RESTORE_DEFAULTS, [this] { OnRestoreDefaults(); });
}

bool CPropPageNewDocument::OnInitDialog() {
    FillLists();
    m_stepSpin.Create(kSpinWidth, m_hWnd, GetDlgItem(m_hWnd, IDC_NEWDOC_STEP),
                      IDC_NEWDOC_STEP_SPIN);
    m_beatsSpin.Create(kSpinWidth, m_hWnd, GetDlgItem(m_hWnd, IDC_NEWDOC_BEATS),
                       IDC_NEWDOC_BEATS_SPIN);
    // Runs after both spins are created so that they get the help topic as well.
    for (HWND child = GetWindow(m_hWnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        SetWindowContextHelpId(child, kPageHelpId);
    Show(curvio::EntriesOf(m_settings.ReadNewDocumentDefaults()));
    return true;
}

// Zoom, kind and channel must be added in index order, since Show and Entries use their positions.
// Beat unit and ticks are found by the value in their item data.
void CPropPageNewDocument::FillLists() {
    HWND zoom = GetDlgItem(m_hWnd, IDC_NEWDOC_ZOOM);
    // The percentages fall by 10 from item to item and end at 10%, because kZoomItems - index is 1
    // for the last one.
    for (int index = 0; index < curvio::kZoomItems; ++index)
        AddItem(zoom, FormatText("%d%%", (curvio::kZoomItems - index) * 10), index);
    HWND kind = GetDlgItem(m_hWnd, IDC_NEWDOC_KIND);
    for (UINT name : kEventKindNameIds)
        AddItem(kind, LoadResString(name), 0);
    HWND channel = GetDlgItem(m_hWnd, IDC_NEWDOC_CHANNEL);
    for (int number = 1; number <= curvio::kChannelCount; ++number)
        AddItem(channel, std::to_string(number), number - 1);
    HWND unit = GetDlgItem(m_hWnd, IDC_NEWDOC_BEAT_UNIT);
    for (std::uint8_t value : curvio::kBeatUnits)
        AddItem(unit, std::to_string(value), value);
    HWND ticks = GetDlgItem(m_hWnd, IDC_NEWDOC_TPQN);
    for (std::uint16_t value : curvio::kTicksPerQuarterChoices)
        AddItem(ticks, std::to_string(value), value);
}

// The flag is needed for the two edits, whose EN_CHANGE arrives while their text is being set.
void CPropPageNewDocument::Show(const curvio::NewDocumentEntries& entries) {
    m_bShowing = true;
    Select(GetDlgItem(m_hWnd, IDC_NEWDOC_ZOOM), entries.zoomIndex);
    Select(GetDlgItem(m_hWnd, IDC_NEWDOC_KIND), entries.kindIndex);
    Select(GetDlgItem(m_hWnd, IDC_NEWDOC_CHANNEL), entries.channelIndex);
    SelectData(GetDlgItem(m_hWnd, IDC_NEWDOC_BEAT_UNIT), entries.beatUnit);
    SelectData(GetDlgItem(m_hWnd, IDC_NEWDOC_TPQN), entries.tpqn);
    SetDlgItemTextA(m_hWnd, IDC_NEWDOC_STEP, entries.stepText.c_str());
    SetDlgItemTextA(m_hWnd, IDC_NEWDOC_BEATS, entries.beatsText.c_str());
    m_bShowing = false;
}

// A list without a selection leaves its entry empty rather than giving a made-up value. The casts
// lose nothing, because FillLists put values of these same widths into the item data.
curvio::NewDocumentEntries CPropPageNewDocument::Entries() const {
    curvio::NewDocumentEntries entries;
    entries.zoomIndex = Selection(GetDlgItem(m_hWnd, IDC_NEWDOC_ZOOM));
    entries.kindIndex = Selection(GetDlgItem(m_hWnd, IDC_NEWDOC_KIND));
    entries.channelIndex = Selection(GetDlgItem(m_hWnd, IDC_NEWDOC_CHANNEL));
    if (std::optional<LPARAM> unit = SelectedData(GetDlgItem(m_hWnd, IDC_NEWDOC_BEAT_UNIT)))
        entries.beatUnit = static_cast<std::uint8_t>(*unit);
    if (std::optional<LPARAM> ticks = SelectedData(GetDlgItem(m_hWnd, IDC_NEWDOC_TPQN)))
        entries.tpqn = static_cast<std::uint16_t>(*ticks);
    entries.stepText = WindowTextOf(GetDlgItem(m_hWnd, IDC_NEWDOC_STEP));
    entries.beatsText = WindowTextOf(GetDlgItem(m_hWnd, IDC_NEWDOC_BEATS));
    return entries;
}

void CPropPageNewDocument::OnChange() {
    if (!m_bShowing)
        SetModified();
}

// Nothing is stored until apply; SetModified is needed because Show keeps OnChange quiet.
void CPropPageNewDocument::OnRestoreDefaults() {
    Show(curvio::EntriesOf(curvio::NewDocumentDefaults{}));
    SetModified();
}

bool CPropPageNewDocument::OnApply() {
    // The stored defaults are read afresh and passed along with the entries, not remembered from
    // when the page was opened.
    const curvio::NewDocumentDefaults applied =
        curvio::ApplyEntries(m_settings.ReadNewDocumentDefaults(), Entries());
    // The edits show what was stored.
    const curvio::NewDocumentEntries shown = curvio::EntriesOf(applied);
    // Only the edits are rewritten, as their text may differ from what was stored; the flag stops
    // that from marking the page modified again.
    m_bShowing = true;
    SetDlgItemTextA(m_hWnd, IDC_NEWDOC_STEP, shown.stepText.c_str());
    SetDlgItemTextA(m_hWnd, IDC_NEWDOC_BEATS, shown.beatsText.c_str());
    m_bShowing = false;
    m_settings.WriteNewDocumentDefaults(applied);
    return true;
}
