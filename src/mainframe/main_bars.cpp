/*
 * Builds the bars of the main window and carries values both ways between their controls and the
 * active document. Create makes the bars first, then the controls that sit in them, and ends by
 * blanking the controls and recording the focus ring. SyncBarsToDocument writes document values
 * into the controls; OnControlNotify takes a user's change into the document and reports it
 * through ToolbarDataChanged. Writing an edit raises the same EN_CHANGE as typing does, so the two
 * paths share the flags m_bSettingStep and m_bSettingBeats. The creation steps rely on m_site and
 * m_font, which Create stores before anything else.
 */
#include "mainframe/main_bars.h"

#include "core/document/document_values.h"
#include "core/core_error.h"
#include "core/document/document_commands.h"
#include "core/midi/template_format.h"
#include "framework/system/resource_module.h"
#include "host/cal_list_box.h"
#include "resources/event_kind_names.h"
#include "resources/resource_ids.h"
#include "resources/window_messages.h"

#include <commctrl.h>

#include <algorithm>
#include <string>

namespace {

// The status bar panes that show the active document's time signature and time base.
constexpr int kPaneTimeSignature = 2;
// Pane numbers follow the order of the list that Create gives to SetIndicators, where pane 0 is
// the message pane. A pane added or moved there shifts these numbers too.
constexpr int kPaneTpqn = 3;
constexpr DWORD kBarStyle = CBRS_ALIGN_TOP | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC;
constexpr DWORD kListStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
// CBS_DROPDOWN gives this box an edit that takes typed text, which the lists of kListStyle lack.
// ParameterEditProc and the CBN_EDITCHANGE case depend on that edit.
constexpr DWORD kParameterStyle =
    WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL;
// The up/down buttons cover the right end of their edits. The step edit keeps 50 pixels beside
// its button, so that a step of three decimals shows whole; two digits of beats fit beside theirs.
constexpr int kSpinWidth = 14;
constexpr int kStepWidth = 50 + kSpinWidth;
constexpr int kBeatsWidth = 38;
// The text sign of the time bar sits between the beats edit and the beat unit list.
constexpr int kBeatUnitOffset = 47;
// One placeholder holds two controls: the beats edit takes pixels 0 to 38, and the unit list
// starts at 47 and is 86 - 47 = 39 pixels wide.
constexpr int kBeatsPlaceholder = 86;

void AddItem(HWND combo, const std::string& text, LPARAM data) {
    // The data is attached at the index the list returns, so text and data stay paired wherever
    // the list puts the item.
    auto index = SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    SendMessageA(combo, CB_SETITEMDATA, static_cast<WPARAM>(index), data);
}

// CB_ERR, which is -1, comes back when nothing is selected, so callers test for a negative result
// before they use it as an index.
int Selection(HWND combo) {
    return static_cast<int>(SendMessageA(combo, CB_GETCURSEL, 0, 0));
}

std::string ItemText(HWND combo, int index) {
    auto length = SendMessageA(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
    // CB_ERR is negative too: an index outside the list gives an empty text.
    if (length < 0)
        return {};
    // The reported length leaves out the terminator that CB_GETLBTEXT also writes. A text of 4
    // characters needs 5 bytes here and is cut back to 4 below.
    std::string text(static_cast<size_t>(length) + 1, '\0');
    SendMessageA(combo, CB_GETLBTEXT, static_cast<WPARAM>(index),
                 reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<size_t>(length));
    return text;
}


// Selects the item whose data equals `data`, or nothing.
void SelectByData(HWND combo, LPARAM data) {
    int count = static_cast<int>(SendMessageA(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        if (SendMessageA(combo, CB_GETITEMDATA, static_cast<WPARAM>(i), 0) == data) {
            SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(i), 0);
            return;
        }
    }
    // A value the list does not offer leaves the list blank instead of showing an earlier
    // document's value.
    SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
}

// The parameter box tells the frame when Enter is pressed in its edit, and moves the focus on
// when it is disabled while it has it.
LRESULT CALLBACK ParameterEditProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                   DWORD_PTR frame) {
    if (msg == WM_KEYDOWN && wParam == VK_RETURN) {
        // The message is sent, not posted, so the frame has dealt with the typed text before the
        // key press ends.
        SendMessageA(reinterpret_cast<HWND>(frame), WM_CURVIO_PARAMETER_TYPED, 0, 0);
        return 0;
    }
    // The key press also produces a character message. A single-line edit answers Enter with a
    // beep, so the character is dropped as well.
    if (msg == WM_CHAR && (wParam == '\r' || wParam == '\n'))
        return 0;
    // Asks dialog-style keyboard handling to leave all keys to the edit; otherwise Enter could be
    // taken for a default button before it gets here.
    if (msg == WM_GETDLGCODE)
        return DefSubclassProc(wnd, msg, wParam, lParam) | DLGC_WANTALLKEYS;
    return DefSubclassProc(wnd, msg, wParam, lParam);
}

LRESULT CALLBACK ParameterComboProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                    DWORD_PTR frame) {
    // WM_ENABLE arrives when the box already counts as disabled, so TakesFocus turns it down and
    // the ring goes on to another window. Without this the keyboard focus would stay in a box that
    // accepts no input.
    if (msg == WM_ENABLE && !wParam) {
        HWND focus = GetFocus();
        // While the user types, the focus is in the box's edit child and not in the box itself, so
        // both are checked.
        if (focus && (focus == wnd || GetParent(focus) == wnd))
            SendMessageA(reinterpret_cast<HWND>(frame), WM_COMMAND, ID_NEXT_PANE, 0);
    }
    return DefSubclassProc(wnd, msg, wParam, lParam);
}

