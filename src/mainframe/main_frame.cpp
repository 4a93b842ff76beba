/*
 * Runs the main window and joins its bars, menus, instruments, favorites and settings with the
 * active document. The constructor maps commands and control notifications to handlers, LoadFrame
 * settles the accelerator table, and OnCreate builds the window's parts while the layout is held.
 * From then on WindowProc hands messages to those parts, and handlers reach the document through
 * ActiveToolbarDocument, which may be null. m_settings is shared by nearly all of this: it is read
 * at construction and at window creation, and written at close and at destruction. OnDestroy stops
 * and detaches the helpers that OnCreate started.
 */
#include "mainframe/main_frame.h"

#include "editor/curvio_view.h"

#include "document/curvio_doc.h"
#include "core/app/dropped_files.h"
#include "core/app/startup_rules.h"
#include "core/path_parts.h"
#include "common/favorites_button.h"
#include "docframe/scale_view.h"
#include "document/ansi_text.h"
#include "document/canvas.h"
#include "framework/docview/app_prompt.h"
#include "framework/bars/bar_state.h"
#include "framework/dialogs/dialog.h"
#include "framework/docview/doc_template.h"
#include "framework/ole/file_drag.h"
#include "framework/docview/mdi_child_wnd.h"
#include "framework/docview/document.h"
#include "framework/system/resource_module.h"
#include "framework/system/system_error.h"
#include "framework/docview/view.h"
#include "framework/system/resource_format.h"
#include "host/track_number_dialog.h"
#include "mainframe/help_topic_folds.h"
#include "instruments/instrument_setup_dialog.h"
#include "mainframe/menus/document_item_prompts.h"
#include "mainframe/menus/menu_documents.h"
#include "mainframe/menus/menu_items.h"
#include "mainframe/menus/menu_shortcuts.h"
#include "mainframe/presets/import_presets_command.h"
#include "settings/accelerator_table.h"
#include "settings/launch_entry.h"
#include "host/curve_sender.h"
#include "host/switch_hot_key.h"
#include "mainframe/tip_dialog.h"
#include "options/options_sheet.h"
#include "resources/resource_ids.h"
#include "resources/help_ids.h"
#include "resources/window_messages.h"

#include <windowsx.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {
// The files a drop opens and the drop target takes drags of.
constexpr char kCurveDocumentExtension[] = ".cvd";

// Help context of the question before removing the settings.
constexpr DWORD kCleanupHelpContext = IDH_REMOVE_SETTINGS;

// The constructor gives each of these a toggle and an update handler. A command added here also
// needs a case in CMainBars::BarForCommand, or its menu item stays disabled.
constexpr UINT kBarCommands[] = {ID_VIEW_TOOLBAR, ID_VIEW_EVENTBAR,      ID_VIEW_TIMEBAR,
                                 ID_VIEW_VIEWBAR, ID_VIEW_INSTRUMENTBAR, ID_VIEW_STATUS_BAR,
                                 ID_VIEW_DOCBAR};

// The folder of the program file, where the program keeps its instrument definitions and tips.
std::string ProgramFolder() {
    // Taken from the path of the program file and not from the current directory, which can change
    // while the program runs.
    return std::string(curvio::SplitPath(GetApp()->m_strExePath).folder);
}

// Thumbnails are drawn as the editor views draw: on their canvas, in their colours.
FavThumbnailContext ProgramThumbnailContext(const curvio::ColorSlots& colors) {
    FavThumbnailContext context;
    // Without the program object the canvas fields keep their defaults; the palette and the text
    // conversion are set either way.
    if (const CProgramApp* app = GetProgramApp()) {
        context.canvasWidth = app->m_canvas.width;
        context.bandTop = app->m_canvas.bandTop;
    }
    context.palette = curvio::PaletteOf(colors);
    context.toAnsi = AnsiFromSystemUtf16;
    return context;
}

} // namespace

