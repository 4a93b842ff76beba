/*
 * Shows instruments in a list, a submenu and a status pane, and the current instrument's parameter
 * names in a box and a popup hung into the Edit menu. Choosing an entry only writes its name to
 * m_current; SelectCurrentInstrument then loads the tables and refills the list. It also marks the
 * parameter box as stale, and the next RefreshParameterList fills box and menu again. The popup
 * comes from the tables in m_names, so it has to leave the Edit menu before those tables are
 * replaced.
 */
#include "mainframe/instruments/instrument_display.h"

#include "core/core_error.h"
#include "core/midi/template_format.h"
#include "framework/system/resource_module.h"
#include "mainframe/menus/edit_menu_layout.h"
#include "mainframe/menus/menu_items.h"
#include "resources/resource_ids.h"

#include <algorithm>

namespace {

// Marks of the shown kind: the box is filled anew at the next refresh; no document is active.
constexpr int kRefreshNext = 255;
// Both marks share m_shownKind with the real event kinds, so neither may equal the number of a
// kind.
constexpr int kNoDocument = 254;
// The Instrument submenu's place in the menu that holds the instrument setup command.
constexpr int kInstrumentSubmenu = 1;
// Both ends of the id range are included, hence the 1.
constexpr size_t kMaxInstrumentMenuItems = ID_INSTRUMENT_LAST - ID_INSTRUMENT_FIRST + 1;
constexpr int kInstrumentPane = 4;
// Beyond the widest text the drop-down list shows its scroll bar and a small margin.
constexpr int kDroppedMargin = 6;

UINT KindName(curvio::ParameterKind kind) {
    switch (kind) {
    case curvio::ParameterKind::Controller:
        return IDS_KIND_CONTROLLER;
    case curvio::ParameterKind::Rpn:
        return IDS_KIND_RPN;
    default:
        return IDS_KIND_NRPN;
    }
}

std::optional<curvio::ParameterKind> KindOf(IToolbarDocument* document) {
    // Empty in two cases that callers treat alike: no document, and an event kind that has no
    // parameter.
    return document ? curvio::ParameterKindOf(document->ToolbarData().m_eventKind) : std::nullopt;
}

// A template of the resource module with one text; the text alone when the template does not
// take one.
std::string FormatWithText(UINT id, const std::string& text) {
    try {
        return curvio::FormatTemplate(LoadResString(id), {text});
    } catch (const curvio::CoreError&) {
        return text;
    }
}

int ItemCount(HWND combo) {
    return static_cast<int>(SendMessageA(combo, CB_GETCOUNT, 0, 0));
}

// Refills a list with the texts; the list opens wide enough for the widest of them.
void FillList(HWND combo, const std::vector<std::string>& texts, size_t averageLength,
              const std::vector<LPARAM>& data) {
    SendMessageA(combo, CB_RESETCONTENT, 0, 0);
    // Reserves memory for the whole list up front; the sizes are an estimate, so a rounded average
    // does no harm.
    SendMessageA(combo, CB_INITSTORAGE, texts.size(), texts.size() * averageLength);
    HDC dc = GetDC(combo);
    // A fresh device context has the system font; without the box's own font the widths measured
    // below would not match the text shown.
    HGDIOBJ old =
        SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageA(combo, WM_GETFONT, 0, 0)));
    int widest = 0;
    for (size_t i = 0; i < texts.size(); ++i) {
        const auto index =
            SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(texts[i].c_str()));
        // The item number goes to the position the box reports, which in a sorted box can differ
        // from i. A negative result means the text was not added, and `data` may be shorter than
        // the texts or empty, as for the instrument list.
        if (index >= 0 && i < data.size())
            SendMessageA(combo, CB_SETITEMDATA, static_cast<WPARAM>(index), data[i]);
        SIZE size{};
        GetTextExtentPoint32A(dc, texts[i].c_str(), static_cast<int>(texts[i].size()), &size);
        widest = std::max(widest, static_cast<int>(size.cx));
    }
    // The box's font must be out of the device context before that is released.
    SelectObject(dc, old);
    ReleaseDC(combo, dc);
    // For a widest text of 120 pixels and a scroll bar of 17 the list opens 143 pixels wide.
    SendMessageA(combo, CB_SETDROPPEDWIDTH,
                 static_cast<WPARAM>(widest + GetSystemMetrics(SM_CXVSCROLL) + kDroppedMargin), 0);
}

