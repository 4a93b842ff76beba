/*
 * Edits one names list with the list view itself as the working copy. ReadNameList fills the rows
 * when the dialog opens, and Entries() reads them back when a handler or OnOK needs the data. The
 * models are written in OnOK alone, so cancelling leaves them as they were, and the entries are
 * stored in the order of the rows. Handlers that change rows refresh the button states and column
 * widths that their change affects. m_bMoving is set while rows are taken out and put back, which
 * keeps OnNotify from updating the buttons halfway.
 */
#include "instruments/name_list_dialog.h"

#include "common/list_view.h"
#include "framework/system/resource_module.h"
#include "framework/system/wait_cursor.h"
#include "instruments/button_menu.h"
#include "instruments/name_entry_dialog.h"
#include "instruments/setup_texts.h"
#include "resources/resource_ids.h"

#include <mbstring.h>
#include <windowsx.h>

#include <algorithm>

namespace {

constexpr int kNameColumn = 0;
constexpr int kNumberColumn = 1;
constexpr int kInitialNumberWidth = 50;
constexpr int kMinColumnText = 20;
constexpr int kColumnMargin = 24;

} // namespace

// m_list keeps the name the list was opened under; OnOK passes it on beside the typed name. The
// models are held by reference and must outlive the dialog.
CNameListDialog::CNameListDialog(HWND parent, curvio::InstrumentModels& models,
                                 curvio::ParameterKind kind, std::string list)
    : CDialogEx(IDD_NAME_LIST, parent), m_models(models), m_kind(kind), m_list(std::move(list)),
      m_texts(LoadSetupTexts()) {}

HWND CNameListDialog::List() const {
    return GetDlgItem(m_hWnd, IDC_NAME_LIST);
}