// Members are initialized in the order the class declares them, not in the order written here.
// m_pInstrumentNames has to be declared ahead of m_instrumentDisplay, whose initializer
// dereferences it. The lambdas capture the frame and look up icons, settings and colours only when
// they are called.
CMainFrame::CMainFrame()
    : m_settings(GetApp()->Profile()), m_hostLink(AppPrompt()),
      m_strClassName(LoadResString(IDS_WINDOW_CLASS)),
      m_fontDialog(IDS_DIALOG_CHARSET, IDS_DIALOG_FACE, IDS_DIALOG_FACE_FALLBACK),
      m_pInstrumentNames(std::make_unique<CInstrumentNames>(ProgramFolder())),
      m_instrumentDisplay(*m_pInstrumentNames, m_bars, m_settings.m_strInstrument),
      m_iconMenus(m_menuImages,
                  [this](UINT command) {
                      // Turns a tool command into the position of its tool: ID_TOOL_FIRST + 2 asks
                      // for tool 2, the third one.
                      return std::pair{
                          m_userTools.SystemIcons(),
                          m_userTools.ToolIcon(static_cast<size_t>(command - ID_TOOL_FIRST))};
                  }),
      m_favMenu(
          m_favImages, [](const std::string& path) { GetApp()->OpenDocumentFile(path.c_str()); },
          CFavoritesMenu::ShowInExplorer),
      m_preview([this] { return ProgramThumbnailContext(m_settings.m_ResolvedColors); }) {
    MapCommand(ID_APP_CLEANUP, [this] { OnCleanup(); });
    MapCommand(ID_FILE_IMPORTPRESETS, [this] {
        const CProgramApp* app = GetProgramApp();
        RunImportPresetsCommand(m_hWnd, app ? app->m_canvas.bandTop : 0);
    });
    m_settings.ReadAtConstruction();
    // The display decides whether the id names an instrument to switch to; the tables and bars are
    // renewed only when it says so.
    MapCommandRange(ID_INSTRUMENT_FIRST, ID_INSTRUMENT_LAST, [this](UINT id) {
        if (m_instrumentDisplay.ChooseMenuItem(id))
            SelectInstrument();
    });
    MapCommandRange(ID_TOOL_FIRST, ID_TOOL_LAST,
                    [this](UINT id) { m_userTools.RunUserTool(id, m_hWnd); });
    MapCommandRange(ID_FAVORITES_MENU_FIRST, ID_FAVORITES_MENU_LAST,
                    [this](UINT id) { m_favMenu.Choose(id); });
    for (UINT id : kBarCommands) {
        // id is captured by value, because the loop variable is gone by the time the command is
        // chosen.
        MapCommand(id, [this, id] { OnToggleBar(id); });
        MapUpdate(id, [this, id](CCmdUI& ui) {
            CControlBar* bar = m_bars.BarForCommand(id);
            // A bar without a window can be neither shown nor hidden, so its menu item is greyed.
            ui.Enable(bar && bar->m_hWnd);
            ui.SetCheck(bar && bar->IsVisible() ? 1 : 0);
        });
    }
    MapCommand(ID_VIEW_ALWAYSONTOP, [this] { OnAlwaysOnTop(); });
    MapUpdate(ID_VIEW_ALWAYSONTOP, [this](CCmdUI& ui) {
        ui.Enable(true);
        ui.SetCheck(m_settings.m_layout.m_bAlwaysOnTop ? 1 : 0);
    });
    MapCommand(ID_HELP_INDEX, [this] { ShowHelp(0, HELP_FINDER); });
    MapCommand(ID_DEFAULT_HELP, [this] { ShowHelp(0, HELP_FINDER); });
    MapCommand(ID_HELP, [this] { OnHelp(); });
    MapCommand(ID_CONTEXT_HELP, [this] { OnContextHelp(); });
    // The tip dialog changes the general options in place; the close writes them.
    MapCommand(ID_HELP_TIPS,
               [this] { CTipDialog(m_hWnd, m_settings.m_general, ProgramFolder()).DoModal(); });
    MapCommand(ID_VIEW_OPTIONS, [this] { ShowOptionsSheet(*this); });
    MapCommand(ID_INSTRUMENT_SETUP, [this] {
        if (RunInstrumentSetup(m_hWnd, *m_pInstrumentNames))
            SelectInstrument();
    });
    MapCommand(ID_HOST_SELECTTRACK, [this] {
        TrackNumberDialog dialog(m_hWnd, m_hostLink, AppPrompt());
        dialog.DoModal();
    });
    MapCommand(ID_VIEW_FAVORITES, [this] { m_favWindow.Toggle(); });
    MapUpdate(ID_VIEW_FAVORITES, [this](CCmdUI& ui) {
        ui.Enable(true);
        ui.SetCheck(m_favWindow.IsOpen() ? 1 : 0);
    });
    MapCommand(ID_NEXT_PANE, [this] { OnCyclePane(true); });
    MapCommand(ID_PREV_PANE, [this] { OnCyclePane(false); });
    // The bars get a function instead of a document, since no document is open at construction and
    // the active one changes later.
    std::vector<ControlNotify> notifications =
        m_bars.ControlNotifications([this] { return ActiveToolbarDocument(); });
    notifications.push_back(ComboChoice(IDC_INSTRUMENT, m_bars.m_instrument, [this](int index) {
        if (m_instrumentDisplay.ChooseListEntry(index))
            SelectInstrument();
    }));
    // The handlers are moved out of the vector, which is not used again after this loop.
    for (ControlNotify& notify : notifications)
        MapNotify(notify.controlId, notify.code, std::move(notify.handler));
}

CMainFrame::~CMainFrame() {
    // Null here after a failed LoadFrame, which clears the handle so that the resource module's
    // table is not destroyed by the frame.
    if (m_hAccelTable)
        DestroyAcceleratorTable(m_hAccelTable);
    m_settings.WriteAtDestruction();
}

bool CMainFrame::LoadFrame(UINT resourceId, DWORD style, HWND parent, CCreateContext* context) {
    if (!CMDIFrameWnd::LoadFrame(resourceId, style, parent, context)) {
        m_hAccelTable = nullptr; // the resource module's table, freed with the module
        return false;
    }
    // The frame's table from here on is always one the frame created and destroys.
    const HACCEL builtIn = m_hAccelTable;
    // No value means nothing usable was stored, which differs from a stored table with no entries.
    const std::optional<curvio::AcceleratorTable> stored = m_settings.ReadAccelerators();
    HACCEL table = stored ? CreateAcceleratorTable(*stored) : nullptr;
    // An empty stored table is accepted even though no handle may come with it: the user then has
    // no shortcuts. A table that has entries but yields no handle falls back to the built-in one.
    if (stored && (table || stored->empty())) {
        m_settings.m_accelerators = *stored;
    } else {
        // The built-in entries are copied into a new table, which keeps the rule that the frame
        // destroys only what it created.
        m_settings.m_accelerators = EntriesOf(builtIn);
        table = CreateAcceleratorTable(m_settings.m_accelerators);
    }
    m_hAccelTable = table;
    // Sent after m_accelerators is settled, because the shortcut texts in the menu are made from
    // it.
    SendMessage(WM_MENU_REFRESH_TEXTS, reinterpret_cast<WPARAM>(m_hMenuDefault), TRUE);
    return true;
}

