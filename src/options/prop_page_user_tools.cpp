#include "options/prop_page_user_tools.h"

#include "framework/docview/app_prompt.h"
#include "framework/system/resource_module.h"
#include "framework/system/system_error.h"
#include "framework/system/wait_cursor.h"
#include "services/program_services.h"
#include "settings/settings_store.h"
#include "options/user_tool_entry_dialog.h"
#include "common/list_row_drag.h"
#include "resources/window_messages.h"
#include "resources/resource_ids.h"

#include <windowsx.h>

#include <algorithm>
#include <optional>

namespace {
constexpr DWORD kPageHelpId = 0x20000 + IDD_OPTIONS_USER_TOOLS;
// Each column is as wide as its widest text, at least these widths, plus a margin.
constexpr int kMinTitleWidth = 120;
constexpr int kMinCommandLineWidth = 200;
constexpr int kColumnMargin = 24;
constexpr int kTitleColumn = 0;
constexpr int kCommandLineColumn = 1;

std::string ItemText(HWND list, int index, int column) {
    char text[curvio::kMaxUserToolCommandLine + 2] = {};
    LVITEMA item{};
    item.iSubItem = column;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    ::SendMessageA(list, LVM_GETITEMTEXTA, static_cast<WPARAM>(index),
                   reinterpret_cast<LPARAM>(&item));
    return text;
}

void SetItemText(HWND list, int index, int column, const std::string& text) {
    LVITEMA item{};
    item.iSubItem = column;
    item.pszText = const_cast<char*>(text.c_str());
    ::SendMessageA(list, LVM_SETITEMTEXTA, static_cast<WPARAM>(index),
                   reinterpret_cast<LPARAM>(&item));
}

void InsertColumn(HWND list, int column, UINT headerId) {
    const std::string header = LoadResString(headerId);
    LVCOLUMNA info{};
    info.mask = LVCF_TEXT | LVCF_SUBITEM;
    info.pszText = const_cast<char*>(header.c_str());
    info.iSubItem = column;
    ::SendMessageA(list, LVM_INSERTCOLUMNA, static_cast<WPARAM>(column),
                   reinterpret_cast<LPARAM>(&info));
}

// The file's name without its folder and extension.
std::string FileTitle(const std::string& path) {
    const std::string name = path.substr(path.find_last_of("\\/") + 1);
    return name.substr(0, name.rfind('.'));
}

int TextWidth(HDC dc, const std::string& text) {
    SIZE size{};
    GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
}
} // namespace

CPropPageUserTools::CPropPageUserTools(CProgramServices& services)
    : ttPropertyPageEx(IDD_OPTIONS_USER_TOOLS), m_services(services) {
    MapCommand(IDC_TOOLS_ADD, [this] { OnAdd(); });
    MapCommand(IDC_TOOLS_EDIT, [this] { OnEdit(); });
    MapCommand(IDC_TOOLS_DELETE, [this] { OnDelete(); });
    MapCommand(IDC_TOOLS_MOVE_UP, [this] { OnMove(IDC_TOOLS_MOVE_UP, -1); });
    MapCommand(IDC_TOOLS_MOVE_DOWN, [this] { OnMove(IDC_TOOLS_MOVE_DOWN, 1); });
}

HWND CPropPageUserTools::List() const {
    return GetDlgItem(m_hWnd, IDC_TOOLS_LIST);
}

int CPropPageUserTools::RowCount() const {
    return static_cast<int>(::SendMessageA(List(), LVM_GETITEMCOUNT, 0, 0));
}