bool StyleVisible(HWND wnd) {
    // Reads the window's own style bit. IsWindowVisible would also ask about every ancestor and
    // say no while the frame itself is hidden.
    return wnd && (GetWindowLongA(wnd, GWL_STYLE) & WS_VISIBLE) != 0;
}

// A window the focus ring may move to.
bool TakesFocus(HWND wnd) {
    // The view's handle in the ring may belong to a window that has since been destroyed.
    if (!wnd || !IsWindow(wnd))
        return false;
    HWND parent = GetParent(wnd);
    LONG style = GetWindowLongA(wnd, GWL_STYLE);
    // The parent counts as well: a control on a hidden toolbar keeps its own visible bit, and only
    // the toolbar's bit tells that it cannot be seen.
    return StyleVisible(wnd) && (!parent || StyleVisible(parent)) && IsWindowEnabled(wnd) &&
           (!parent || IsWindowEnabled(parent)) && (style & WS_TABSTOP) != 0;
}
} // namespace

// Needs the dock bars, so Create calls it only after EnableDocking has succeeded. The bar gets its
// site before its window is made and is docked once its buttons are loaded.
bool CMainBars::CreateToolBar(CToolBarEx& bar, UINT id, UINT resource, UINT title) {
    CDockBar* top = m_site->GetDockBar(CBRS_ALIGN_TOP);
    bar.m_pSite = m_site;
    if (!bar.Create(top->m_hWnd, TBSTYLE_FLAT, kBarStyle, id) || !bar.LoadToolBar(resource))
        return false;
    bar.m_strTitle = LoadResString(title);
    bar.m_dwDockStyle = CBRS_ALIGN_ANY;
    m_site->DockControlBar(&bar, CBRS_ALIGN_TOP);
    return true;
}

// Windows takes the height of a drop-down box as the height with the list open, so listHeight sets
// how far the list drops. The closed height follows from the font.
HWND CMainBars::CreateCombo(CToolBarEx& bar, UINT id, int width, int listHeight, DWORD style) {
    HWND combo = CreateWindowExA(0, "COMBOBOX", "", style, 0, 0, width, listHeight, bar.m_hWnd,
                                 reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)),
                                 GetModuleHandleA(nullptr), nullptr);
    if (combo && m_font)
        SendMessageA(combo, WM_SETFONT, reinterpret_cast<WPARAM>(m_font), TRUE);
    return combo;
}