// Builds the window's parts in order of need: the site before the bars, the bars before their
// stored state, and the instruments once the callbacks are in place. A result of -1 makes Windows
// destroy the window, so OnDestroy has to cope with parts that were never made.
int CMainFrame::OnCreate(CREATESTRUCTA* create) {
    if (CMDIFrameWnd::OnCreate(create) == -1)
        return -1;
    m_menuImages.Load();
    m_site = std::make_unique<CBarSite>(m_hWnd);
    // The bars are created, docked and placed as stored with the layout held: the frame is
    // laid out once they all stand, below.
    m_site->HoldLayout(true);
    if (!m_bars.Create(*m_site, m_fontDialog.Get()))
        return -1;
    // The tab bar previews a document while the pointer rests on its tab, if the user wants.
    m_bars.DocBar().m_previewEnabled = [this] { return m_settings.m_general.m_bPreviewPopup; };
    m_bars.DocBar().m_armPreview = [this](CDocument* document, const RECT& tab, UINT delayMs) {
        // A document without toolbar data casts to null and gets no preview.
        if (auto* curve = dynamic_cast<IToolbarDocument*>(document))
            m_preview.PreviewDocument(&tab, &curve->ToolbarData(), m_preview.Delay(delayMs),
                                      CFavPreviewPopup::Mode::Show);
    };
    m_bars.DocBar().m_hidePreview = [this] { m_preview.Cancel(); };
    // The active document is passed as a bare address: it serves to notice a change, while the
    // refresh asks for the document anew.
    auto watch = [this] { return static_cast<const void*>(GetActiveDocument()); };
    auto refresh = [this] { SyncBarsToDocument(ActiveToolbarDocument()); };
    for (CToolBarEx* bar :
         {&m_bars.ToolBar(), &m_bars.EventBar(), static_cast<CToolBarEx*>(&m_bars.TimeBar()),
          &m_bars.ViewBar(), &m_bars.InstrumentBar()})
        bar->WatchActiveDocument(watch, refresh);
    m_instrumentDisplay.SetFrame(m_hWnd);
    // Set only now, so the blanking at the end of m_bars.Create ran without them. SelectInstrument
    // below makes the first refresh that uses both.
    m_bars.m_refreshParameterList = [this](IToolbarDocument* document) {
        m_instrumentDisplay.RefreshParameterList(document, DocumentMenu());
    };
    m_bars.m_showInstrument = [this] { m_instrumentDisplay.ShowInstrumentInStatus(); };
    ApplyLaunchEntry();
    LoadBarState(*m_site, GetApp()->Profile(), BarStateBase());
    m_settings.ReadAtWindowCreation();
    m_settings.PlaceMainWindow(m_hWnd);
    // A stored picture that cannot be shown leaves the plain workspace colour, without a word:
    // the user chose it before and is told when choosing another.
    m_background.Attach(m_hWndMDIClient);
    m_menuBarWatch.Attach(m_hWndMDIClient);
    m_background.Load(m_settings.m_strBackgroundPicture);
    // The program works on without the switch hot key when another program holds the key.
    if (m_settings.m_hotKey && !RegisterSwitchHotKey(m_hWnd, *m_settings.m_hotKey))
        AppMessageBox(IDS_HOTKEY_TAKEN, MB_OK | MB_ICONWARNING);
    m_userTools.LoadUserTools(m_settings);
    // Replaces the idle message that the status bar has shown since its creation.
    if (const std::optional<std::string> leftOut = m_userTools.LeftOutStatusText())
        m_bars.StatusBar().SetPaneText(0, *leftOut);
    if (m_settings.m_general.m_bIconMenus)
        m_userTools.LookUpToolIcons();
    SelectInstrument();
    ComputeCanvas();
    // Releasing the hold comes before RecalcLayout, which gives the finished set of bars and the
    // document area their places in one pass.
    m_site->HoldLayout(false);
    RecalcLayout();
    // Documents dragged onto the window open; other files are refused while dragged.
    m_dropTarget = std::make_unique<CFileDropTarget>(m_hWnd, kCurveDocumentExtension);
    m_dropTarget->Register();
    SetTimer(m_hWnd, kEventCountTimerId, kEventCountTimerMs, nullptr);
    // Without a favorites folder (a read-only program folder) the model stays empty and the
    // program works on; the watcher makes the folder at the next change it sees.
    m_favWatch.Start(m_hWnd, FavoritesRootFolder());
    return 0;
}

void CMainFrame::OnDestroy() {
    // Gives the pointer its freedom back if the window goes while a drag still confines it.
    ClipCursor(nullptr);
    KillTimer(m_hWnd, kEventCountTimerId);
    // The favorites window's list thread ends with it, before the watcher that waits for it.
    m_favWindow.Destroy();
    m_favWatch.Stop();
    // Null when OnCreate gave up before it got to the drop target.
    if (m_dropTarget)
        m_dropTarget->Revoke();
    UnregisterSwitchHotKey(m_hWnd);
    m_background.Detach();
    m_menuBarWatch.Detach();
    // Last, because the steps above still work with m_hWnd.
    CMDIFrameWnd::OnDestroy();
}