// Looks the place up each time, since items added or removed before the submenu shift it.
int PositionOf(HMENU menu, HMENU submenu) {
    for (int i = 0; i < GetMenuItemCount(menu); ++i)
        if (GetSubMenu(menu, i) == submenu)
            return i;
    return -1;
}

// Gives the item at `checked` the radio check and takes every other check away; -1 checks none.
void RadioCheck(HMENU menu, int checked) {
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        const UINT position = static_cast<UINT>(i);
        if (i == checked)
            CheckMenuRadioItem(menu, position, position, position, MF_BYPOSITION);
        else
            CheckMenuItem(menu, position, MF_BYPOSITION | MF_UNCHECKED);
    }
}

} // namespace

// The stale mark differs from the no-document mark too, so the first refresh fills the box even
// when no document is active.
CInstrumentDisplay::CInstrumentDisplay(CInstrumentNames& names, CMainBars& bars,
                                       std::string& current)
    : m_names(names), m_bars(bars), m_current(current), m_shownKind(kRefreshNext) {}

CInstrumentDisplay::~CInstrumentDisplay() {
    RemoveParameterMenu();
}

std::optional<CInstrumentNames::FileFailure> CInstrumentDisplay::SelectCurrentInstrument() {
    // The menus of the old tables go with them: they must not stay in the document menu.
    RemoveParameterMenu();
    RedrawMenuBar();
    std::optional<CInstrumentNames::FileFailure> failure = m_names.SelectInstrument(m_current);
    // The new instrument can have other names for the same event kind, so comparing kinds alone
    // would leave the old ones in the box.
    m_shownKind = kRefreshNext;
    // Runs after a read failure as well; the failure is only handed back to the caller.
    RefreshInstrumentList();
    return failure;
}

bool CInstrumentDisplay::ChooseListEntry(int index) {
    // A box without a selection reports -1, which is refused here. The index is a place in
    // m_listNames, so the box has to keep the order in which it was filled.
    if (index < 0 || static_cast<size_t>(index) >= m_listNames.size())
        return false;
    m_current = m_listNames[static_cast<size_t>(index)];
    return true;
}

bool CInstrumentDisplay::ChooseMenuItem(UINT id) {
    const curvio::SectionFile list = m_names.LoadInstrumentList();
    // The id ID_INSTRUMENT_FIRST + 2 gives index 2, the third section. A smaller id would wrap
    // around to a huge unsigned index; the test of the range below refuses it.
    const size_t index = id - ID_INSTRUMENT_FIRST;
    if (id < ID_INSTRUMENT_FIRST || index >= list.Sections().size())
        return false;
    m_current = list.Sections()[index].name;
    return true;
}

void CInstrumentDisplay::RefreshInstrumentList() {
    HWND list = m_bars.m_instrument;
    m_listNames.clear();
    const curvio::SectionFile instruments = m_names.LoadInstrumentList();
    for (const curvio::Section& section : instruments.Sections())
        m_listNames.push_back(section.name);
    // The names are collected even without a box, because the status pane looks the current
    // instrument up in them.
    if (!list)
        return;
    size_t total = 0;
    // One more per name for its terminating null: names of 5 and 4 characters make 11, an average
    // of 5 after integer division.
    for (const std::string& name : m_listNames)
        total += name.size() + 1;
    FillList(list, m_listNames, m_listNames.empty() ? 0 : total / m_listNames.size(), {});
    const auto selected = std::find(m_listNames.begin(), m_listNames.end(), m_current);
    // Position -1 clears the selection when the current instrument is not in the list.
    SendMessageA(list, CB_SETCURSEL,
                 selected == m_listNames.end()
                     ? static_cast<WPARAM>(-1)
                     : static_cast<WPARAM>(selected - m_listNames.begin()),
                 0);
    EnableWindow(list, m_listNames.empty() ? FALSE : TRUE);
}