int CPropPageUserTools::Selected() const {
    return static_cast<int>(
        ::SendMessageA(List(), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

curvio::UserTool CPropPageUserTools::Row(int index) const {
    return {ItemText(List(), index, kTitleColumn), ItemText(List(), index, kCommandLineColumn)};
}

std::vector<curvio::UserTool> CPropPageUserTools::Rows() const {
    std::vector<curvio::UserTool> rows;
    for (int i = 0; i < RowCount(); ++i)
        rows.push_back(Row(i));
    return rows;
}

bool CPropPageUserTools::OnInitDialog() {
    HWND list = List();
    ::SendMessageA(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    InsertColumn(list, kTitleColumn, IDS_TOOLS_TITLE_COLUMN);
    InsertColumn(list, kCommandLineColumn, IDS_TOOLS_COMMAND_COLUMN);
    for (const curvio::UserTool& tool : m_services.StoredUserTools())
        InsertRow(RowCount(), tool);
    FitColumns();
    for (HWND child = GetWindow(m_hWnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        SetWindowContextHelpId(child, kPageHelpId);
    UpdateButtons();
    m_dropTarget = std::make_unique<CToolDropTarget>(list, m_hWnd);
    m_dropTarget->Register();
    return true;
}

void CPropPageUserTools::InsertRow(int index, const curvio::UserTool& tool) {
    LVITEMA item{};
    item.mask = LVIF_TEXT;
    item.iItem = index;
    item.pszText = const_cast<char*>(tool.title.c_str());
    const int row = static_cast<int>(
        ::SendMessageA(List(), LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
    SetItemText(List(), row, kCommandLineColumn, tool.commandLine);
}

void CPropPageUserTools::SetRowTexts(int index, const curvio::UserTool& tool) {
    SetItemText(List(), index, kTitleColumn, tool.title);
    SetItemText(List(), index, kCommandLineColumn, tool.commandLine);
}

void CPropPageUserTools::SelectRow(int index) {
    LVITEMA item{};
    item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    item.state = LVIS_SELECTED | LVIS_FOCUSED;
    ::SendMessageA(List(), LVM_SETITEMSTATE, static_cast<WPARAM>(index),
                   reinterpret_cast<LPARAM>(&item));
    ::SendMessageA(List(), LVM_ENSUREVISIBLE, static_cast<WPARAM>(index), FALSE);
}

void CPropPageUserTools::FitColumns() {
    HWND list = List();
    int titleWidth = kMinTitleWidth;
    int commandLineWidth = kMinCommandLineWidth;
    HDC dc = GetDC(list);
    HGDIOBJ previous = SelectObject(dc, m_services.DialogFont() ? m_services.DialogFont()
                                                                : GetStockObject(DEFAULT_GUI_FONT));
    for (const curvio::UserTool& tool : Rows()) {
        titleWidth = std::max(titleWidth, TextWidth(dc, tool.title));
        commandLineWidth = std::max(commandLineWidth, TextWidth(dc, tool.commandLine));
    }
    SelectObject(dc, previous);
    ReleaseDC(list, dc);
    ::SendMessageA(list, LVM_SETCOLUMNWIDTH, kTitleColumn, titleWidth + kColumnMargin);
    ::SendMessageA(list, LVM_SETCOLUMNWIDTH, kCommandLineColumn, commandLineWidth + kColumnMargin);
}

void CPropPageUserTools::UpdateButtons() {
    const int focused = static_cast<int>(
        ::SendMessageA(List(), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
    const bool selected =
        focused >= 0 &&
        (::SendMessageA(List(), LVM_GETITEMSTATE, static_cast<WPARAM>(focused), LVIS_SELECTED) &
         LVIS_SELECTED) != 0;
    EnableWindow(GetDlgItem(m_hWnd, IDC_TOOLS_EDIT), selected);
    EnableWindow(GetDlgItem(m_hWnd, IDC_TOOLS_DELETE), selected);
    EnableWindow(GetDlgItem(m_hWnd, IDC_TOOLS_MOVE_UP), selected && focused > 0);
    EnableWindow(GetDlgItem(m_hWnd, IDC_TOOLS_MOVE_DOWN), selected && focused < RowCount() - 1);
}

void CPropPageUserTools::MoveFocusOnFrom(int buttonId) {
    HWND button = GetDlgItem(m_hWnd, buttonId);
    if (GetFocus() == button && !IsWindowEnabled(button))
        ::SendMessageA(m_hWnd, WM_NEXTDLGCTL, 0, FALSE);
}

bool CPropPageUserTools::OnPageMessage(UINT msg, WPARAM wParam, LPARAM lParam, INT_PTR& result) {
    if (msg == WM_TOOL_DROPPED) {
        OnDropped();
        return true;
    }
    if (msg == WM_CONTEXTMENU && reinterpret_cast<HWND>(wParam) == List()) {
        const bool fromKeyboard = m_bMenuFromKeyboard || lParam == -1;
        m_bMenuFromKeyboard = false;
        ShowRowMenu({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, fromKeyboard);
        return true;
    }
    if (msg == WM_DESTROY) {
        m_dropTarget.reset();
        return false;
    }
    if (msg != WM_NOTIFY)
        return false;
    const auto& header = *reinterpret_cast<const NMHDR*>(lParam);
    if (header.idFrom != IDC_TOOLS_LIST)
        return false;
    if (header.code == LVN_ITEMCHANGED) {
        const auto& change = reinterpret_cast<const NMLISTVIEW&>(header);
        if (!m_bMoving && (change.uChanged & LVIF_STATE))
            UpdateButtons();
    } else if (header.code == NM_DBLCLK) {
        OnEdit();
    } else if (header.code == LVN_BEGINDRAG) {
        OnBeginDrag(reinterpret_cast<const NMLISTVIEW&>(header).iItem);
    } else if (header.code == LVN_KEYDOWN) {
        const WORD key = reinterpret_cast<const NMLVKEYDOWN&>(header).wVKey;
        if (key == VK_F2)
            StartRenaming();
        else if (key == VK_APPS)
            m_bMenuFromKeyboard = true;
    } else if (header.code == LVN_BEGINLABELEDITA) {
        ::SendMessageA(reinterpret_cast<HWND>(::SendMessageA(List(), LVM_GETEDITCONTROL, 0, 0)),
                       EM_LIMITTEXT, curvio::kMaxUserToolTitle, 0);
    } else if (header.code == LVN_ENDLABELEDITA) {
        OnRenamed(reinterpret_cast<const NMLVDISPINFOA&>(header).item);
    } else {
        return false;
    }
    // Label edits are never taken by the list itself: the page sets an accepted title.
    result = 0;
    return true;
}

void CPropPageUserTools::StartRenaming() {
    const int selected = Selected();
    if (selected < 0)
        return;
    SetFocus(List());
    ::SendMessageA(List(), LVM_EDITLABELA, static_cast<WPARAM>(selected), 0);
}

void CPropPageUserTools::OnRenamed(const LVITEMA& item) {
    // No text: the edit was cancelled.
    if (!item.pszText)
        return;
    SetModified();
    curvio::UserTool renamed = Row(item.iItem);
    renamed.title = item.pszText;
    if (!curvio::IsConfirmableUserTool(renamed))
        return;
    SetItemText(List(), item.iItem, kTitleColumn, renamed.title);
    FitColumns();
}

void CPropPageUserTools::OnAdd(const curvio::UserTool& tool) {
    UserToolEntryDialog dialog(m_hWnd, UserToolEntryDialog::Mode::Add, tool);
    if (dialog.DoModal() != IDOK)
        return;
    const int selected = Selected();
    const int index = selected >= 0 ? selected + 1 : RowCount();
    InsertRow(index, dialog.Tool());
    ::SendMessageA(List(), LVM_ENSUREVISIBLE, static_cast<WPARAM>(index), FALSE);
    FitColumns();
    UpdateButtons();
    SetModified();
}

void CPropPageUserTools::OnEdit() {
    const int selected = Selected();
    if (selected < 0)
        return;
    UserToolEntryDialog dialog(m_hWnd, UserToolEntryDialog::Mode::Edit, Row(selected));
    if (dialog.DoModal() != IDOK)
        return;
    SetRowTexts(selected, dialog.Tool());
    FitColumns();
    SetModified();
}

void CPropPageUserTools::OnDelete() {
    const int selected = Selected();
    if (selected < 0)
        return;
    ::SendMessageA(List(), LVM_DELETEITEM, static_cast<WPARAM>(selected), 0);
    SetModified();
    const int focused = static_cast<int>(
        ::SendMessageA(List(), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
    if (focused >= 0)
        SelectRow(focused);
    UpdateButtons();
    MoveFocusOnFrom(IDC_TOOLS_DELETE);
}

void CPropPageUserTools::MoveRow(int from, int to) {
    const curvio::UserTool tool = Row(from);
    HWND list = List();
    m_bMoving = true;
    ::SendMessageA(list, WM_SETREDRAW, FALSE, 0);
    ::SendMessageA(list, LVM_DELETEITEM, static_cast<WPARAM>(from), 0);
    InsertRow(to, tool);
    SelectRow(to);
    ::SendMessageA(list, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list, nullptr, TRUE);
    m_bMoving = false;
    UpdateButtons();
    SetModified();
}

void CPropPageUserTools::OnMove(int buttonId, int step) {
    const int selected = Selected();
    const int target = selected + step;
    if (selected < 0 || target < 0 || target >= RowCount())
        return;
    MoveRow(selected, target);
    MoveFocusOnFrom(buttonId);
}

void CPropPageUserTools::OnBeginDrag(int row) {
    const std::optional<int> target = TrackListRowDrag(List(), DragScrollFirst::Horizontal);
    if (!target || row < 0)
        return;
    if (*target != row)
        MoveRow(row, *target);
    else
        SelectRow(row);
    SetFocus(List());
}

void CPropPageUserTools::ShowRowMenu(POINT screen, bool fromKeyboard) {
    HMENU menu = LoadMenuA(GetResourceHandle(), MAKEINTRESOURCEA(IDR_LIST_ROW_MENU));
    HMENU popup = menu ? GetSubMenu(menu, 0) : nullptr;
    if (!popup) {
        if (menu)
            DestroyMenu(menu);
        return;
    }
    SetMenuDefaultItem(popup, IDC_TOOLS_EDIT, FALSE);
    for (int id : {IDC_TOOLS_EDIT, IDC_TOOLS_DELETE, IDC_TOOLS_MOVE_UP, IDC_TOOLS_MOVE_DOWN})
        EnableMenuItem(popup, static_cast<UINT>(id),
                       IsWindowEnabled(GetDlgItem(m_hWnd, id)) ? MF_ENABLED : MF_GRAYED);
    if (fromKeyboard) {
        // At the middle of the selected row, or at the list's top left corner without one.
        POINT at{0, 0};
        RECT row{};
        row.left = LVIR_BOUNDS;
        if (const int selected = Selected();
            selected >= 0 && ::SendMessageA(List(), LVM_GETITEMRECT, static_cast<WPARAM>(selected),
                                            reinterpret_cast<LPARAM>(&row)))
            at = {(row.left + row.right) / 2, (row.top + row.bottom) / 2};
        ClientToScreen(List(), &at);
        screen = at;
    }
    TrackPopupMenu(popup, TPM_RIGHTBUTTON, screen.x, screen.y, 0, m_hWnd, nullptr);
    DestroyMenu(menu);
}

void CPropPageUserTools::OnDropped() {
    const std::string& path = m_dropTarget ? m_dropTarget->Dropped() : std::string();
    curvio::UserTool tool{{}, path};
    if (GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES)
        tool.title = FileTitle(path);
    SetForegroundWindow(GetAncestor(m_hWnd, GA_ROOT));
    OnAdd(tool);
}

bool CPropPageUserTools::OnApply() {
    CWaitCursor wait;
    const LONG error = m_services.StoreUserTools(Rows());
    if (error != ERROR_SUCCESS)
        ShowSystemError(AppPrompt(), "", static_cast<DWORD>(error), 0);
    return true;
}