// The system menu goes straight to the base class. Any other popup is offered to each builder in
// turn, and the builder has to recognize its own menu.
void CMainFrame::OnInitMenuPopup(HMENU menu, UINT index, bool systemMenu) {
    if (!systemMenu) {
        // The builders and the shortcut texts work on plain items; icons come back after them.
        m_iconMenus.MakePlain(menu);
        m_favMenu.OnInitMenuPopup(menu, m_favWatch, m_settings.m_general.m_bIconMenus,
                                  m_iconMenus.Font());
        IToolbarDocument* document = ActiveToolbarDocument();
        m_instrumentDisplay.OnInitMenuPopup(menu, document);
        m_userTools.OnInitMenuPopup(menu);
        m_pointMenu.OnInitMenuPopup(menu, DocumentMenu(), document);
        // Follows the builders so that items they have just added get their shortcut texts too.
        ApplyShortcutTexts(menu, m_settings.m_accelerators);
        if (m_settings.m_general.m_bIconMenus)
            m_iconMenus.MakeOwnerDrawn(menu);
    }
    CMDIFrameWnd::OnInitMenuPopup(menu, index, systemMenu);
}

void CMainFrame::OnMenuSelect(UINT item, UINT flags, HMENU menu) {
    // Any move in the menu ends the preview of the item left behind; a document item starts a new
    // one further down.
    m_preview.HideAndStop();
    // Windows reports a closed menu with all flag bits set and no menu handle. This has to be
    // tested first, as those bits would also match the popup and separator test.
    const bool closing = flags == 0xFFFF && !menu;
    if (closing) {
        m_bars.ShowPrompt(0);
    } else if (flags & (MF_POPUP | MF_SEPARATOR | MF_SYSMENU)) {
        // For a popup the item value is a position and not a command, so it must not reach the
        // lookups below, where it could match an unrelated id.
        m_bars.StatusBar().SetPaneText(0, "");
    } else if (const std::optional<MenuDocument> document =
                   DocumentOfMenuItem(item, m_favMenu, m_hWndMDIClient)) {
        // A menu document without a path has nothing to show but the prompt of its command.
        if (document->path.empty())
            m_bars.ShowPrompt(item);
        else
            ShowPathInStatus(m_bars.StatusBar(), document->path);
        if (m_settings.m_general.m_bPreviewPopup)
            PreviewMenuDocument(m_preview, menu, item, *document);
    } else if (std::optional<std::string> prompt =
                   m_instrumentDisplay.MenuPrompt(item, ActiveToolbarDocument())) {
        m_bars.StatusBar().SetPaneText(0, *prompt);
    } else if (std::optional<std::string> tool = m_userTools.ToolStatusText(item)) {
        m_bars.StatusBar().SetPaneText(0, *tool);
    } else if (std::optional<std::string> value = DocumentItemPrompt(item)) {
        m_bars.StatusBar().SetPaneText(0, *value);
    } else {
        // The last resort for ids that none of the sources above recognized.
        m_bars.ShowPrompt(item);
    }
}

void CMainFrame::OnEnterMenuLoop() {
    // Pane 0 stays out of the loop because OnMenuSelect writes the prompts there.
    for (int pane = 1; pane < m_bars.StatusBar().GetCount(); ++pane)
        m_bars.StatusBar().SetPaneText(pane, "", false);
    // The event count's pane was blanked with the others, so what was last shown there no longer
    // holds.
    m_eventCount.Forget();
}

// Brings back the time and instrument panes that OnEnterMenuLoop blanked. The event count follows
// at the next timer tick or idle update.
void CMainFrame::OnExitMenuLoop() {
    m_preview.Cancel();
    if (IToolbarDocument* document = ActiveToolbarDocument())
        m_bars.ShowTimePanes(document->ToolbarData());
    m_instrumentDisplay.ShowInstrumentInStatus();
}

// Loads the tables of the current instrument and brings menus and bars in line with them. It runs
// at window creation, after a choice or the setup dialog, and when the options sheet closes. A
// file failure is kept until the end, so the window already shows the new state when the message
// appears.
void CMainFrame::SelectInstrument() {
    const std::optional<CInstrumentNames::FileFailure> failure =
        m_instrumentDisplay.SelectCurrentInstrument();
    // The parameter menus were made anew from the tables.
    if (m_settings.m_general.m_bIconMenus) {
        // There is one popup for each kind of parameter, and newly made ones hold plain items, so
        // each is converted again.
        for (size_t kind = 0; kind < curvio::kParameterKinds; ++kind) {
            HMENU popup = m_pInstrumentNames->Popup(static_cast<curvio::ParameterKind>(kind));
            SendMessage(WM_MENU_MAKE_OWNERDRAWN, reinterpret_cast<WPARAM>(popup));
        }
    }
    // Comes after the tables are loaded, since the sync fills the parameter list from them and
    // then looks up the document's label.
    SyncBarsToDocument(ActiveToolbarDocument());
    // The names the file would give are missing: say why instead of showing empty lists alone.
    if (failure) {
        // If the sentence itself cannot be formatted there is no prefix, and no message is shown.
        if (const auto prefix =
                FormatResString(AppPrompt(), IDS_INSTRUMENT_FILE_UNREADABLE, {failure->path}))
            ShowSystemError(AppPrompt(), *prefix, failure->error, 0);
    }
}