void CInstrumentDisplay::ShowInstrumentInStatus() {
    const bool known =
        std::any_of(m_listNames.begin(), m_listNames.end(), [this](const std::string& name) {
            return curvio::EqualsNoCase(name, m_current);
        });
    CStatusBarEx& bar = m_bars.StatusBar();
    if (!bar.m_hWnd)
        return;
    bar.SetPaneText(kInstrumentPane, known ? m_current : std::string());
    // The pane fits its text; without an instrument it takes no room at all, not even the
    // width of its indicator text.
    if (!known) {
        UINT id = 0;
        UINT style = 0;
        int width = 0;
        // Fetches the pane's id and style so that they can be set again unchanged together with
        // the zero width.
        bar.GetPaneInfo(kInstrumentPane, id, style, width);
        if (width != 0)
            bar.SetPaneInfo(kInstrumentPane, id, style, 0);
    }
}

void CInstrumentDisplay::RefreshParameterList(IToolbarDocument* document, HMENU documentMenu) {
    const int kind = document ? static_cast<int>(document->ToolbarData().m_eventKind) : kNoDocument;
    // With the same kind neither the box nor the menu is touched, which keeps repeated calls cheap
    // and leaves the selection in the box alone.
    if (kind == m_shownKind)
        return;
    m_shownKind = kind;
    std::vector<std::string> names;
    std::vector<LPARAM> numbers;
    size_t averageLength = 0;
    // For a kind without a parameter the lists stay empty, and filling the box with them clears
    // it.
    if (const std::optional<curvio::ParameterKind> parameterKind = KindOf(document)) {
        const curvio::ParameterNameTable& table = m_names.Table(*parameterKind);
        for (const curvio::ParameterName& entry : table.entries) {
            names.push_back(entry.name);
            // Only the low 16 bits become item data: 0x12345 would be stored as 0x2345.
            numbers.push_back(static_cast<LPARAM>(entry.number & 0xFFFF));
        }
        averageLength = table.averageNameLength;
    }
    if (m_bars.m_parameter)
        FillList(m_bars.m_parameter, names, averageLength, numbers);
    RefreshParameterMenu(document, documentMenu);
}

void CInstrumentDisplay::RefreshParameterMenu(IToolbarDocument* document, HMENU documentMenu) {
    // Taken out first in every case, so the popup never hangs in two menus and a kind without
    // names leaves none behind.
    RemoveParameterMenu();
    const std::optional<curvio::ParameterKind> kind = KindOf(document);
    HMENU edit = documentMenu ? GetSubMenu(documentMenu, kEditMenuIndex) : nullptr;
    HMENU popup = kind ? m_names.Popup(*kind) : nullptr;
    if (edit && popup) {
        const std::string title =
            FormatWithText(IDS_PARAMETER_MENU_TITLE, LoadResString(KindName(*kind)));
        // In an Edit menu with fewer items than the wanted position, the popup goes to the end.
        const int position = std::min(kEditParameterPosition, GetMenuItemCount(edit));
        if (InsertMenuA(edit, static_cast<UINT>(position), MF_BYPOSITION | MF_POPUP | MF_STRING,
                        reinterpret_cast<UINT_PTR>(popup), title.c_str())) {
            // Remembered only after a successful insertion, so RemoveParameterMenu has nothing to
            // undo after a failed one.
            m_parameterMenuParent = edit;
            m_parameterMenu = popup;
        }
    }
    RedrawMenuBar();
}

void CInstrumentDisplay::RemoveParameterMenu() {
    // The document menu may have been destroyed in the meantime, so its handle is tested before
    // use. RemoveMenu only detaches the popup, while DeleteMenu would destroy a menu that still
    // belongs to the tables. Clearing both handles makes a second call harmless.
    if (m_parameterMenu && IsMenu(m_parameterMenuParent)) {
        const int position = PositionOf(m_parameterMenuParent, m_parameterMenu);
        if (position >= 0)
            RemoveMenu(m_parameterMenuParent, static_cast<UINT>(position), MF_BYPOSITION);
    }
    m_parameterMenuParent = nullptr;
    m_parameterMenu = nullptr;
}

