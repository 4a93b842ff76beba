/*
 * Lets the user give shortcuts to the commands of a tree, working on the page's own copy of the
 * accelerator table. Selecting a row makes ShowSelection load the command's description and
 * shortcut into the controls; typing a key makes OnKeyChange write it to the copy. Both then call
 * ShowConflicts, which reads the key back from the key control, so that control has to be up to
 * date first. The edits stay in the page until OnApply hands over the whole table.
 */
#include "options/prop_page_accelerator.h"

#include "framework/system/resource_module.h"
#include "resources/resource_ids.h"
#include "services/program_services.h"
#include "settings/accelerator_table.h"
#include "settings/settings_store.h"

#include <commctrl.h>

#include <string>

namespace {

constexpr DWORD kPageHelpId = 131255;
constexpr UINT kPageHelpControls[] = {
    IDC_KEYS_TREE_LABEL,        IDC_KEYS_TREE,        IDC_KEYS_KEY_LABEL,       IDC_KEYS_KEY,
    IDC_KEYS_DESCRIPTION_LABEL, IDC_KEYS_DESCRIPTION, IDC_KEYS_CONFLICTS_LABEL, IDC_KEYS_CONFLICTS};
constexpr std::uint16_t kHelpKey = VK_F1;
constexpr UINT kFirstParameterName = 20000;
constexpr UINT kLastParameterName = 28999;

// The core's accelerator flags equal those of Windows, so table entries can pass between the two
// without translating the flags.
static_assert(curvio::kAccelVirtualKey == FVIRTKEY && curvio::kAccelShift == FSHIFT &&
              curvio::kAccelControl == FCONTROL && curvio::kAccelAlt == FALT);
// ShowSelection and ShownKey put these bits into the hot key control and take them out again
// unchanged.
static_assert(curvio::HotKey::kModShift == HOTKEYF_SHIFT &&
              curvio::HotKey::kModControl == HOTKEYF_CONTROL &&
              curvio::HotKey::kModAlt == HOTKEYF_ALT);

// One row of the command tree: its depth, its text (a resource string) and its command (0 for
// a group). The channel and zoom groups are followed by their generated items.
struct TreeRow {
    // From 0 to 2, as BuildTree keeps one parent for each of three levels.
    int depth;
    UINT text;
    UINT command;
};
// These stand in the command column as markers and must not equal a real command id. BuildTree
// stores 0 for such a row, so it acts as a group.
enum : UINT { kChannelItems = 1, kZoomItems = 2 };

// A row goes under the nearest row above it that is one level shallower, so the order of the rows
// decides the tree's shape, and the depth may rise by just one from a row to the next.
constexpr TreeRow kTree[] = {
    {0, IDS_KEYS_GROUP_FILE, 0},
    {1, IDS_COMMAND_FILE_NEW, ID_FILE_NEW},
    {1, IDS_COMMAND_FILE_OPEN, ID_FILE_OPEN},
    {1, IDS_COMMAND_CURVE_DUPLICATE, ID_CURVE_DUPLICATE},
    {1, IDS_COMMAND_FILE_CLOSE, ID_FILE_CLOSE},
    {1, IDS_COMMAND_FILE_SAVE, ID_FILE_SAVE},
    {1, IDS_COMMAND_FILE_SAVE_AS, ID_FILE_SAVE_AS},
    {1, IDS_COMMAND_CURVE_EXPORT, ID_CURVE_EXPORT},
    {1, IDS_COMMAND_FILE_IMPORT_PRESETS, ID_FILE_IMPORTPRESETS},
    {1, IDS_COMMAND_APP_CLEANUP, ID_APP_CLEANUP},
    {1, IDS_COMMAND_APP_EXIT, ID_APP_EXIT},
    {0, IDS_TITLE_EVENTBAR, 0},
    {1, IDS_COMMAND_EDIT_UNDO, ID_EDIT_UNDO},
    {1, IDS_COMMAND_EDIT_REDO, ID_EDIT_REDO},
    {1, IDS_COMMAND_CURVE_SEND, ID_CURVE_SEND},
    {1, IDS_COMMAND_CURVE_ADD_LINE, ID_CURVE_ADD_LINE},
    {1, IDS_COMMAND_CURVE_ADD_BEZIER, ID_CURVE_ADD_BEZIER},
    {1, IDS_COMMAND_CURVE_REMOVE_LAST, ID_CURVE_REMOVE_LAST},
    {1, IDS_KEYS_GROUP_KINDS, 0},
    {2, IDS_COMMAND_KIND_FIRST, ID_KIND_FIRST},
    {2, IDS_COMMAND_KIND_FIRST + 1, ID_KIND_FIRST + 1},
    {2, IDS_COMMAND_KIND_FIRST + 2, ID_KIND_FIRST + 2},
    {2, IDS_COMMAND_KIND_FIRST + 3, ID_KIND_FIRST + 3},
    {2, IDS_COMMAND_KIND_FIRST + 4, ID_KIND_FIRST + 4},
    {1, IDS_CHANNEL, kChannelItems},
    {1, IDS_COMMAND_CURVE_STEP_DIALOG, ID_CURVE_STEP_DIALOG},
    {1, IDS_COMMAND_CURVE_TIME_BASE, ID_CURVE_TIME_BASE},
    {1, IDS_COMMAND_HOST_SELECTTRACK, ID_HOST_SELECTTRACK},
    {0, IDS_TITLE_VIEWBAR, kZoomItems},
    {0, IDS_BAR_MENU, 0},
    {1, IDS_KEYS_GROUP_BARS, 0},
    {2, IDS_COMMAND_VIEW_TOOLBAR, ID_VIEW_TOOLBAR},
    {2, IDS_COMMAND_VIEW_EVENTBAR, ID_VIEW_EVENTBAR},
    {2, IDS_COMMAND_VIEW_TIMEBAR, ID_VIEW_TIMEBAR},
    {2, IDS_COMMAND_VIEW_VIEWBAR, ID_VIEW_VIEWBAR},
    {2, IDS_COMMAND_VIEW_INSTRUMENTBAR, ID_VIEW_INSTRUMENTBAR},
    {1, IDS_COMMAND_VIEW_DOCBAR, ID_VIEW_DOCBAR},
    {1, IDS_COMMAND_VIEW_STATUS_BAR, ID_VIEW_STATUS_BAR},
    {1, IDS_COMMAND_VIEW_ALWAYSONTOP, ID_VIEW_ALWAYSONTOP},
    {0, IDS_KEYS_GROUP_FAVORITES, 0},
    {1, IDS_COMMAND_VIEW_FAVORITES, ID_VIEW_FAVORITES},
    {0, IDS_KEYS_GROUP_TOOLS, 0},
    {1, IDS_COMMAND_INSTRUMENT_SETUP, ID_INSTRUMENT_SETUP},
    {1, IDS_COMMAND_VIEW_OPTIONS, ID_VIEW_OPTIONS},
    {0, IDS_KEYS_GROUP_WINDOW, 0},
    {1, IDS_COMMAND_WINDOW_CASCADE, ID_WINDOW_CASCADE},
    {1, IDS_COMMAND_WINDOW_TILE_HORZ, ID_WINDOW_TILE_HORZ},
    {1, IDS_COMMAND_WINDOW_TILE_VERT, ID_WINDOW_TILE_VERT},
    {1, IDS_COMMAND_WINDOW_ARRANGE, ID_WINDOW_ARRANGE},
    {0, IDS_KEYS_GROUP_HELP, 0},
    {1, IDS_COMMAND_HELP_INDEX, ID_HELP_INDEX},
    {1, IDS_COMMAND_CONTEXT_HELP, ID_CONTEXT_HELP},
    {1, IDS_COMMAND_HELP_TIPS, ID_HELP_TIPS},
    {1, IDS_COMMAND_APP_ABOUT, ID_APP_ABOUT},
};

// The description of a command: the prompt of its kind for the commands that stand for a
// value, else its own command string, up to the tip after a newline.
std::string CommandDescription(UINT command) {
    UINT id = command;
    if (command >= ID_ZOOM_FIRST && command <= ID_ZOOM_LAST)
        id = IDS_ZOOM_ITEM_PROMPT;
    else if (command >= ID_KIND_FIRST && command <= ID_KIND_LAST)
        id = IDS_KIND_ITEM_PROMPT;
    else if (command >= kFirstParameterName && command <= kLastParameterName)
        id = IDS_PARAMETER_NAME_PROMPT;
    else if (command >= ID_CHANNEL_FIRST && command <= ID_CHANNEL_LAST)
        id = IDS_CHANNEL_ITEM_PROMPT;
    const std::string text = LoadResString(id);
    // Without a newline, find gives npos and substr keeps the whole text.
    return text.substr(0, text.find('\n'));
}

HTREEITEM InsertItem(HWND tree, HTREEITEM parent, const std::string& text, UINT command) {
    TVINSERTSTRUCTA insert{};
    insert.hParent = parent;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_PARAM;
    // The tree view copies the text during the insertion, so a caller's temporary string is
    // enough.
    insert.item.pszText = const_cast<char*>(text.c_str());
    insert.item.lParam = static_cast<LPARAM>(command);
    return reinterpret_cast<HTREEITEM>(
        ::SendMessageA(tree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert)));
}

} // namespace