// The menu belongs to the document's template, so callers must not destroy it. Null when no
// document is open or it has no template.
HMENU CMainFrame::DocumentMenu() {
    CDocument* document = GetActiveDocument();
    CDocTemplate* docTemplate = document ? document->GetDocTemplate() : nullptr;
    return docTemplate ? docTemplate->m_hMenuShared : nullptr;
}

void CMainFrame::OnDropFiles(HDROP list) {
    // Only the curve documents are read; the other files of the list are named once.
    const curvio::DroppedFiles files =
        curvio::SortDroppedFiles(ReadFileList(list), kCurveDocumentExtension);
    // The names are held as strings by now, so the system's list can be released before any
    // document opens.
    DragFinish(list);
    for (const std::string& path : files.documents)
        GetApp()->OpenDocumentFile(path.c_str());
    if (!files.others.empty()) {
        std::string names;
        // Each name begins with its own line break and so starts a new line in the message.
        // Dropping a.cvd with b.txt and c.txt opens the first and names the other two in one box.
        for (const std::string& path : files.others)
            names += "\r\n" + path;
        ShowResMessage(AppPrompt(), IDS_DROP_NOT_DOCUMENTS, {names}, MB_OK | MB_ICONINFORMATION);
    }
}

DWORD CMainFrame::DragDocumentFile(HWND window, const std::string& path, bool leaveRect) const {
    return DragFile(window, path, leaveRect);
}

// OnCreate loads and OnClose saves under this name, so both have to build it here or the stored
// bar state is not found again.
std::string CMainFrame::BarStateBase() const {
    return m_settings.Names().section + "\\" + m_settings.Names().barState;
}

bool CMainFrame::PreTranslateMessage(MSG* msg) {
    // The preview sees each message first, as the base class may consume it.
    m_preview.OnInput(*msg);
    return CMDIFrameWnd::PreTranslateMessage(msg);
}

// Also called while the window is being made, when the site or the document area may not exist
// yet, hence the two tests.
void CMainFrame::RecalcLayout() {
    RECT client{};
    GetClientRect(m_hWnd, &client);
    if (m_site)
        m_site->RecalcLayout(client);
    if (m_hWndMDIClient)
        MoveWindow(m_hWndMDIClient, client.left, client.top, client.right - client.left,
                   client.bottom - client.top, TRUE);
}

IToolbarDocument* CMainFrame::ActiveToolbarDocument() {
    // The cast gives null both when no document is active and when the active one has no toolbar
    // data.
    return dynamic_cast<IToolbarDocument*>(GetActiveDocument());
}

void CMainFrame::SyncBarsToDocument(IToolbarDocument* document) {
    m_bars.SyncBarsToDocument(document);
}

// Runs on the timer and after each idle update. Without a document it passes null data along with
// a parameter result of 0 that stands for nothing.
void CMainFrame::RefreshEventCount() {
    IToolbarDocument* document = ActiveToolbarDocument();
    const curvio::CCurvioDocData* data = document ? &document->ToolbarData() : nullptr;
    m_eventCount.Refresh(m_bars.StatusBar(), data,
                         data ? GetParameterNumber(data->m_eventKind)
                              : curvio::ParameterNumberResult{0},
                         CurrentSendSettings(m_settings));
}

curvio::ParameterNumberResult CMainFrame::GetParameterNumber(curvio::EventKind kind) const {
    return m_bars.GetParameterNumber(kind);
}

void CMainFrame::OnOptionsSheetClosed() {
    // Icons are looked up before the menus are refreshed, so that tools changed in the sheet have
    // theirs when the items are made again.
    if (m_settings.m_general.m_bIconMenus)
        m_userTools.LookUpToolIcons();
    // The sheet may have changed the shortcuts and whether menus show icons.
    SendMessage(WM_MENU_REFRESH_TEXTS, reinterpret_cast<WPARAM>(GetMenu(m_hWnd)), TRUE);
    // Remakes the parameter menus, which then follow the icon option, and refreshes the bars as
    // well.
    SelectInstrument();
}

void CMainFrame::ApplyColors() {
    // Comes first because ComputeCanvas builds its palette from the resolved colours.
    m_settings.ResolveColors();
    ComputeCanvas();
}

bool CMainFrame::SetBackgroundPicture(const std::string& path, std::string* failure) {
    // The path is kept even if the picture then fails to load; the result and `failure` tell the
    // caller about that.
    m_settings.m_strBackgroundPicture = path;
    return m_background.Load(path, failure);
}

void CMainFrame::InstallAccelerators(const curvio::AcceleratorTable& table) {
    // The old handle may be destroyed because LoadFrame made sure that it is one the frame
    // created.
    if (m_hAccelTable)
        DestroyAcceleratorTable(m_hAccelTable);
    m_hAccelTable = CreateAcceleratorTable(table);
    m_settings.m_accelerators = table;
}

std::optional<std::string> CMainFrame::CommandMenuText(UINT command) const {
    // The menu bar in use first, then the menus of the document types that are not shown now.
    std::vector<HMENU> menus{GetMenu(m_hWnd)};
    if (CWinApp* app = GetApp())
        for (const auto& docTemplate : app->DocTemplates())
            menus.push_back(docTemplate->m_hMenuShared);
    // The first menu that contains the command wins, so the text from the menu bar in use is
    // preferred.
    for (HMENU menu : menus)
        if (std::optional<std::string> text = CommandItemText(menu, command))
            return text;
    return std::nullopt;
}

std::vector<curvio::UserTool> CMainFrame::StoredUserTools() const {
    // A separate object reads the stored tools, which leaves the frame's own m_userTools, with its
    // icons, untouched.
    CUserTools stored;
    stored.LoadUserTools(m_settings);
    return stored.Tools();
}