void CInstrumentDisplay::RedrawMenuBar() const {
    // The frame is null until SetFrame is called and may already be destroyed when the
    // destructor's owner is torn down.
    if (m_frame && IsWindow(m_frame))
        DrawMenuBar(m_frame);
}

void CInstrumentDisplay::BuildInstrumentMenu(HMENU popup) {
    HMENU submenu = GetSubMenu(popup, kInstrumentSubmenu);
    if (!submenu)
        return;
    // The first item is deleted until none is left, as the rest move up each time.
    while (GetMenuItemCount(submenu) > 0)
        DeleteMenu(submenu, 0, MF_BYPOSITION);
    m_menuNames.clear();
    const curvio::SectionFile instruments = m_names.LoadInstrumentList();
    for (const curvio::Section& section : instruments.Sections()) {
        // Further items would get ids beyond ID_INSTRUMENT_LAST.
        if (m_menuNames.size() == kMaxInstrumentMenuItems)
            break;
        // The number of names so far is the new item's offset, so the name is added only
        // afterwards. The item shows the text from MenuItemText, while m_menuNames keeps the plain
        // name for the comparison with m_current.
        AppendMenuA(submenu, MF_STRING, ID_INSTRUMENT_FIRST + m_menuNames.size(),
                    curvio::MenuItemText(section.name).c_str());
        m_menuNames.push_back(section.name);
    }
    // Grayed when there are no instruments, so that an empty submenu cannot be opened.
    EnableMenuItem(popup, kInstrumentSubmenu,
                   MF_BYPOSITION | (m_menuNames.empty() ? MF_GRAYED : MF_ENABLED));
}

void CInstrumentDisplay::OnInitMenuPopup(HMENU popup, IToolbarDocument* document) {
    // Menus are recognized by the commands they hold rather than by position or handle, so the
    // order of these tests matters: the first match ends the work.
    if (MenuHasItem(popup, ID_EDIT_UNDO, ID_EDIT_UNDO)) {
        if (popup == m_parameterMenuParent && m_parameterMenu) {
            const bool names = ItemCount(m_bars.m_parameter) > 0 && KindOf(document).has_value();
            EnableMenuItem(popup, static_cast<UINT>(PositionOf(popup, m_parameterMenu)),
                           MF_BYPOSITION | (names ? MF_ENABLED : MF_GRAYED));
        }
        return;
    }
    if (MenuHasItem(popup, ID_INSTRUMENT_SETUP, ID_INSTRUMENT_SETUP)) {
        // Windows announces a parent menu before its submenu, so m_menuNames is filled by the time
        // the Instrument submenu opens and is checked below.
        BuildInstrumentMenu(popup);
        return;
    }
    if (MenuHasItem(popup, ID_INSTRUMENT_FIRST, ID_INSTRUMENT_LAST)) {
        const auto current =
            std::find_if(m_menuNames.begin(), m_menuNames.end(), [this](const std::string& name) {
                return curvio::EqualsNoCase(name, m_current);
            });
        RadioCheck(popup, current == m_menuNames.end()
                              ? -1
                              : static_cast<int>(current - m_menuNames.begin()));
        return;
    }
    // The box's selection serves directly as the menu position, so the popup must list the names
    // in the order of the box. Without a selection the box returns -1 and no item is checked.
    if (popup == m_parameterMenu)
        RadioCheck(popup, static_cast<int>(SendMessageA(m_bars.m_parameter, CB_GETCURSEL, 0, 0)));
}

std::optional<std::string> CInstrumentDisplay::MenuPrompt(UINT id,
                                                          IToolbarDocument* document) const {
    if (id >= ID_INSTRUMENT_FIRST && id <= ID_INSTRUMENT_LAST)
        return LoadResString(IDS_INSTRUMENT_ITEM_PROMPT);
    if (id >= ID_PARAMETER_FIRST && id <= ID_PARAMETER_LAST) {
        const std::optional<curvio::ParameterKind> kind = KindOf(document);
        // A parameter id without a matching kind falls through and gets no prompt, like an id
        // outside both ranges.
        if (kind)
            return FormatWithText(IDS_PARAMETER_ITEM_PROMPT, LoadResString(KindName(*kind)));
    }
    return std::nullopt;
}