CPropPageAccelerator::CPropPageAccelerator(CProgramServices& services)
    : ttPropertyPageEx(IDD_OPTIONS_KEYS), m_services(services) {
    MapNotify(IDC_KEYS_KEY, EN_CHANGE, [this] { OnKeyChange(); });
    MapCommand(IDC_OPT_RESTORE_DEFAULTS, [this] { OnRestoreDefaults(); });
}

bool CPropPageAccelerator::OnInitDialog() {
    // Filled before anything is shown, because ShowSelection looks shortcuts up in this copy.
    m_table = m_services.Settings().m_accelerators;
    for (UINT id : kPageHelpControls)
        if (HWND control = GetDlgItem(m_hWnd, static_cast<int>(id)))
            SetWindowContextHelpId(control, kPageHelpId);
    // A key pressed without a modifier becomes Ctrl + key.
    SendDlgItemMessageA(m_hWnd, IDC_KEYS_KEY, HKM_SETRULES, HKCOMB_NONE,
                        MAKELPARAM(HOTKEYF_CONTROL, 0));
    BuildTree();
    ShowSelection();
    return true;
}

void CPropPageAccelerator::BuildTree() {
    HWND tree = GetDlgItem(m_hWnd, IDC_KEYS_TREE);
    HTREEITEM parents[3] = {TVI_ROOT, nullptr, nullptr};
    for (const TreeRow& row : kTree) {
        const bool generated = row.command == kChannelItems || row.command == kZoomItems;
        const UINT command = generated ? 0 : row.command;
        HTREEITEM item = InsertItem(tree, parents[row.depth],
                                    curvio::WithoutMnemonic(LoadResString(row.text)), command);
        // After the depth 1 row of the kinds group, parents[2] is that item, so the five depth 2
        // rows that follow go below it. A row of depth 2 has no deeper level to prepare.
        if (row.depth + 1 < 3)
            parents[row.depth + 1] = item;
        // Channels 1 to 16 map to ID_CHANNEL_FIRST + 0 to + 15, so channel 10 gets + 9.
        if (row.command == kChannelItems)
            for (UINT channel = 1; channel <= 16; ++channel)
                InsertItem(tree, item, std::to_string(channel), ID_CHANNEL_FIRST + channel - 1);
        // Steps 0 to 9 give 100% down to 10%; step 3 is 70% with ID_ZOOM_FIRST + 3.
        if (row.command == kZoomItems)
            for (UINT step = 0; step < 10; ++step)
                InsertItem(tree, item, std::to_string(100 - 10 * step) + "%", ID_ZOOM_FIRST + step);
    }
}