void CMainFrame::EnableToolbarButton(UINT id, bool enabled) {
    for (CToolBar* bar :
         {static_cast<CToolBar*>(&m_bars.ToolBar()), static_cast<CToolBar*>(&m_bars.EventBar()),
          static_cast<CToolBar*>(&m_bars.ViewBar())}) {
        HWND wnd = bar->m_hWnd;
        // TB_COMMANDTOINDEX gives -1 on a bar that has no such button, so the command is changed
        // only on bars that carry it.
        if (!wnd || ::SendMessageA(wnd, TB_COMMANDTOINDEX, id, 0) < 0)
            continue;
        const bool shown = ::SendMessageA(wnd, TB_ISBUTTONENABLED, id, 0) != 0;
        // The state is set only when it differs, which spares the button a needless repaint.
        if (shown != enabled)
            ::SendMessageA(wnd, TB_ENABLEBUTTON, id, MAKELPARAM(enabled ? TRUE : FALSE, 0));
    }
}

bool CMainFrame::ChooseZoom(int index) {
    HWND list = m_bars.m_zoom;
    if (!list)
        return false;
    // The zoom list's own selection handling applies the zoom, as if the user had chosen it.
    ::SendMessageA(list, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    // CB_SETCURSEL sends no notification of its own. With an index outside the list nothing stays
    // selected, and the handler then leaves the zoom alone, though the result here is still true.
    SendMessage(WM_COMMAND, MAKEWPARAM(IDC_ZOOM, CBN_SELENDOK), reinterpret_cast<LPARAM>(list));
    return true;
}

void CMainFrame::ShowTimePanes(const curvio::CCurvioDocData& data) {
    m_bars.ShowTimePanes(data);
}

void CMainFrame::SetStatusPaneText(int pane, const std::string& text) {
    m_bars.StatusBar().SetPaneText(pane, text);
}

void CMainFrame::ResetStatusPaneWidths() {
    m_bars.StatusBar().ResetWidths();
}

CDocumentTabs* CMainFrame::DocumentTabs() {
    return &m_bars.DocBar();
}

void CMainFrame::OnUpdateFrameTitle() {
    std::string title = m_strTitle;
    CMDIChildWnd* child = MDIGetActive();
    auto* document = dynamic_cast<CCurvioDoc*>(GetActiveDocument());
    // A maximized child has its title added to the frame's caption by Windows itself, so the name
    // is added here only for the other case. A frame title of "Frame" with a changed document
    // "Song" gives "Frame - Song *".
    if ((m_dwFrameStyle & FWS_ADDTOTITLE) && child && document && !IsZoomed(child->m_hWnd))
        title += " - " + document->GetTitle() + (document->IsModified() ? " *" : "");
    // An equal title is not set again, so the caption is not redrawn for nothing.
    if (GetWindowText() != title)
        SetWindowText(title);
}

// Only the two context commands carry a help id, and that id is first mapped by FoldProgramHelpId.
// The outcome is no help at all, the help contents, or a topic, possibly under another id. Other
// commands pass through unchanged.
void CMainFrame::ShowHelp(DWORD data, UINT command) {
    if (command == HELP_CONTEXT || command == HELP_CONTEXTPOPUP) {
        const curvio::HelpRequest request = FoldProgramHelpId(data);
        if (request.kind == curvio::HelpRequest::Kind::None)
            return;
        if (request.kind == curvio::HelpRequest::Kind::Contents) {
            command = HELP_FINDER;
            // HELP_FINDER takes no topic, so the id is cleared along with the change of command.
            data = 0;
        } else {
            data = request.id;
        }
    }
    CMDIFrameWnd::ShowHelp(data, command);
}

// Shows the bar menu for a right click on a dock bar or on a bar docked there. True means the
// click was handled, and WindowProc then keeps it from the base class.
bool CMainFrame::OnBarContextMenu(HWND clicked, POINT screen) {
    if (!m_site)
        return false;
    bool onDockBar = false;
    for (DWORD side : {CBRS_ALIGN_TOP, CBRS_ALIGN_BOTTOM, CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT}) {
        HWND dock = m_site->GetDockBar(side)->m_hWnd;
        // Only the dock bar and its direct children count, on any of the four sides; a control
        // inside a toolbar is one level deeper.
        onDockBar = onDockBar || clicked == dock || GetParent(clicked) == dock;
    }
    if (!onDockBar)
        return false;
    // The menu of the menu bar item named by the bar menu string: the bar toggles.
    HMENU bar = GetMenu(m_hWnd);
    // The menu is found by its exact text, so this string has to match the menu bar's item to the
    // letter, with any ampersand.
    std::string wanted = LoadResString(IDS_BAR_MENU);
    for (int i = 0; bar && i < GetMenuItemCount(bar); ++i) {
        char text[128] = {};
        GetMenuStringA(bar, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
        if (wanted == text) {
            if (HMENU popup = GetSubMenu(bar, i))
                TrackPopupMenu(popup, TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, 0,
                               m_hWnd, nullptr);
            return true;
        }
    }
    return false;
}

void CMainFrame::OnToggleBar(UINT id) {
    CControlBar* bar = m_bars.BarForCommand(id);
    // Uses the visibility of the moment, so the same command both hides and shows.
    if (bar && m_site)
        m_site->ShowControlBar(bar, !bar->IsVisible());
}

void CMainFrame::OnAlwaysOnTop() {
    // The new state is the opposite of what the window has now, not of what the settings say;
    // settings and favorites window then follow it.
    bool topmost = (GetWindowLongA(m_hWnd, GWL_EXSTYLE) & WS_EX_TOPMOST) == 0;
    SetWindowPos(m_hWnd, topmost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    m_settings.m_layout.m_bAlwaysOnTop = topmost;
    m_favWindow.SetTopmost(topmost);
}

void CMainFrame::OnCyclePane(bool forward) {
    // The favorites window gets the first chance to move the focus among its own panes. If another
    // window is active, the ring of the main window is left alone.
    if (m_favWindow.CyclePanes(forward) || GetActiveWindow() != m_hWnd)
        return;
    CFrameWnd* active = GetActiveFrame();
    // With no child window open the active frame can be this frame itself, which has no editor
    // view. Null then goes into the ring, and the ring skips it.
    CView* view = active && active != this ? active->GetActiveView() : nullptr;
    m_bars.CyclePane(forward, view ? view->m_hWnd : nullptr);
}

void CMainFrame::ApplyLaunchEntry() {
    const CProgramApp* app = GetProgramApp();
    UpdateLaunchEntry(
        m_settings.m_general.m_bLaunchEntry,
        BuildLaunchEntryTexts(app->m_strExePath, app->m_strHelpFilePath, app->m_dwResourceVersion));
}

void CMainFrame::ComputeCanvas() {
    CProgramApp* app = GetProgramApp();
    if (!app)
        return;
    curvio::CanvasGeometry& canvas = app->m_canvas;
    // `canvas` refers to the program's own geometry, so the old value has to be copied before the
    // assignment below; the last loop compares the two.
    const curvio::CanvasGeometry previous = canvas;
    canvas =
        m_settings.CanvasGeometry(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    // Built ahead of the view updates, from the new geometry and the resolved colours.
    m_canvasBitmapInfo =
        curvio::BuildCanvasBitmapInfo(canvas, curvio::PaletteOf(m_settings.m_ResolvedColors));
    m_rulerPictures.Create(canvas.width, canvas.height, m_fontDialog.Get());
    // The rulers show the new pictures on their next paint.
    for (const auto& docTemplate : app->DocTemplates())
        for (const auto& document : docTemplate->Documents())
            for (CView* view : document->GetViews())
                if (dynamic_cast<CScaleView*>(view))
                    InvalidateRect(view->m_hWnd, nullptr, FALSE);
    // Every editor view makes its picture again at a new size, or takes the new colours.
    for (CCurvioView* view : CCurvioView::Views()) {
        if (previous == canvas)
            view->RefreshPalette();
        else
            view->RecreateCanvas();
    }
}

void CMainFrame::OnSize(UINT type, int cx, int cy) {
    ClearSelectionFrame();
    CMDIFrameWnd::OnSize(type, cx, cy);
    // Remembered once the base class has handled the new size. WM_MOVE does the same for the
    // position, so the stored rectangle follows both.
    m_settings.RememberMainWindowRect(m_hWnd);
}

void CMainFrame::OnClose() {
    // The favorites window can hold up the close; nothing has been written or closed by then.
    if (m_favWindow.KeepsMainWindowOpen())
        return;
    m_favWindow.Close();
    // The settings and the bar state are written before the documents are asked to close, so
    // they are kept even when the user then cancels the close.
    m_settings.WriteAtClose(IsZoomed(m_hWnd) != FALSE, GetProgramApp()->m_dwResourceVersion);
    if (m_site)
        SaveBarState(*m_site, GetApp()->Profile(), BarStateBase());
    CMDIFrameWnd::OnClose();
}

const char* CMainFrame::GetFrameClassName() const {
    // The pointer goes into m_strClassName, so it is good only as long as the frame lives and the
    // string stays unchanged.
    return m_strClassName.c_str();
}

// Cases that end in break go on to the base class, those that return are finished. Where the base
// class must act first, the case calls it itself and returns its result, so that the message is
// not handled twice.
LRESULT CMainFrame::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_CURVIO_HANDOFF:
        OnHandoff();
        return 0;
    case WM_HOTKEY:
        OnSwitchHotKey(m_hWnd, wParam, m_settings.m_strHostProgram);
        return 0;
    case WM_CURVIO_PARAMETER_TYPED:
        m_bars.OnParameterTyped(ActiveToolbarDocument());
        return 0;
    case WM_RECALCPARENT:
        RecalcLayout();
        return 0;
    case WM_CONTEXTMENU:
        // An lParam of -1 means the keyboard asked for the menu and there is no click position, so
        // the base class handles it. The GET_ macros keep the sign, as coordinates left of or
        // above the main monitor are negative.
        if (lParam != -1 && OnBarContextMenu(reinterpret_cast<HWND>(wParam),
                                             POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}))
            return 0;
        break;
    case WM_DROPFILES:
        OnDropFiles(reinterpret_cast<HDROP>(wParam));
        return 0;
    case WM_SETMESSAGESTRING:
        m_bars.ShowPrompt(static_cast<UINT>(wParam));
        return 0;
    case WM_QUERYDIALOGFONT:
        // Lends the font to the asking window; the frame's m_fontDialog keeps it.
        return reinterpret_cast<LRESULT>(m_fontDialog.Get());
    case WM_IDLEUPDATECMDUI: {
        // The base class runs first, then the bars update their buttons, and the event count comes
        // last.
        LRESULT result = CMDIFrameWnd::WindowProc(msg, wParam, lParam);
        if (m_site)
            m_site->UpdateBars(true);
        RefreshEventCount();
        return result;
    }
    case WM_MENUSELECT:
        OnMenuSelect(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HMENU>(lParam));
        break;
    case WM_ENTERMENULOOP:
        OnEnterMenuLoop();
        break;
    case WM_EXITMENULOOP:
        OnExitMenuLoop();
        break;
    case WM_MOVE:
        ClearSelectionFrame();
        m_settings.RememberMainWindowRect(m_hWnd);
        break;
    case WM_ACTIVATEAPP: {
        // A drag that confined the pointer must not keep it confined in other programs.
        const LRESULT result = CMDIFrameWnd::WindowProc(msg, wParam, lParam);
        ClipCursor(nullptr);
        return result;
    }
    case WM_QUERYNEWPALETTE:
        return OnQueryNewPalette() ? TRUE : FALSE;
    case WM_PALETTECHANGED: {
        const LRESULT result = CMDIFrameWnd::WindowProc(msg, wParam, lParam);
        OnPaletteChanged(reinterpret_cast<HWND>(wParam));
        return result;
    }
    case WM_MENU_REFRESH_TEXTS:
        OnRefreshMenuTexts(reinterpret_cast<HMENU>(wParam), lParam != 0);
        return 0;
    case WM_MENU_MAKE_OWNERDRAWN:
        OnMakeMenuOwnerDrawn(reinterpret_cast<HMENU>(wParam));
        return 0;
    case WM_TIMER:
        if (wParam == kEventCountTimerId) {
            RefreshEventCount();
            return 0;
        }
        // Other timers on this window may belong to the favorites watcher, which tells by its
        // result whether the id was its own.
        if (m_favWatch.OnTimer(wParam))
            return 0;
        break;
    case WM_FAV_FOLDERCHANGED:
        m_favWatch.OnFolderChanged();
        return 0;
    case WM_SYSCOLORCHANGE:
        // The menu font is renewed first; ApplyColors then resolves the colours again and repaints
        // the views with them.
        m_iconMenus.RefreshFont();
        ApplyColors();
        break;
    case WM_MEASUREITEM:
        // Control id 0 marks a menu item; anything else is an owner-drawn control and goes to the
        // base class. The favorites menu is asked first, and the icon menus get what it turns
        // down.
        if (wParam == 0 && (m_favMenu.Measure(*reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)) ||
                            m_iconMenus.Measure(*reinterpret_cast<MEASUREITEMSTRUCT*>(lParam))))
            return TRUE;
        break;
    case WM_DRAWITEM:
        if (wParam == 0 && (m_favMenu.Draw(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)) ||
                            m_iconMenus.Draw(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam))))
            return TRUE;
        break;
    case WM_GETMINMAXINFO: {
        // The picture behind the documents is tiled as large as the window can get.
        const LRESULT result = CMDIFrameWnd::WindowProc(msg, wParam, lParam);
        // Read only after the base class has had its turn at the limits. The larger value counts
        // in each direction: widths of 1936 and 1940 give 1940.
        const auto* limits = reinterpret_cast<const MINMAXINFO*>(lParam);
        m_background.GrowTo({std::max(limits->ptMaxSize.x, limits->ptMaxTrackSize.x),
                             std::max(limits->ptMaxSize.y, limits->ptMaxTrackSize.y)});
        return result;
    }
    case WM_DISPLAYCHANGE:
        // The canvas is computed from the screen size, which has just changed.
        ComputeCanvas();
        break;
    }
    return CMDIFrameWnd::WindowProc(msg, wParam, lParam);
}