// Makes the edit and its up/down button and places the edit on the bar, whereas CreateCombo leaves
// placing to its caller. m_controlHeight has to be measured before the first call. Null means that
// either window failed.
HWND CMainBars::CreateEdit(CToolBarEx& bar, UINT id, int width, int index, CSpinButton& spin) {
    HWND edit = CreateWindowExA(
        WS_EX_CLIENTEDGE, "EDIT", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, 0, 0,
        width, m_controlHeight, bar.m_hWnd, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)),
        GetModuleHandleA(nullptr), nullptr);
    if (!edit)
        return nullptr;
    if (m_font)
        SendMessageA(edit, WM_SETFONT, reinterpret_cast<WPARAM>(m_font), TRUE);
    // The button follows the edit wherever the toolbar places it.
    if (!spin.Create(kSpinWidth, bar.m_hWnd, edit, 0))
        return nullptr;
    bar.AddControl(index, edit);
    return edit;
}

bool CMainBars::CreateControls() {
    // Event bar: kind, parameter, channel, step.
    if (!m_wndEventBar.SetPlaceholder(4, IDC_EVENT_KIND, 84) ||
        !m_wndEventBar.SetPlaceholder(5, IDC_PARAMETER, 150) ||
        !m_wndEventBar.SetPlaceholder(6, IDC_CHANNEL, 94) ||
        !m_wndEventBar.SetPlaceholder(7, IDC_STEP, kStepWidth))
        return false;
    // The kind list comes first because its closed height, measured with the font already set,
    // gives the height of the edits made after it.
    m_kind = CreateCombo(m_wndEventBar, IDC_EVENT_KIND, 84, 120, kListStyle);
    if (!m_kind)
        return false;
    RECT closed{};
    GetWindowRect(m_kind, &closed);
    // 18 pixels is the least: a list 21 pixels high gives edits of 21, one of 15 gives 18.
    m_controlHeight = std::max(18, static_cast<int>(closed.bottom - closed.top));
    m_parameter = CreateCombo(m_wndEventBar, IDC_PARAMETER, 150, 200, kParameterStyle);
    m_channel = CreateCombo(m_wndEventBar, IDC_CHANNEL, 94, 250, kListStyle);
    m_step = CreateEdit(m_wndEventBar, IDC_STEP, kStepWidth, 7, m_stepSpin);
    if (!m_parameter || !m_channel || !m_step)
        return false;
    m_wndEventBar.AddControl(4, m_kind);
    m_wndEventBar.AddControl(5, m_parameter);
    m_wndEventBar.AddControl(6, m_channel);
    // The position in this list is the EventKind value: the sync selects by it and OnControlNotify
    // casts it back. The names must therefore stay in enum order; the item data is not used.
    for (UINT name : kEventKindNameIds)
        AddItem(m_kind, LoadResString(name), 0);
    std::string channel = LoadResString(IDS_CHANNEL);
    // Shown numbers start at 1, stored channels at 0: the item numbered 10 stands at position 9
    // and means m_channel 9.
    for (int number = 1; number <= curvio::kChannelCount; ++number)
        AddItem(m_channel, FormatText("%s %d", channel.c_str(), number), number - 1);
    // The edit of a CBS_DROPDOWN box is its child window. Enter goes to that edit, while WM_ENABLE
    // goes to the box, hence two subclass procedures.
    HWND parameterEdit = GetWindow(m_parameter, GW_CHILD);
    HWND frame = m_site->FrameWindow();
    if (parameterEdit)
        SetWindowSubclass(parameterEdit, ParameterEditProc, 1, reinterpret_cast<DWORD_PTR>(frame));
    SetWindowSubclass(m_parameter, ParameterComboProc, 1, reinterpret_cast<DWORD_PTR>(frame));

    // Time bar: beats edit and beat unit list in one place, then the time base list.
    if (!m_wndTimeBar.SetPlaceholder(0, IDC_BEATS, kBeatsPlaceholder) ||
        !m_wndTimeBar.SetPlaceholder(2, IDC_TPQN, 45))
        return false;
    m_beats = CreateEdit(m_wndTimeBar, IDC_BEATS, kBeatsWidth, 0, m_beatsSpin);
    m_beatUnit = CreateCombo(m_wndTimeBar, IDC_BEAT_UNIT, kBeatsPlaceholder - kBeatUnitOffset, 150,
                             kListStyle);
    m_tpqn = CreateCombo(m_wndTimeBar, IDC_TPQN, 45, 240, kListStyle);
    if (!m_beats || !m_beatUnit || !m_tpqn)
        return false;
    // Shares placeholder 0 with the beats edit that CreateEdit has already put there, moved right
    // by the offset.
    m_wndTimeBar.AddControl(0, m_beatUnit, kBeatUnitOffset);
    m_wndTimeBar.AddControl(2, m_tpqn);
    // Units and time bases carry their value as item data, because their positions say nothing
    // about the value. SelectByData and OnControlNotify work with that data.
    for (int unit : curvio::kBeatUnits)
        AddItem(m_beatUnit, std::to_string(unit), unit);
    for (int tpqn : curvio::kTicksPerQuarterChoices)
        AddItem(m_tpqn, std::to_string(tpqn), tpqn);

    // View bar: zoom.
    if (!m_wndViewBar.SetPlaceholder(0, IDC_ZOOM, 53))
        return false;
    m_zoom = CreateCombo(m_wndViewBar, IDC_ZOOM, 53, 200, kListStyle);
    if (!m_zoom)
        return false;
    m_wndViewBar.AddControl(0, m_zoom);
    // The first item reads 100% and each one after it 10 less, so index 3 reads 70%. IndexToZoom
    // and ZoomToIndex have to agree with this order.
    for (int index = 0; index < curvio::kZoomItems; ++index)
        AddItem(m_zoom, FormatText("%d%%", (10 - index) * 10), index);

    // Instrument bar: the instrument definitions fill it.
    if (!m_wndInstrumentBar.SetPlaceholder(0, IDC_INSTRUMENT, 150))
        return false;
    m_instrument = CreateCombo(m_wndInstrumentBar, IDC_INSTRUMENT, 150, 200, kListStyle);
    if (!m_instrument)
        return false;
    m_wndInstrumentBar.AddControl(0, m_instrument);
    // The instruments do not belong to a document: the list is enabled once the instrument
    // definitions fill it.
    EnableWindow(m_instrument, FALSE);
    return true;
}