// Zero stands for no selection, a failed query and a group alike, as groups are stored with 0.
UINT CPropPageAccelerator::SelectedCommand() const {
    HWND tree = GetDlgItem(m_hWnd, IDC_KEYS_TREE);
    TVITEMA item{};
    item.mask = TVIF_PARAM;
    item.hItem = reinterpret_cast<HTREEITEM>(::SendMessageA(tree, TVM_GETNEXTITEM, TVGN_CARET, 0));
    if (!item.hItem || !::SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item)))
        return 0;
    return static_cast<UINT>(item.lParam);
}

void CPropPageAccelerator::ShowSelection() {
    const UINT command = SelectedCommand();
    const std::string description = command ? CommandDescription(command) : std::string();
    // A group, or a command whose description is empty, leaves the key field disabled.
    const bool editable = !description.empty();
    for (int id : {IDC_KEYS_KEY, IDC_KEYS_KEY_LABEL, IDC_KEYS_DESCRIPTION_LABEL})
        EnableWindow(GetDlgItem(m_hWnd, id), editable);
    SetDlgItemTextA(m_hWnd, IDC_KEYS_DESCRIPTION, description.c_str());
    const curvio::ShortcutKey key =
        command ? curvio::CommandShortcut(m_table, static_cast<std::uint16_t>(command))
                : curvio::ShortcutKey{};
    // The flag makes OnKeyChange ignore an EN_CHANGE caused by filling in the key, which would
    // otherwise mark the page as modified just for selecting a row.
    m_bShowing = true;
    // The key goes in the low byte and the modifiers in the high one: Ctrl + S is 0x0253.
    SendDlgItemMessageA(m_hWnd, IDC_KEYS_KEY, HKM_SETHOTKEY, MAKEWORD(key.key, key.modifiers), 0);
    m_bShowing = false;
    ShowConflicts();
}