// Opens the document whose path another process left in a named memory block. The block exists
// only while some process holds it open, so the sender has to keep it until this message has been
// handled.
void CMainFrame::OnHandoff() {
    HANDLE block = OpenFileMappingA(FILE_MAP_READ, FALSE, LoadResString(IDS_HANDOFF_BLOCK).c_str());
    if (!block)
        return; // no block: nothing was handed over
    std::string path;
    if (const void* view = MapViewOfFile(block, FILE_MAP_READ, 0, 0, curvio::kHandoffBlockSize)) {
        // The other process wrote the block; it may lack a terminator.
        path =
            curvio::ReadHandoffBlock({static_cast<const char*>(view), curvio::kHandoffBlockSize});
        // The path has been copied into a string, so the view can go before the document opens. If
        // the mapping failed the path is still empty and nothing opens.
        UnmapViewOfFile(view);
    }
    CloseHandle(block);
    if (!path.empty())
        GetApp()->OpenDocumentFile(path.c_str());
}

void CMainFrame::OnCleanup() {
    // Tested before the question, so the user is not asked about an exit that the favorites window
    // would hold up.
    if (m_favWindow.KeepsMainWindowOpen())
        return;
    CProgramApp* app = GetProgramApp();
    // No is the default button, so pressing Enter by habit does not remove the settings.
    if (ShowResMessage(AppPrompt(), IDS_CONFIRM_CLEANUP, {app->m_strAppName, app->m_strAppName},
                       MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2 | MB_HELP,
                       kCleanupHelpContext) != IDYES)
        return;
    // Only marks the wish. The flag has to be set ahead of the exit command, because SendMessage
    // runs the exit before it returns.
    app->m_bRemoveSettings = true;
    SendMessage(WM_COMMAND, ID_APP_EXIT);
}