// Stops at the first failure and leaves what was already made in place, so the caller has to give
// up on the window when this returns false.
bool CMainBars::Create(CBarSite& site, HFONT font) {
    m_site = &site;
    m_font = font;
    HWND frame = site.FrameWindow();
    m_wndStatusBar.m_pSite = &site;
    if (!m_wndStatusBar.Create(frame, IDW_STATUS_BAR))
        return false;
    site.AddFixedBar(&m_wndStatusBar);
    // The document tab bar sits above the status bar.
    m_wndDocBar.m_pSite = &site;
    if (!m_wndDocBar.Create(frame, IDD_DOCBAR, IDW_DOCBAR))
        return false;
    site.AddFixedBar(&m_wndDocBar);
    if (!m_wndStatusBar.SetIndicators({0, IDS_PANE_POSITION, IDS_PANE_TIME_SIGNATURE, IDS_PANE_TPQN,
                                       IDS_PANE_INSTRUMENT, IDS_PANE_EVENTS}))
        return false;
    for (int pane = 1; pane <= 3; ++pane) {
        UINT id = 0;
        UINT style = 0;
        int width = 0;
        // The pane's id and width are read first, so that setting the borderless style hands them
        // back unchanged.
        m_wndStatusBar.GetPaneInfo(pane, id, style, width);
        m_wndStatusBar.SetPaneInfo(pane, id, SBPS_NOBORDERS, width);
    }
    ShowPrompt(0);

    // The order of this chain matters: docking first, since CreateToolBar asks for the top dock
    // bar, and the controls last, since they are children of the toolbars.
    if (!site.EnableDocking() ||
        !CreateToolBar(m_wndToolBar, IDW_TOOLBAR, IDR_MAINFRAME, IDS_TITLE_TOOLBAR) ||
        !CreateToolBar(m_wndEventBar, IDW_EVENTBAR, IDR_EVENTBAR, IDS_TITLE_EVENTBAR) ||
        !CreateToolBar(m_wndTimeBar, IDW_TIMEBAR, IDR_TIMEBAR, IDS_TITLE_TIMEBAR) ||
        !CreateToolBar(m_wndViewBar, IDW_VIEWBAR, IDR_VIEWBAR, IDS_TITLE_VIEWBAR) ||
        !CreateToolBar(m_wndInstrumentBar, IDW_INSTRUMENTBAR, IDR_INSTRUMENTBAR,
                       IDS_TITLE_INSTRUMENTBAR) ||
        !CreateControls())
        return false;
    site.GetDockBar(CBRS_ALIGN_TOP)
        ->SetRows(
            {{&m_wndToolBar, &m_wndEventBar}, {&m_wndTimeBar, &m_wndViewBar, &m_wndInstrumentBar}});

    m_calList = EnsureCalListBox(frame, GetResourceHandle());
    if (!m_calList)
        return false;

    // Starts every document control blank and disabled. The frame sets the two callbacks only
    // after Create, so they are still empty here and are skipped.
    SyncBarsToDocument(nullptr);
    // Slot 0 is kept for the editor view, which CyclePane puts in at each call. The other slots
    // give the order in which the focus travels.
    m_ring = {nullptr, m_kind,     m_parameter, m_channel, m_step,
              m_beats, m_beatUnit, m_tpqn,      m_zoom,    m_instrument};
    return true;
}