curvio::ShortcutKey CPropPageAccelerator::ShownKey() const {
    const auto shown =
        static_cast<WORD>(SendDlgItemMessageA(m_hWnd, IDC_KEYS_KEY, HKM_GETHOTKEY, 0, 0));
    // HOTKEYF_EXT, which the control can set for keys such as Insert, is dropped so that it does
    // not disturb comparisons with other shortcuts: modifiers 0x0A for Ctrl + Insert become 0x02.
    constexpr BYTE kModifiers = HOTKEYF_SHIFT | HOTKEYF_CONTROL | HOTKEYF_ALT;
    return {LOBYTE(shown), static_cast<std::uint8_t>(HIBYTE(shown) & kModifiers)};
}

void CPropPageAccelerator::OnKeyChange() {
    const UINT command = SelectedCommand();
    if (m_bShowing || command == 0)
        return;
    curvio::SetCommandShortcut(m_table, static_cast<std::uint16_t>(command), ShownKey());
    SetModified();
    ShowConflicts();
}

void CPropPageAccelerator::ShowConflicts() {
    HWND list = GetDlgItem(m_hWnd, IDC_KEYS_CONFLICTS);
    ::SendMessageA(list, LB_RESETCONTENT, 0, 0);
    const UINT command = SelectedCommand();
    const curvio::ShortcutKey key = command ? ShownKey() : curvio::ShortcutKey{};
    for (std::uint16_t other :
         curvio::CommandsSharingShortcut(m_table, static_cast<std::uint16_t>(command), key)) {
        // A sharing command without a menu text is left out of the list.
        if (const std::optional<std::string> text = m_services.CommandMenuText(other)) {
            const std::string shown = curvio::WithoutMnemonic(*text);
            ::SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(shown.c_str()));
        }
    }
    // Plain F1 gets a line of its own besides the commands found in the table.
    if (command && key == curvio::ShortcutKey{kHelpKey, 0}) {
        const std::string help = LoadResString(IDS_KEYS_HELP_KEY);
        ::SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(help.c_str()));
    }
    const int show = ::SendMessageA(list, LB_GETCOUNT, 0, 0) > 0 ? SW_SHOW : SW_HIDE;
    ShowWindow(list, show);
    ShowWindow(GetDlgItem(m_hWnd, IDC_KEYS_CONFLICTS_LABEL), show);
}

// Changes the page's copy alone. The selection is shown again because its shortcut may differ now,
// and the page is marked as modified so that the defaults can be applied.
void CPropPageAccelerator::OnRestoreDefaults() {
    m_table = BuiltInAccelerators(IDR_MAINFRAME);
    ShowSelection();
    SetModified();
}

bool CPropPageAccelerator::OnApply() {
    m_services.InstallAccelerators(m_table);
    return true;
}

bool CPropPageAccelerator::OnPageMessage(UINT msg, WPARAM, LPARAM lParam, INT_PTR& result) {
    if (msg != WM_NOTIFY)
        return false;
    // lParam points to an NMHDR only for WM_NOTIFY, so the message is checked before the cast.
    const auto& header = *reinterpret_cast<const NMHDR*>(lParam);
    if (header.idFrom != IDC_KEYS_TREE || header.code != TVN_SELCHANGEDA)
        return false;
    ShowSelection();
    result = 0;
    return true;
}