bool CNameListDialog::OnInitDialog() {
    CWaitCursor wait;
    CDialogEx::OnInitDialog();
    ::SetWindowTextA(
        m_hWnd, FormatResString(IDS_USER_TOOL_EDIT_TITLE, KindDisplayName(m_kind).c_str()).c_str());
    SetDlgItemTextA(m_hWnd, IDC_NAME_LIST_NAME, m_list.c_str());
    // The default list cannot be renamed here, but its entries stay editable.
    if (m_list == m_texts.fixed.defaultList)
        EnableWindow(GetDlgItem(m_hWnd, IDC_NAME_LIST_NAME), FALSE);
    HWND list = List();
    ListView_SetExtendedListViewStyleEx(list, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    InsertListViewColumn(list, kNameColumn, IDS_NAME_COLUMN);
    InsertListViewColumn(list, kNumberColumn, IDS_NUMBER_COLUMN, LVCFMT_RIGHT);
    ::SendMessageA(list, LVM_SETCOLUMNWIDTH, kNumberColumn, kInitialNumberWidth);
    const std::vector<curvio::NameListEntry> entries =
        curvio::ReadNameList(m_models.Names(m_kind), m_list);
    for (size_t i = 0; i < entries.size(); ++i)
        InsertRow(static_cast<int>(i), entries[i]);
    FitColumns();
    UpdateButtons();
    return true;
}

// The index in the result is the row number; OnEdit and OnMove rely on that when they use the
// selected row as an index.
std::vector<curvio::NameListEntry> CNameListDialog::Entries() const {
    std::vector<curvio::NameListEntry> entries;
    HWND list = List();
    for (int row = 0; row < ListViewRowCount(list); ++row)
        entries.push_back(
            {ListViewText(list, row, kNumberColumn), ListViewText(list, row, kNameColumn)});
    return entries;
}

void CNameListDialog::InsertRow(int row, const curvio::NameListEntry& entry) {
    LVITEMA item{};
    item.mask = LVIF_TEXT;
    item.iItem = row;
    // LVITEMA has a non-const pointer because it also serves for reading text back; an insert does
    // not write through it.
    item.pszText = const_cast<char*>(entry.name.c_str());
    const int index = static_cast<int>(
        ::SendMessageA(List(), LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
    // Uses the index the control reports, which differs from the requested row when that lies past
    // the end.
    SetListViewText(List(), index, kNumberColumn, entry.number);
}

// Each column gets its widest text plus the margin: a widest name of 120 pixels gives 144, and an
// empty list gives 20 + 24 = 44.
void CNameListDialog::FitColumns() {
    HWND list = List();
    int nameWidth = kMinColumnText;
    int numberWidth = kMinColumnText;
    HDC dc = GetDC(list);
    // A DC from GetDC does not carry the control's font, so one is selected before measuring.
    HGDIOBJ previous = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    for (const curvio::NameListEntry& entry : Entries()) {
        nameWidth = std::max(nameWidth, TextWidth(dc, entry.name));
        numberWidth = std::max(numberWidth, TextWidth(dc, entry.number));
    }
    SelectObject(dc, previous);
    ReleaseDC(list, dc);
    ::SendMessageA(list, LVM_SETCOLUMNWIDTH, kNameColumn, nameWidth + kColumnMargin);
    ::SendMessageA(list, LVM_SETCOLUMNWIDTH, kNumberColumn, numberWidth + kColumnMargin);
}

// Works from the current selection. With three rows, row 0 allows only Down of the two moves and
// row 2 only Up; a single row allows neither, and no selection (-1) disables all four buttons.
void CNameListDialog::UpdateButtons() {
    const int selected = ListViewSelection(List());
    EnableWindow(GetDlgItem(m_hWnd, IDC_NAME_LIST_EDIT), selected >= 0);
    EnableWindow(GetDlgItem(m_hWnd, IDC_NAME_LIST_DELETE), selected >= 0);
    EnableWindow(GetDlgItem(m_hWnd, IDC_NAME_LIST_UP), selected > 0);
    EnableWindow(GetDlgItem(m_hWnd, IDC_NAME_LIST_DOWN),
                 selected >= 0 && selected < ListViewRowCount(List()) - 1);
}

// Call this after UpdateButtons, since it tests the new state. A disabled button that kept the
// focus would leave the keyboard without a target. WM_NEXTDLGCTL is used rather than SetFocus so
// that the default button follows the focus.
void CNameListDialog::MoveFocusOnFrom(int buttonId) {
    HWND button = GetDlgItem(m_hWnd, buttonId);
    if (GetFocus() == button && !IsWindowEnabled(button))
        ::SendMessageA(m_hWnd, WM_NEXTDLGCTL, 0, FALSE);
}

void CNameListDialog::OnAdd() {
    const std::vector<curvio::NameListEntry> entries = Entries();
    CNameEntryDialog dialog(m_hWnd, m_kind, entries, std::nullopt);
    if (dialog.DoModal() != IDOK)
        return;
    const int selected = ListViewSelection(List());
    // A new entry goes below the selected one: with row 2 selected it becomes row 3. Without a
    // selection it goes to the end.
    const int row = selected >= 0 ? selected + 1 : ListViewRowCount(List());
    InsertRow(row, dialog.Entry());
    SelectListViewRow(List(), row);
    FitColumns();
    UpdateButtons();
}

// A double click on the empty part of the list can lead here too, hence the check for a selection.
// The row count and the selection stay as they are, so the buttons need no update.
void CNameListDialog::OnEdit() {
    const int selected = ListViewSelection(List());
    if (selected < 0)
        return;
    const std::vector<curvio::NameListEntry> entries = Entries();
    CNameEntryDialog dialog(m_hWnd, m_kind, entries, static_cast<size_t>(selected));
    if (dialog.DoModal() != IDOK)
        return;
    SetListViewText(List(), selected, kNameColumn, dialog.Entry().name);
    SetListViewText(List(), selected, kNumberColumn, dialog.Entry().number);
    FitColumns();
}

void CNameListDialog::OnDelete() {
    const int selected = ListViewSelection(List());
    if (selected < 0)
        return;
    ::SendMessageA(List(), LVM_DELETEITEM, static_cast<WPARAM>(selected), 0);
    // The selection goes with the deleted row. Selecting the row that now has the focus lets the
    // user delete several in a row; in an emptied list there is none and the result is -1.
    const int focused = static_cast<int>(
        ::SendMessageA(List(), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
    if (focused >= 0)
        SelectListViewRow(List(), focused);
    UpdateButtons();
    MoveFocusOnFrom(IDC_NAME_LIST_DELETE);
}

void CNameListDialog::OnMove(int buttonId, int step) {
    const int selected = ListViewSelection(List());
    const int target = selected + step;
    if (selected < 0 || target < 0 || target >= ListViewRowCount(List()))
        return;
    // Copied before the delete, because the row is the only place that holds the entry.
    const curvio::NameListEntry entry = Entries()[static_cast<size_t>(selected)];
    // Deleting and selecting send LVN_ITEMCHANGED. Without the flag, the button just pressed could
    // be disabled while no row is selected, although it is still usable after the move.
    m_bMoving = true;
    ::SendMessageA(List(), LVM_DELETEITEM, static_cast<WPARAM>(selected), 0);
    // The target counts in the finished list. Moving row 2 down deletes it, the old row 3 becomes
    // row 2, and the insert at 3 lands behind it.
    InsertRow(target, entry);
    SelectListViewRow(List(), target);
    m_bMoving = false;
    UpdateButtons();
    MoveFocusOnFrom(buttonId);
}

// Each column keeps its own direction, flipped before use. It starts at 1, so the first click
// sorts with -1: for 7 and 10 the order is -3, times -1 gives 3, which is not below 0, so 10 comes
// first. Entries with equal keys keep their present order.
void CNameListDialog::OnSort(int column) {
    int& direction = m_sortDirections[static_cast<size_t>(column)];
    direction = -direction;
    std::vector<curvio::NameListEntry> entries = Entries();
    const int sign = direction;
    std::stable_sort(
        entries.begin(), entries.end(),
        [column, sign](const curvio::NameListEntry& a, const curvio::NameListEntry& b) {
            // The subtraction is done in long long, as the difference of two long values can
            // overflow a long.
            const long long order =
                column == kNameColumn
                    ? _mbscmp(reinterpret_cast<const unsigned char*>(a.name.c_str()),
                              reinterpret_cast<const unsigned char*>(b.name.c_str()))
                    : static_cast<long long>(std::atol(a.number.c_str())) -
                          std::atol(b.number.c_str());
            return order * sign < 0;
        });
    m_bMoving = true;
    ::SendMessageA(List(), LVM_DELETEALLITEMS, 0, 0);
    for (size_t i = 0; i < entries.size(); ++i)
        InsertRow(static_cast<int>(i), entries[i]);
    m_bMoving = false;
    // The rows were made anew and none is selected, so the buttons have to be brought up to date.
    UpdateButtons();
}

void CNameListDialog::OnContextMenu(LPARAM where) {
    HWND list = List();
    POINT at{GET_X_LPARAM(where), GET_Y_LPARAM(where)};
    // The keyboard sends -1 instead of a position. The menu then opens at the middle of the
    // selected row, or at the list's top left corner without one; both are client coordinates,
    // whereas a mouse position is already in screen coordinates.
    if (where == -1) {
        const int selected = ListViewSelection(list);
        RECT rect{};
        if (selected >= 0 && ListView_GetItemRect(list, selected, &rect, LVIR_BOUNDS))
            at = {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
        else
            at = {0, 0};
        ClientToScreen(list, &at);
    }
    TrackButtonMenu(
        m_hWnd, 0, IDC_NAME_LIST_EDIT,
        {IDC_NAME_LIST_EDIT, IDC_NAME_LIST_DELETE, IDC_NAME_LIST_UP, IDC_NAME_LIST_DOWN}, at);
}

bool CNameListDialog::OnNotify(const NMHDR& header, INT_PTR& result) {
    if (header.idFrom != IDC_NAME_LIST)
        return false;
    switch (header.code) {
    case LVN_ITEMCHANGED:
        // Text changes raise this notification too; only a state change can alter the selection.
        if (!m_bMoving && (reinterpret_cast<const NMLISTVIEW&>(header).uChanged & LVIF_STATE))
            UpdateButtons();
        return false;
    case LVN_COLUMNCLICK:
        OnSort(reinterpret_cast<const NMLISTVIEW&>(header).iSubItem);
        return true;
    case NM_DBLCLK:
        OnEdit();
        return true;
    case LVN_KEYDOWN:
        if (reinterpret_cast<const NMLVKEYDOWN&>(header).wVKey == VK_F2) {
            const int selected = ListViewSelection(List());
            if (selected >= 0) {
                // The list view starts a label edit only while it has the focus.
                SetFocus(List());
                ::SendMessageA(List(), LVM_EDITLABELA, static_cast<WPARAM>(selected), 0);
            }
        }
        return false;
    case LVN_ENDLABELEDITA: {
        const LVITEMA& item = reinterpret_cast<const NMLVDISPINFOA&>(header).item;
        // The text is null when the edit was cancelled. A zero result refuses the new label, so an
        // empty name is turned down and the old one stays.
        result = item.pszText && *item.pszText;
        if (result)
            FitColumns();
        return true;
    }
    default:
        return false;
    }
}

bool CNameListDialog::OnDialogMessage(UINT msg, WPARAM wParam, LPARAM lParam, INT_PTR& result) {
    if (msg == WM_NOTIFY)
        return OnNotify(*reinterpret_cast<const NMHDR*>(lParam), result);
    if (msg == WM_CONTEXTMENU && reinterpret_cast<HWND>(wParam) == List()) {
        OnContextMenu(lParam);
        return true;
    }
    return false;
}

bool CNameListDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    switch (LOWORD(wParam)) {
    case IDC_NAME_LIST_ADD:
        OnAdd();
        return true;
    case IDC_NAME_LIST_EDIT:
        OnEdit();
        return true;
    case IDC_NAME_LIST_DELETE:
        OnDelete();
        return true;
    case IDC_NAME_LIST_UP:
        OnMove(IDC_NAME_LIST_UP, -1);
        return true;
    case IDC_NAME_LIST_DOWN:
        OnMove(IDC_NAME_LIST_DOWN, 1);
        return true;
    case IDC_NAME_LIST_NAME:
        if (HIWORD(wParam) == EN_CHANGE) {
            EnableWindow(GetDlgItem(m_hWnd, IDOK),
                         !DialogItemText(m_hWnd, IDC_NAME_LIST_NAME).empty());
            return true;
        }
        return false;
    default:
        return CDialogEx::OnCommand(wParam, lParam);
    }
}

void CNameListDialog::OnOK() {
    const std::string name = DialogItemText(m_hWnd, IDC_NAME_LIST_NAME);
    // Enter can get here while OK is disabled, so the name is checked again.
    if (name.empty())
        return;
    CWaitCursor wait;
    // Has to run before the base class ends the dialog, since Entries() reads from the list view.
    curvio::StoreNameList(m_models, m_kind, m_list, name, Entries(), m_texts);
    CDialogEx::OnOK();
}