void CMainBars::ShowPrompt(UINT id) {
    // Id 0 stands for no command and shows the idle message.
    std::string text = CommandPrompt(id == 0 ? IDS_IDLE_MESSAGE : id);
    m_wndStatusBar.SetPaneText(0, text);
}

// The instrument list is left out, because its state does not depend on a document.
void CMainBars::EnableControls(bool enable) {
    // The edits' up/down buttons follow their edits.
    for (HWND control :
         {m_kind, m_parameter, m_channel, m_step, m_zoom, m_beats, m_beatUnit, m_tpqn})
        EnableWindow(control, enable ? TRUE : FALSE);
}

void CMainBars::SetEditText(HWND edit, bool& guard, const std::string& text) {
    // SetWindowTextA sends EN_CHANGE before it returns, so the flag need only stand during this
    // one call. Without it a formatted value would be parsed back and reported as a change by the
    // user.
    guard = true;
    SetWindowTextA(edit, text.c_str());
    guard = false;
}

void CMainBars::SyncBarsToDocument(IToolbarDocument* document) {
    if (m_refreshParameterList)
        m_refreshParameterList(document);
    if (!document) {
        EnableControls(false);
        for (HWND list : {m_kind, m_parameter, m_channel, m_zoom, m_beatUnit, m_tpqn})
            SendMessageA(list, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
        SetWindowTextA(m_parameter, "");
        SetEditText(m_step, m_bSettingStep, "");
        SetEditText(m_beats, m_bSettingBeats, "");
        // Starts at 1 so that the message in pane 0 stays.
        for (int pane = 1; pane < m_wndStatusBar.GetCount(); ++pane)
            m_wndStatusBar.SetPaneText(pane, "", false);
        if (m_showInstrument)
            m_showInstrument();
        return;
    }
    const curvio::CCurvioDocData& data = document->ToolbarData();
    EnableControls(true);
    SendMessageA(m_kind, CB_SETCURSEL, static_cast<WPARAM>(data.m_eventKind), 0);
    // Must follow EnableControls(true), which enables the parameter box along with the rest; in
    // the other order a kind without a parameter would get an enabled box.
    EnableWindow(m_parameter, curvio::KindHasParameter(data.m_eventKind) ? TRUE : FALSE);
    int match = -1;
    int count = static_cast<int>(SendMessageA(m_parameter, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count && match < 0; ++i)
        if (ItemText(m_parameter, i) == data.m_paramLabel)
            match = i;
    SendMessageA(m_parameter, CB_SETCURSEL, static_cast<WPARAM>(match), 0);
    // A label that names no entry (a number, or a name the instruments do not list) stays in
    // the edit, where the parameter number is read from.
    if (match < 0)
        SetWindowTextA(m_parameter, data.m_paramLabel.c_str());
    SendMessageA(m_channel, CB_SETCURSEL, data.m_channel, 0);
    SetEditText(m_step, m_bSettingStep, curvio::FormatStep(data.m_step));
    SendMessageA(m_zoom, CB_SETCURSEL, static_cast<WPARAM>(curvio::ZoomToIndex(data.m_zoom)), 0);
    SetEditText(m_beats, m_bSettingBeats, std::to_string(data.m_beatsPerMeasure));
    // Selected by value, not by position. A unit or time base that the list lacks shows as blank,
    // and the document keeps it.
    SelectByData(m_beatUnit, data.m_beatUnit);
    SelectByData(m_tpqn, data.m_tpqn);
    ShowTimePanes(data);
    if (m_showInstrument)
        m_showInstrument();
}

void CMainBars::ShowTimePanes(const curvio::CCurvioDocData& data) {
    if (!m_wndStatusBar.m_hWnd)
        return;
    // Both panes share one try block: if the first text fails to format, the second is not
    // attempted.
    try {
        m_wndStatusBar.SetPaneText(
            kPaneTimeSignature,
            curvio::FormatTemplate(LoadResString(IDS_PANE_TIME_SIGNATURE_TEXT),
                                   {int(data.m_beatsPerMeasure), int(data.m_beatUnit)}));
        m_wndStatusBar.SetPaneText(
            kPaneTpqn,
            curvio::FormatTemplate(LoadResString(IDS_PANE_TPQN_TEXT), {int(data.m_tpqn)}));
    } catch (const curvio::CoreError&) {
        // A resource module whose pane texts take other arguments leaves the panes as they are.
    }
}

// The result tells whether the notification was handled, not whether the document changed. A
// CBN_SELENDOK with nothing selected counts as handled and changes nothing.
bool CMainBars::OnControlNotify(UINT id, UINT code, IToolbarDocument* document) {
    if (!document)
        return false;
    curvio::CCurvioDocData& data = document->ToolbarData();
    auto selected = [](HWND combo) { return Selection(combo); };
    switch (id) {
    case IDC_EVENT_KIND:
        if (code != CBN_SELENDOK || selected(m_kind) < 0)
            return code == CBN_SELENDOK;
        {
            curvio::ChangeEventKind(data, static_cast<curvio::EventKind>(selected(m_kind)));
            document->ToolbarDataChanged(true, false);
            // A new kind changes more than its own field: the parameter list, its label and
            // whether the box is enabled all depend on it, so every control is refreshed.
            SyncBarsToDocument(document);
        }
        return true;
    case IDC_CHANNEL:
        if (code != CBN_SELENDOK || selected(m_channel) < 0)
            return code == CBN_SELENDOK;
        data.m_channel = static_cast<std::uint8_t>(selected(m_channel));
        document->ToolbarDataChanged(true, false);
        return true;
    case IDC_ZOOM:
        if (code != CBN_SELENDOK || selected(m_zoom) < 0)
            return code == CBN_SELENDOK;
        // Zooms are compared by list position. Choosing the entry already shown leaves the stored
        // zoom as it is, even when that zoom lies between two entries.
        if (double zoom = curvio::IndexToZoom(selected(m_zoom));
            curvio::ZoomToIndex(data.m_zoom) != selected(m_zoom)) {
            data.m_zoom = zoom;
            document->ToolbarDataChanged(false, true);
        }
        return true;
    case IDC_BEAT_UNIT:
        if (code != CBN_SELENDOK || selected(m_beatUnit) < 0)
            return code == CBN_SELENDOK;
        data.m_beatUnit = static_cast<std::uint8_t>(
            SendMessageA(m_beatUnit, CB_GETITEMDATA, static_cast<WPARAM>(selected(m_beatUnit)), 0));
        document->ToolbarDataChanged(true, false);
        return true;
    case IDC_TPQN:
        if (code != CBN_SELENDOK || selected(m_tpqn) < 0)
            return code == CBN_SELENDOK;
        data.m_tpqn = static_cast<std::uint16_t>(
            SendMessageA(m_tpqn, CB_GETITEMDATA, static_cast<WPARAM>(selected(m_tpqn)), 0));
        document->ToolbarDataChanged(true, true);
        return true;
    case IDC_PARAMETER:
        if (code == CBN_SELENDOK) {
            int index = selected(m_parameter);
            // The label is stored as text, and SyncBarsToDocument finds the item again by
            // comparing that text.
            data.m_paramLabel = index >= 0 ? ItemText(m_parameter, index) : std::string();
            document->ToolbarDataChanged(index >= 0, false);
            return true;
        }
        if (code == CBN_EDITCHANGE) {
            // Typed text no longer stands for the stored label. The text itself stays in the box,
            // where GetParameterNumber reads it.
            data.m_paramLabel.clear();
            document->ToolbarDataChanged(false, false);
            return true;
        }
        return false;
    case IDC_STEP:
        if (code != EN_CHANGE)
            return false;
        if (!m_bSettingStep) {
            // Parsed at each change of the text. The result is not written back into the edit
            // here, so half-typed input is left alone.
            data.m_step = curvio::ParseStepText(WindowTextOf(m_step));
            document->ToolbarDataChanged(true, false);
        }
        return true;
    case IDC_BEATS:
        if (code != EN_CHANGE)
            return false;
        if (!m_bSettingBeats) {
            data.m_beatsPerMeasure = curvio::ParseBeatsText(WindowTextOf(m_beats));
            document->ToolbarDataChanged(true, false);
        }
        return true;
    default:
        return false;
    }
}

void CMainBars::OnParameterTyped(IToolbarDocument* document) {
    if (!document)
        return;
    const curvio::CCurvioDocData& data = document->ToolbarData();
    int count = static_cast<int>(SendMessageA(m_parameter, CB_GETCOUNT, 0, 0));
    // An item already selected has been applied by its own notification, and an empty list has
    // nothing to match.
    if (count <= 0 || Selection(m_parameter) >= 0)
        return;
    std::optional<std::int32_t> number =
        curvio::TypedParameterNumber(data.m_eventKind, WindowTextOf(m_parameter));
    if (!number)
        return;
    for (int i = 0; i < count; ++i) {
        if (SendMessageA(m_parameter, CB_GETITEMDATA, static_cast<WPARAM>(i), 0) != *number)
            continue;
        SendMessageA(m_parameter, CB_SETCURSEL, static_cast<WPARAM>(i), 0);
        // CB_SETCURSEL raises no notification, so the one a user's choice would cause is sent by
        // hand. Typing 7 thus selects the item whose data is 7 and stores its name through the
        // IDC_PARAMETER case.
        SendMessageA(m_site->FrameWindow(), WM_COMMAND, MAKEWPARAM(IDC_PARAMETER, CBN_SELENDOK),
                     reinterpret_cast<LPARAM>(m_parameter));
        return;
    }
}

curvio::ParameterNumberResult CMainBars::GetParameterNumber(curvio::EventKind kind) const {
    int index = Selection(m_parameter);
    // Stays without a value when nothing is selected, which keeps parameter number 0 apart from no
    // selection.
    std::optional<std::int32_t> data;
    if (index >= 0)
        data = static_cast<std::int32_t>(
            SendMessageA(m_parameter, CB_GETITEMDATA, static_cast<WPARAM>(index), 0));
    return curvio::GetParameterNumber(kind, data, WindowTextOf(m_parameter));
}

void CMainBars::CyclePane(bool forward, HWND view) {
    m_ring[0] = view;
    HWND focus = GetFocus();
    if (focus && GetParent(focus) == m_parameter)
        focus = m_parameter;
    const int size = static_cast<int>(m_ring.size());
    // With the focus outside the ring the search starts just beyond an end: forward from -1 tries
    // slot 0 first, backward from 10 tries slot 9.
    int current = forward ? -1 : size;
    for (int i = 0; i < size; ++i)
        if (focus && m_ring[static_cast<size_t>(i)] == focus)
            current = i;
    int step = forward ? 1 : -1;
    for (int k = 1; k <= size; ++k) {
        // The remainder of a negative number is negative in C++, so size is added before the
        // second remainder: backward from slot 0, -1 becomes 9.
        int slot = ((current + k * step) % size + size) % size;
        // Once round the ring without finding another window, the focus stays where it is.
        if (slot == current)
            break;
        HWND candidate = m_ring[static_cast<size_t>(slot)];
        if (TakesFocus(candidate)) {
            SetFocus(candidate);
            return;
        }
    }
}

CControlBar* CMainBars::BarForCommand(UINT id) {
    switch (id) {
    case ID_VIEW_TOOLBAR:
        return &m_wndToolBar;
    case ID_VIEW_EVENTBAR:
        return &m_wndEventBar;
    case ID_VIEW_TIMEBAR:
        return &m_wndTimeBar;
    case ID_VIEW_VIEWBAR:
        return &m_wndViewBar;
    case ID_VIEW_INSTRUMENTBAR:
        return &m_wndInstrumentBar;
    case ID_VIEW_STATUS_BAR:
        return &m_wndStatusBar;
    case ID_VIEW_DOCBAR:
        return &m_wndDocBar;
    default:
        return nullptr;
    }
}
